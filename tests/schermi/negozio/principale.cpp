// The shop's window tests run in one Qt application with the web engine started before it,
// as the program does. The web engine's sandbox is off here only: the tests may run as
// root, where Chromium refuses its sandbox. The payment service's test pages are served by
// the fake game server on 127.0.0.1 under the name "pagamenti.prova" with a test
// certificate, which only this browser is told to map and accept.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSurfaceFormat>
#include <QtQuick3D/qquick3d.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <ctime>

#include "Stile.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ALSOFT_DRIVERS")) qputenv("ALSOFT_DRIVERS", "null");
    qputenv("TZ", "Europe/Rome");
    tzset();
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--no-sandbox --ignore-certificate-errors --host-resolver-rules=\"MAP pagamenti.prova 127.0.0.1\"");
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    // The chest pictures are rendered by a 3D studio, as in the program.
    QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
    Stile::caricaCaratteri();
    return RUN_ALL_TESTS();
}
