// The home's window tests open the real window on the X server that scripts/test starts
// (xvfb-run); without one they skip. Listing the tests needs no application.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "PollivoApp.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS")) qputenv("ALSOFT_DRIVERS", "null");
    QGuiApplication app(argc, argv);
    PollivoApp::preparaGrafica();
    return RUN_ALL_TESTS();
}
