// The reward windows' tests run in one Qt application; without an X server the window
// tests skip. Listing the tests needs no application.
#include <QSurfaceFormat>
#include <QtQuick3D/qquick3d.h>

#include "BancoFinestra.h"
#include "Stile.h"

int main(int argc, char** argv) {
    // Local days are those of Rome, whose clocks change in March and October.
    return eseguiProve(argc, argv, ProgrammaProve().fuso("Europe/Rome").pronta([] {
        // The cue pictures are rendered by a 3D studio, as in the program.
        QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
        Stile::caricaCaratteri();
    }));
}
