// The rules' tests read dates in the time zone of Rome, whatever the machine's.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

int main(int argc, char** argv) {
    qputenv("TZ", "Europe/Rome");
    tzset();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
