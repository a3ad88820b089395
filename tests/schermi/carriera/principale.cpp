// The career screens' window tests run in one Qt application with one window; without
// an X server they skip. Listing the tests needs no application.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSurfaceFormat>
#include <QtQuick3D/qquick3d.h>

#include "Stile.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS")) qputenv("ALSOFT_DRIVERS", "null");
    // The backdrop's table stands still, so the pictures are the same at every run.
    qputenv("PV_FERMO", "1");
    QGuiApplication app(argc, argv);
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
    Stile::caricaCaratteri();
    return RUN_ALL_TESTS();
}
