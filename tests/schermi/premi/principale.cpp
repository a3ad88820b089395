// The reward windows' tests run in one Qt application; without an X server the window
// tests skip. Listing the tests needs no application.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSurfaceFormat>
#include <ctime>
#include <QtQuick3D/qquick3d.h>

#include "Stile.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS")) qputenv("ALSOFT_DRIVERS", "null");
    // Local days are those of Rome, whose clocks change in March and October.
    qputenv("TZ", "Europe/Rome");
    tzset();
    QGuiApplication app(argc, argv);
    // The cue pictures are rendered by a 3D studio, as in the program.
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
    Stile::caricaCaratteri();
    return RUN_ALL_TESTS();
}
