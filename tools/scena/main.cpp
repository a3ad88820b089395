// Renders the table scene into a folder, under Xvfb or on a desktop:
//   scena_foto CARTELLA          the ten themes, a break of seed 1, guide and cue, the
//                                pocket celebration and the victory, as PNG files, and
//                                centri.tsv with the projected centres of the balls
//   scena_foto --pieno CARTELLA  the same with the full materials and the match camera's
//                                post-processing, as a GPU draws them
//   scena_foto --fps [SECONDI]   frame rate of the table at 1100 × 700 with 16 balls moving,
//                                drawn through the view's texture, then straight onto the window
// Exits non-zero when the QML view cannot be loaded.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuick3D>
#include <QQuickItem>
#include <QQuickView>
#include <QTextStream>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "FotoStecca.h"
#include "Mira.h"
#include "Mondo.h"
#include "Negozio.h"
#include "ScenaTavolo.h"

Q_IMPORT_QML_PLUGIN(Brontavia_ScenaPlugin)

namespace {

constexpr double passo = 1.0 / 60;

struct Studio {
    ScenaTavolo scena;
    QQuickView vista;
    QFile centri;
    QTextStream righe;
    QString cartella;

    bool apri(bool orologio) {
        vista.setResizeMode(QQuickView::SizeRootObjectToView);
        vista.setInitialProperties({{"scena", QVariant::fromValue(&scena)}, {"orologio", orologio}});
        vista.setSource(QUrl(QStringLiteral("qrc:/qt-project.org/imports/Brontavia/Scena/VistaTavolo.qml")));
        if (vista.status() != QQuickView::Ready || !vista.rootObject()) {
            for (const auto& e : vista.errors()) std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
            return false;
        }
        vista.resize(qEnvironmentVariableIntValue("SF_W") ? qEnvironmentVariableIntValue("SF_W") : 1100, qEnvironmentVariableIntValue("SF_H") ? qEnvironmentVariableIntValue("SF_H") : 700);
        vista.show();
        return true;
    }

    QPointF proietta(QVector3D p) {
        QVariant r;
        QMetaObject::invokeMethod(vista.rootObject(), "proietta", Q_RETURN_ARG(QVariant, r),
                                  Q_ARG(QVariant, QVariant::fromValue(p)));
        const QVector3D v = r.value<QVector3D>();
        return {v.x(), v.y()};
    }

    void foto(const QString& nome, const Mondo* mondo = nullptr) {
        QCoreApplication::processEvents();
        const QImage img = vista.grabWindow();
        img.save(cartella + "/" + nome + ".png");
        if (!mondo) return;
        const QVector3D destra = scena.camera()->rotazione().rotatedVector(QVector3D(1, 0, 0));
        for (const Palla& b : mondo->palle) {
            if (b.inBuca) continue;
            const QVector3D c(float(b.p.x), float(Costanti::R), float(-b.p.y));
            const QPointF a = proietta(c), e = proietta(c + destra * float(Costanti::R));
            righe << nome << '\t' << b.numero << '\t' << a.x() << '\t' << a.y() << '\t'
                  << std::hypot(e.x() - a.x(), e.y() - a.y()) << '\n';
        }
        righe.flush();
    }

    void scorri(double secondi) {
        for (double t = 0; t < secondi - 1e-9; t += passo) scena.avanza(passo);
    }
};

Mondo rack(uint64_t seme) {
    Generatore g(seme);
    return Mondo::rastrelliera(g);
}

double direzioneSpaccata(const Mondo& m) {
    const V2 bianca = m.palle[size_t(*m.indice(0))].p;
    const V2 testa = m.palle[size_t(*m.indice(1))].p;
    return (testa - bianca).angolo();
}

int foto(const QString& cartella, bool pieno) {
    Studio s;
    QDir().mkpath(cartella);
    s.cartella = cartella;
    s.centri.setFileName(cartella + "/centri.tsv");
    if (!s.centri.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 3;
    s.righe.setDevice(&s.centri);
    if (!s.apri(false)) return 2;
    if (pieno) s.vista.rootObject()->setProperty("leggero", false);

    // The ten themes, racked, under the match camera.
    for (size_t i = 0; i < Tema::tutti().size(); ++i) {
        s.scena.cambiaTema(Tema::tutti()[i]);
        const Mondo m = rack(1);
        s.scena.preparaPalle(m);
        s.foto(QStringLiteral("tema-%1").arg(i), &m);
    }

    // A break of seed 1.
    s.scena.cambiaTema(Tema::tutti()[0]);
    Mondo m = rack(1);
    s.scena.preparaPalle(m);
    const double dir = direzioneSpaccata(m);
    const V2 bianca = m.palle[size_t(*m.indice(0))].p;
    s.scena.mostraStecca(bianca, dir, 0.12);
    s.foto(QStringLiteral("spaccata-0-stecca"), &m);
    s.scena.nascondiStecca();
    m.colpisci(dir, 1, 0, 0);
    s.scena.effettoColpo(bianca, dir, 1);
    EsitoColpo esito;
    bool urto = false;
    double t = 0;
    const double istanti[] = {0.1, 0.45, 1.2, 3.0};
    size_t prossimo = 0;
    while (prossimo < std::size(istanti)) {
        m.avanza(passo, esito);
        t += passo;
        if (!urto) {
            for (const Evento& e : esito.eventi)
                if (e.tipo == Evento::Tipo::urtoPalle) {
                    urto = true;
                    const V2 a = m.palle[size_t(*m.indice(e.a))].p, b = m.palle[size_t(*m.indice(e.b))].p;
                    s.scena.effettoSpaccata((a + b) / 2, 1);
                    break;
                }
        }
        s.scena.aggiorna(m, passo);
        s.scena.avanza(passo);
        if (t >= istanti[prossimo] - 1e-9) {
            s.foto(QStringLiteral("spaccata-%1").arg(prossimo + 1), &m);
            ++prossimo;
        }
    }

    // Guide and cue aimed at a ball, a pocket called.
    s.scena.togliEffetti();
    s.scorri(1);
    Mondo r = rack(1);
    s.scena.preparaPalle(r);
    const V2 b0 = r.palle[size_t(*r.indice(0))].p;
    const V2 bersaglio = r.palle[size_t(*r.indice(1))].p + V2{0, 0.02};
    const double mira = (bersaglio - b0).angolo();
    const Previsione p = Mira::prevedi(r, b0, mira);
    s.scena.mostraGuida(p, b0, 1.0, p.buca ? p.buca : std::optional<int>(3));
    s.scena.mostraStecca(b0, mira, 0.06);
    s.foto(QStringLiteral("guida"), &r);
    s.scena.nascondiGuida();
    s.scena.nascondiStecca();

    // The ball in hand.
    s.scena.manoBianca()->setVisibile(true);
    s.scena.manoBianca()->setPosizione(QVector3D(float(b0.x), 0.001f, float(-b0.y)));
    s.scena.manoBianca()->setColore(QColor::fromRgbF(1, 1, 1, 0.85f));
    s.foto(QStringLiteral("mano"), &r);
    s.scena.manoBianca()->setVisibile(false);

    // Celebrations.
    s.scena.provaFesta();
    s.scorri(0.2);
    s.foto(QStringLiteral("festa-buca"), &r);
    s.scorri(1.5);
    s.scena.festaVittoria();
    s.scorri(0.5);
    s.foto(QStringLiteral("vittoria-1"), &r);
    s.scorri(1.0);
    s.foto(QStringLiteral("vittoria-2"), &r);
    s.scorri(3.0);

    // A close look at the rack, from a camera of our own, for the eye.
    s.scena.togliEffetti();
    s.scena.preparaPalle(r);
    const QVector3D occhio(0.2f, 0.3f, 0.4f), punto(0.5f, 0, 0);
    s.scena.camera()->setPosizione(occhio);
    s.scena.camera()->setRotazione(QQuaternion::fromDirection(occhio - punto, QVector3D(0, 1, 0)));
    s.scena.mostraStecca(b0, mira, 0.04);
    s.foto(QStringLiteral("primo-piano"));

    // The wide pictures of three catalogue cues.
    for (const char* id : {"bar", "vesuvio", "leggenda"}) {
        const auto& c = Negozio::stecca(id).colori;
        Stecche::immagine({c.begin(), c.end()}).save(cartella + QStringLiteral("/stecca-%1.png").arg(id));
    }
    return 0;
}

// Frames per second with the 16 balls moving: breaks of seed 1 played 1/60 s a frame
// and started again whenever the balls rest; each frame is rendered and presented as
// soon as the previous one is on screen. `diretta` draws the table straight onto the
// window (VistaTavolo.diretta), as a view with nothing under it may.
int misura(double secondi, bool diretta) {
    Studio s;
    if (!s.apri(false)) return 2;
    s.vista.rootObject()->setProperty("diretta", diretta);
    Mondo m;
    EsitoColpo esito;
    auto nuovaSpaccata = [&] {
        m = rack(1);
        s.scena.preparaPalle(m);
        m.colpisci(direzioneSpaccata(m), 1, 0, 0);
        // Every ball on its way, so all sixteen keep rolling during the measure.
        for (Palla& b : m.palle) b.v = V2::dir(b.numero * 0.7) * 1.5;
    };
    nuovaSpaccata();
    int fotogrammi = 0;
    QObject::connect(&s.vista, &QQuickWindow::frameSwapped, &s.vista, [&] { ++fotogrammi; });
    auto fotogramma = [&] {
        m.avanza(passo, esito);
        bool fermi = true;
        for (const Palla& b : m.palle) fermi = fermi && (b.inBuca || b.ferma());
        if (fermi) nuovaSpaccata();
        s.scena.aggiorna(m, passo);
        s.scena.avanza(passo);
        const int prima = fotogrammi;
        s.vista.update();
        QElapsedTimer attesa;
        attesa.start();
        while (fotogrammi == prima && attesa.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    };
    // Shaders compile and textures upload during the first frames: not measured.
    for (int i = 0; i < 30; ++i) fotogramma();
    fotogrammi = 0;
    QElapsedTimer orologio;
    orologio.start();
    const std::clock_t cpu0 = std::clock();
    while (orologio.elapsed() < qint64(secondi * 1000)) fotogramma();
    const double tempo = orologio.elapsed() / 1000.0;
    const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    std::printf("%d fotogrammi in %.2f s: %.1f fotogrammi al secondo (1100 x 700, 16 palle in moto%s); "
                "%.1f ms di processore per fotogramma\n",
                fotogrammi, tempo, fotogrammi / tempo, diretta ? ", disegno diretto" : "",
                fotogrammi ? 1000 * cpu / fotogrammi : 0.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool fps = argc > 1 && QByteArray(argv[1]) == "--fps";
    // The measure renders on this thread, one frame after the other.
    if (fps && qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    QSurfaceFormat formato = QQuick3D::idealSurfaceFormat(0);
    if (fps) formato.setSwapInterval(0);  // measure what the machine can do, not the display's pace
    QSurfaceFormat::setDefaultFormat(formato);
    if (fps) {
        const double secondi = argc > 2 ? std::max(1.0, QByteArray(argv[2]).toDouble()) : 5.0;
        const int esito = misura(secondi, false);
        return esito != 0 ? esito : misura(secondi, true);
    }
    if (argc < 2) {
        std::fprintf(stderr, "uso: scena_foto [--pieno] CARTELLA | --fps [SECONDI]\n");
        return 1;
    }
    const bool pieno = QByteArray(argv[1]) == "--pieno";
    if (pieno && argc < 3) {
        std::fprintf(stderr, "uso: scena_foto [--pieno] CARTELLA | --fps [SECONDI]\n");
        return 1;
    }
    return foto(QString::fromLocal8Bit(argv[pieno ? 2 : 1]), pieno);
}
