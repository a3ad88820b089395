// Frame rate of the program's window with the match screen (table and every heads-up
// part) during a break, under Xvfb or on a desktop:
//   schermo_fps [SPACCATE]   (default 3)
// The computer plays the computer in a quick match on the match screen; from the moment
// the break is struck until the balls rest the frames the window presents are counted,
// then a new match starts. Compare with vista_fps, the table alone. A measure, not a test.
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "MisuraSpaccate.h"
#include "PollivoApp.h"
#include "Preferenze.h"

int main(int argc, char** argv) {
    QGuiApplication programma(argc, argv);
    PollivoApp::preparaGrafica();
    const int spaccate = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;

    QTemporaryDir cartella;
    const QString preferenze = cartella.filePath(QStringLiteral("preferenze.ini"));
    PollivoApp entrata([preferenze] {
        Applicazione::Parti p;
        p.preferenze = std::make_unique<PreferenzeQt>(preferenze);
        Account::Opzioni o;
        o.attivo = false;
        p.account = o;
        return p;
    });
    if (!entrata.apri()) return 2;
    QQuickWindow* w = entrata.finestra();
    while (!entrata.app()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Applicazione& app = *entrata.app();
    Gioco& g = *app.gioco();
    g.impostaPensieroMinimo(0);
    // A fresh profile is offered its daily prize as the home screen shows; a player would
    // take it before playing. Left up, its window would lie over the match and be measured
    // with it.
    auto senzaPremio = [&] {
        if (app.premioGiorno()) app.impostaPremioGiorno(std::nullopt);
    };
    QObject::connect(&app, &Applicazione::premioGiornoChanged, &app, senzaPremio, Qt::QueuedConnection);
    senzaPremio();

    auto nuova = [&] {
        app.giocaVeloce(0.5, QStringLiteral("Medio"), Specialita::palla8);
        Impostazioni i = g.impostazioni();
        i.automatico = true;
        i.seme = semeDiSistema();
        g.nuovaPartita(i);
    };
    nuova();

    misuraSpaccate(w, g, spaccate, nuova);
    return QGuiApplication::exec();
}
