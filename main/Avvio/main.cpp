// Brontavia: for now one window with a match against the computer.
#include <QGuiApplication>

#include "Guscio.h"
#include "PrimoFotogramma.h"

int main(int argc, char** argv) {
    PrimoFotogramma::secondiDallAvvio();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brontavia"));
    Guscio::preparaGrafica();
    Guscio guscio;
    // A window that cannot be made (a missing QML module, for one) ends the program.
    if (!guscio.apri()) return 1;
    PrimoFotogramma::segui(guscio.finestra());
    return QGuiApplication::exec();
}
