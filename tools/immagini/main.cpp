// Writes the game's exported pictures into a folder:
//   esporta_immagini CARTELLA
// the prepared pictures (balls, chests, wheel faces) as "<name>.png", every catalogue
// cue as "<id>.png", the ten tables as "tavolo-<i>.jpg", "icona-1024.png" and
// "striscia-email.png". Each failed file is named on standard error; the status is then
// 1 (2 for a wrong call or a folder that cannot be made). Needs a renderer: run it under
// xvfb-run or on a desktop.
#include <QDir>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "FotoScrigno.h"
#include "FotoStecca.h"
#include "FotoTavoli.h"
#include "Icona.h"
#include "RifaiTutte.h"

Q_IMPORT_QML_PLUGIN(Brontavia_ScenaPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_ScrignoPlugin)

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s CARTELLA\n", argv[0]);
        return 2;
    }
    const QString cartella = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(cartella)) {
        std::fprintf(stderr, "cartella non creata: %s\n", qPrintable(cartella));
        return 2;
    }
    // The prepared pictures write themselves while they are made in the export run,
    // which they read once from the environment.
    qputenv("PV_PROVA", "foto-immagini");
    qputenv("PV_CARTELLA", QFile::encodeName(cartella));
    QGuiApplication app(argc, argv);
    // The chests are photographed in 3D.
    Scrigno3D::installa();

    bool tutto = ImmaginiPronte::rifaiTutte();
    tutto = Stecche::salvaTutte(cartella) && tutto;
    tutto = FotoTavoli::salvaTutte(cartella) && tutto;
    tutto = Icona::salva(cartella) && tutto;
    tutto = Icona::salvaStriscia(cartella) && tutto;
    return tutto ? 0 : 1;
}
