// The kit's tests run in one Qt application; without an X server the window's tests run
// on the offscreen platform. Listing the tests needs no application.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "Stile.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS")) qputenv("ALSOFT_DRIVERS", "null");
    QGuiApplication app(argc, argv);
    Stile::caricaCaratteri();
    return RUN_ALL_TESTS();
}
