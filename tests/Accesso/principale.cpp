// The views' tests run in one Qt application on the X server of scripts/test
// (xvfb-run); without one they skip. Listing the tests needs no application. The Google
// sign-in page is the test's own address, which the test opens itself.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <ctime>

#include "Stile.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS")) qputenv("ALSOFT_DRIVERS", "null");
    // Dates are read in the time zone of Rome, whatever the machine's.
    qputenv("TZ", "Europe/Rome");
    tzset();
    qputenv("PV_GOOGLE_PAGINA", "brontaviaprova://google/accedi");
    QGuiApplication app(argc, argv);
    Stile::caricaCaratteri();
    return RUN_ALL_TESTS();
}
