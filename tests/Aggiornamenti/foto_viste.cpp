// The update overlay, its welcome card and the banner in one window, photographed in each
// state: `foto_aggiornamenti [CARTELLA]` writes one PNG a state (for people to look at) and
// fails when a picture does not show what its state must.
#include "Banco.h"
#include "Manifesto.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// A QML module linked in statically has to have its plugin imported like this; without it the
// inline scene could not import the module.
Q_IMPORT_QML_PLUGIN(Brontavia_AggiornamentiPlugin)
Q_IMPORT_QML_PLUGIN(Brontavia_InterfacciaPlugin)

namespace {
using Stato = VTAggiornamento::Stato;

// The share of pixels whose colour differs from the backdrop's in a rectangle.
double diversi(const QImage& img, QRect r) {
    // This is the scene's #1f3d2e below: change one and the other must follow, or empty areas
    // count as drawn.
    const QRgb fondo = qRgb(0x1f, 0x3d, 0x2e);
    int n = 0, tot = 0;
    r = r.intersected(img.rect());
    // One pixel in four is sampled. Blue is not compared: 10 more red and 16 more green make 26,
    // over 24, and count.
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2, ++tot)
            if (qAbs(qRed(img.pixel(x, y)) - qRed(fondo)) + qAbs(qGreen(img.pixel(x, y)) - qGreen(fondo)) > 24) ++n;
    // An empty picture, or a zone outside it, gives 0, so its state is not taken as shown.
    return tot ? double(n) / tot : 0;
}
}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(cartella);
    Banco b;
    const QString radice = b.percorso("opt/Brontavia");
    b.creaInstallazione(radice, 40);
    VTAggiornamento ag(b.ambiente(radice));

    // The view is declared after ag and so is destroyed first, while its bindings can still reach
    // the updater. The property must be set before the scene is created from this context.
    QQuickView vista;
    vista.rootContext()->setContextProperty("aggiornamento", &ag);
    vista.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent componente(vista.engine());
    componente.setData(R"(
        import QtQuick
        import Brontavia.Aggiornamenti
        Rectangle {
            width: 900; height: 620
            color: "#1f3d2e"
            VTSovrapposizioneAggiornamento {
                anchors.fill: parent; ag: aggiornamento
                scuro: Qt.rgba(0.03, 0.10, 0.07, 1); durataBenvenuto: 60000
            }
            VTBannerAggiornamento { anchors.horizontalCenter: parent.horizontalCenter; y: 14; ag: aggiornamento }
        })", QUrl("qrc:/foto.qml"));
    auto* radiceQml = qobject_cast<QQuickItem*>(componente.create(vista.rootContext()));
    if (!radiceQml) {
        std::fprintf(stderr, "%s\n", qPrintable(componente.errorString()));
        return 1;
    }
    vista.setContent(QUrl(), &componente, radiceQml);
    vista.resize(900, 620);
    vista.show();

    VTInfoAggiornamento info;
    info.versione = "2.41";
    info.build = 41;
    info.note = {"Tavoli nuovi per la carriera.", "Le stecche ora si scelgono dal negozio con un clic.",
                 "Una terza nota che non si vede."};

    struct Foto {
        const char* nome;
        std::function<void()> prepara;
        QRect zona;    // where something must show
        bool scheda;   // the centre card is up
    };
    // Window coordinates at 900x620: centro and banner are centred on x = 450, angolo is towards
    // the top right. Another window size would move what they frame.
    const QRect centro(250, 150, 400, 320), banner(250, 0, 400, 60), angolo(540, 40, 350, 140);
    // The pictures share one updater and run in this order: the install begun for "scarica" stays
    // under way through "errore", and "manuale" first closes that error.
    const std::vector<Foto> foto = {
        {"banner", [&] { AccessoProva::imposta(ag, Stato::disponibile(info)); }, banner, false},
        {"scarica", [&] {
             AccessoProva::inCorso(ag, info);
             AccessoProva::inInstallazione(ag, true);
             AccessoProva::imposta(ag, Stato::scarica(0));
             AccessoProva::progresso(ag, 18'400'000, 0, 43'700'000);
         }, centro, true},
        {"verifica", [&] { AccessoProva::imposta(ag, Stato::di(Stato::Caso::verifica)); }, centro, true},
        {"installa", [&] { AccessoProva::imposta(ag, Stato::di(Stato::Caso::installa)); }, centro, true},
        {"riavvio", [&] { AccessoProva::imposta(ag, Stato::di(Stato::Caso::riavvio)); }, centro, true},
        {"errore", [&] {
             AccessoProva::fase(ag, 1);
             AccessoProva::imposta(ag, Stato::errore(messaggi::firmaNonValida));
         }, centro, true},
        {"manuale", [&] {
             ag.chiudiErrore();
             AccessoProva::inInstallazione(ag, false);
             AccessoProva::imposta(ag, Stato::manuale(QUrl::fromLocalFile("/home/mario/Scaricati/Brontavia-2.41.tar.gz")));
         }, angolo, false},
        {"benvenuto", [&] {
             // The welcome is a property beside the state, so the manual card is closed and the
             // state moved on before it is filled in.
             ag.chiudiManuale();
             AccessoProva::imposta(ag, Stato::di(Stato::Caso::aggiornato));
             AccessoProva::benvenuto(ag, info);
         }, angolo, false},
    };
    int errori = 0;
    for (const auto& f : foto) {
        f.prepara();
        // Pictures every 150 ms until this state shows and has stopped moving in (its
        // transitions run on the clock, however slowly frames come on a loaded machine).
        QImage img;
        // No share can be -1, so the first picture does not count as still.
        double qui = 0, centroCoperto = 0, prima = -1;
        bool ok = false;
        QElapsedTimer passo;
        // The answer is dropped: after 20 s the last measures stand, and a state that shows its
        // part but keeps moving still passes.
        aspetta([&] {
            if (passo.isValid() && passo.elapsed() < 150) return false;
            passo.start();
            img = vista.grabWindow();
            qui = diversi(img, f.zona);
            centroCoperto = diversi(img, QRect(100, 500, 100, 100));  // the scrim darkens the corner
            // In centro 200 by 160 points are sampled, so over 1600 of 32000 must differ. The
            // scrim is checked both ways: one left over fails a picture that should have none.
            ok = qui > 0.05 && (centroCoperto > 0.5) == f.scheda;
            const bool fermo = qAbs(qui - prima) < 0.005;
            prima = qui;
            return ok && fermo;
        }, 20000);
        // Saved before the verdict, so a wrong picture can be looked at too.
        img.save(cartella + "/aggiornamento-" + f.nome + ".png");
        std::printf("%-10s zona %.2f velo %.2f %s\n", f.nome, qui, centroCoperto, ok ? "ok" : "SBAGLIATA");
        if (!ok) ++errori;
    }
    return errori == 0 ? 0 : 1;
}
