// Brontavia: the application's one window over its state.
#include <QGuiApplication>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include "ContaFotogrammi.h"
#include "FotoScrigno.h"
#include "PollivoApp.h"
#include "PrimoFotogramma.h"
#include "Prova.h"
#include "RegiaSigla.h"
#include "Segnali.h"

int main(int argc, char** argv) {
    PrimoFotogramma::secondiDallAvvio();
    // Qt's own event loop rather than GLib's: nothing in the game needs GLib, and one loop
    // everywhere keeps the program and its tests alike (scripts/test sets the same). The
    // "unlock mutex that was not locked" aborts once seen inside GLib's loop came from test
    // helpers writing into stack frames that had already returned, not from GLib.
    qputenv("QT_NO_GLIB", "1");
    // Frames are drawn on this thread: with a render thread of its own, Qt Quick 3D 6.4
    // reads a custom material's texture inputs while this thread may be destroying them
    // (a screen or window going away), and the program fell over at random.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
    // The card-payment page is a web view: its engine starts before the application, and
    // the contexts' format before its shared context.
    PollivoApp::formatoPrimaDellApplicazione();
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brontavia"));
    PollivoApp::preparaGrafica();
    // The chests' pictures are stills of the 3D chest.
    Scrigno3D::installa();
    // A termination signal closes the window as its close button does.
    Segnali segnali;
    // The intro plays at start until it has once run to its end or been skipped.
    PollivoApp entrata([] {
        Applicazione::Parti parti;
        parti.sigla = &RegiaSigla::crea;
        return parti;
    });
    QObject::connect(&segnali, &Segnali::termina, &entrata, &PollivoApp::chiudi);
    // The self-test named by PV_PROVA, handed the application when the content first shows.
    Prova::primaDellaFinestra();
    entrata.impostaProva([](const QString& nome, Applicazione& stato) { Prova::avvia(nome, stato); });
    // A window that cannot be made (a missing QML module, for one) ends the program.
    if (!entrata.apri()) return 1;
    PrimoFotogramma::segui(entrata.finestra());
    ContaFotogrammi::stampa(entrata.finestra());
    return QGuiApplication::exec();
}
