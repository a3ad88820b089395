// The shop's window tests run in one Qt application with the web engine started before it,
// as the program does. The web engine's sandbox is off here only: the tests may run as
// root, where Chromium refuses its sandbox. The payment service's test pages are served by
// the fake game server on 127.0.0.1 under the name "pagamenti.prova" with a test
// certificate, which only this browser is told to map and accept.
#include <QSurfaceFormat>
#include <QtQuick3D/qquick3d.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include "BancoFinestra.h"
#include "Stile.h"

int main(int argc, char** argv) {
    return eseguiProve(argc, argv, ProgrammaProve()
                                       .fuso("Europe/Rome")
                                       .prima([] {
                                           qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
                                           qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                                                   "--no-sandbox --ignore-certificate-errors "
                                                   "--host-resolver-rules=\"MAP pagamenti.prova 127.0.0.1\"");
                                           QtWebEngineQuick::initialize();
                                       })
                                       .pronta([] {
                                           // The chest pictures are rendered by a 3D studio, as in the program.
                                           QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
                                           Stile::caricaCaratteri();
                                       }));
}
