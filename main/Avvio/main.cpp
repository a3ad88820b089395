// Brontavia: the application's one window over its state.
#include <QGuiApplication>

#include "PollivoApp.h"
#include "PrimoFotogramma.h"

int main(int argc, char** argv) {
    PrimoFotogramma::secondiDallAvvio();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brontavia"));
    PollivoApp::preparaGrafica();
    PollivoApp entrata;
    // A window that cannot be made (a missing QML module, for one) ends the program.
    if (!entrata.apri()) return 1;
    PrimoFotogramma::segui(entrata.finestra());
    return QGuiApplication::exec();
}
