// The game as the self-test's program tests run it: the program's own start, with the
// self-test handed the scenario when the window's content first shows.
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include "FotoScrigno.h"
#include "PollivoApp.h"
#include "Prova.h"
#include "RegiaSigla.h"
#include "Segnali.h"

Q_IMPORT_QML_PLUGIN(Brontavia_ScrignoPlugin)

int main(int argc, char** argv) {
    qputenv("QT_NO_GLIB", "1");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brontavia"));
    Scrigno3D::installa();
    Segnali segnali;
    PollivoApp::preparaGrafica();
    PollivoApp entrata([] {
        Applicazione::Parti parti;
        parti.sigla = &RegiaSigla::crea;
        return parti;
    });
    Prova::primaDellaFinestra();
    entrata.impostaProva([](const QString& nome, Applicazione& stato) { Prova::avvia(nome, stato); });
    QObject::connect(&segnali, &Segnali::termina, &entrata, &PollivoApp::chiudi);
    if (!entrata.apri()) return 1;
    return QGuiApplication::exec();
}
