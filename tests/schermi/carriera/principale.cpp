// The career screens' window tests run in one Qt application with one window; without
// an X server they skip. Listing the tests needs no application.
#include <QSurfaceFormat>
#include <QtQuick3D/qquick3d.h>

#include "BancoFinestra.h"
#include "Stile.h"

int main(int argc, char** argv) {
    return eseguiProve(argc, argv,
                       ProgrammaProve()
                           // The backdrop's table stands still, so the pictures are the same at every run.
                           .prima([] { qputenv("PV_FERMO", "1"); })
                           .pronta([] {
                               QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
                               Stile::caricaCaratteri();
                           }));
}
