// The match screen in the program's window, played as a person would: the bars, the
// power bar and the spin disc by the mouse, the rail and the banners following the
// match, the pause menu's switches and ways out, the end-of-match panel's buttons after a
// win and a loss, time attack near its end. One window serves every test; pictures of
// each state go into the build folder.
#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QTest>
#include <functional>

#include "EventoSpeciale.h"
#include "Impaginazione.h"
#include "Negozio.h"
#include "PollivoApp.h"
#include "TempoGioco.h"
#include "Preferenze.h"

// The one door into the controller's working fields that tests may use.
struct GiocoProva {
    static Partita& partita(Gioco& g) { return g.m_partita; }
    static void pubblica(Gioco& g) { g.pubblicaPartita(); }
    static void fase(Gioco& g, Fase f) { g.setFase(f); }
};

namespace {

bool aspetta(const std::function<bool()>& fatto, int ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (!fatto()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void discendenti(QQuickItem* radice, QList<QQuickItem*>& tutti) {
    for (QQuickItem* c : radice->childItems()) {
        tutti << c;
        discendenti(c, tutti);
    }
}

QQuickItem* perNome(QQuickItem* radice, const QString& nome) {
    QList<QQuickItem*> tutti;
    discendenti(radice, tutti);
    for (QQuickItem* c : tutti)
        if (c->objectName() == nome && c->isVisible()) return c;
    return nullptr;
}

// A colour list as a figure holds it (numbers 0xRRGGBB, whatever their QML type).
std::vector<uint32_t> colori(const QVariant& v) {
    std::vector<uint32_t> lista;
    for (const QVariant& c : v.toList()) lista.push_back(c.toUInt());
    return lista;
}

QString foto(const QString& nome) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/%1.png").arg(nome);
}

// Animations moved on by hand, 16 ms a step, while it lives: a movement of a fifth of a
// second is caught on its way however long a loaded machine takes over each frame. The
// animations go on by the clock again, from where they stand, when it goes.
struct TempoAPassi : QAnimationDriver {
    qint64 t = 0;
    TempoAPassi() { install(); }
    qint64 elapsed() const override { return t; }
    void start() override {
        t = 0;
        QAnimationDriver::start();
    }
    /// Steps until `preso` holds, at most `ms` of animation time.
    bool finche(const std::function<bool()>& preso, int ms = 5000) {
        for (int fatti = 0; fatti <= ms; fatti += 16) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (preso()) return true;
            t += 16;
            advance();
        }
        return false;
    }
};

// The one window of the program, opened once for every test.
struct Finestra {
    QTemporaryDir cartella;
    std::unique_ptr<PollivoApp> entrata;
    bool premioPreso = false;
};
Finestra* finestra = nullptr;

struct SchermoPartita : ::testing::Test {
    QQuickWindow* w = nullptr;
    Applicazione* app = nullptr;
    Gioco* g = nullptr;

    static void TearDownTestSuite() {
        delete finestra;
        finestra = nullptr;
    }

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
        qunsetenv("PV_VAI");
        qunsetenv("PV_TEMPO");
        if (!finestra) {
            finestra = new Finestra;
            ASSERT_TRUE(finestra->cartella.isValid());
            const QString preferenze = finestra->cartella.filePath(QStringLiteral("preferenze.ini"));
            finestra->entrata = std::make_unique<PollivoApp>([preferenze] {
                Applicazione::Parti p;
                p.preferenze = std::make_unique<PreferenzeQt>(preferenze);
                Account::Opzioni o;
                o.attivo = false;
                p.account = o;
                p.scala = 0.01;
                return p;
            });
            ASSERT_TRUE(finestra->entrata->apri());
            ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra->entrata->finestra()));
            ASSERT_TRUE(aspetta([] { return finestra->entrata->app() != nullptr; }));
        }
        w = finestra->entrata->finestra();
        app = finestra->entrata->app();
        g = app->gioco();
        w->requestActivate();
        if (!finestra->premioPreso) {
            // The home greets a new player with the day's prize, over every screen: taken
            // as a player would, with its button, it does not come back today.
            ASSERT_TRUE(aspetta([&] { return elemento("prendiGiorno") != nullptr; }));
            ASSERT_TRUE(fotogrammi(2));
            ASSERT_TRUE(clicca("prendiGiorno"));
            ASSERT_TRUE(aspetta([&] { return elemento("prendiGiorno") == nullptr; }));
            EXPECT_FALSE(app->premioGiorno());
            finestra->premioPreso = true;
        }
        // Nothing over the screen. The tests stay on the match screen from one to the next
        // (each starts its own match on it): only the last leaves it.
        app->impostaResoconto(std::nullopt);
        app->impostaScrignoDaAprire(std::nullopt);
        app->impostaAvviso(std::nullopt);
    }

    bool fotogrammi(int n) {
        int visti = 0;
        // The frames are counted on a receiver of this call's own: its going takes with it
        // the counts still queued from the render thread, which would land on a stack
        // that is no longer this call's.
        QObject conta;
        QObject::connect(w, &QQuickWindow::frameSwapped, &conta, [&] { ++visti; }, Qt::QueuedConnection);
        return aspetta([&] {
            if (visti < n) w->update();
            return visti >= n;
        });
    }
    QQuickItem* elemento(const QString& nome) const { return perNome(w->contentItem(), nome); }
    QQuickItem* elemento(const char* nome) const { return elemento(QString::fromLatin1(nome)); }
    QPointF centro(QQuickItem* i) const { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)); }
    bool clicca(const char* nome) {
        QQuickItem* b = elemento(nome);
        if (!b) return false;
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, centro(b).toPoint());
        return true;
    }
    bool scatta(const QString& nome) { return fotogrammi(3) && w->grabWindow().save(foto(nome)); }
    /// The window as it is at once: a movement caught on its way.
    bool scattaOra(const QString& nome) { return w->grabWindow().save(foto(nome)); }
    QString testo(const char* nome) const {
        QQuickItem* i = elemento(nome);
        return i ? i->property("text").toString() : QStringLiteral("<assente>");
    }

    /// A quick match against the computer, shown, with the player to break: when the draw
    /// gave the break to the computer, the same match again with a seed that gives it to
    /// the player (the first uniform draw below one half).
    void partitaVeloce(Specialita s = Specialita::palla8) {
        app->giocaVeloce(0.3, QStringLiteral("Facile"), s);
        if (g->fase() != Fase::pallaInMano || g->partita().turno != 0) {
            Impostazioni i = g->impostazioni();
            for (uint64_t k = 1;; ++k) {
                i.seme = k * 0x9E3779B97F4A7C15ull;
                Generatore prova(i.seme);
                if (prova.uniforme() < 0.5) break;
            }
            g->nuovaPartita(i);
        }
        ASSERT_EQ(g->fase(), Fase::pallaInMano);
        ASSERT_EQ(g->partita().turno, 0);
        ASSERT_TRUE(aspetta([&] { return elemento("barraPotenza") && elemento("sceltaEffetto"); }));
        // The home has gone (it has a disc of its own): the first disc is the match's.
        ASSERT_TRUE(aspetta([&] {
            QQuickItem* disco = elemento("disco");
            return disco && elemento("sceltaEffetto")->isAncestorOf(disco);
        }));
        ASSERT_TRUE(fotogrammi(2));
    }
    /// The match ends (with its celebration when won) and its report is set.
    void finisci(bool vinta) {
        vinta ? g->provaVittoria() : g->provaSconfitta();
        ASSERT_TRUE(aspetta([&] { return g->fase() == Fase::fine && app->resoconto(); }));
        ASSERT_TRUE(aspetta([&] { return elemento("pannelloFine") != nullptr; }));
    }
};

}  // namespace

// First of the file: the screen is built for the first time with PV_VAI set.
TEST_F(SchermoPartita, ConPvVaiLoSchermoSiApreInPausa) {
    qputenv("PV_VAI", "menu-pausa");
    partitaVeloce();
    qunsetenv("PV_VAI");
    ASSERT_TRUE(aspetta([&] { return elemento("riprendi") != nullptr; }));
    EXPECT_TRUE(g->inPausa());
    // The clocks stand: the shot clock shows the same seconds a while later.
    g->posaBianca();
    const int secondi = g->orologio()->secondi();
    QThread::msleep(1200);
    ASSERT_TRUE(fotogrammi(5));
    EXPECT_EQ(g->orologio()->secondi(), secondi);
    ASSERT_TRUE(clicca("riprendi"));
    ASSERT_TRUE(aspetta([&] { return elemento("riprendi") == nullptr; }));
    EXPECT_FALSE(g->inPausa());
}

TEST_F(SchermoPartita, LaPotenzaSiCaricaTrascinandoNellaBarraESiTiraLasciando) {
    partitaVeloce();
    g->posaBianca();
    ASSERT_EQ(g->fase(), Fase::mira);
    QQuickItem* misura = elemento("misura");
    ASSERT_TRUE(misura);
    const QPointF cima = misura->mapToScene(QPointF(23, 0));
    // Pressing at 60 % of the height and dragging to 75 %: the power follows.
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, (cima + QPointF(0, 180)).toPoint());
    EXPECT_NEAR(g->potenza(), 0.6, 0.01);
    QTest::mouseMove(w, (cima + QPointF(0, 225)).toPoint());
    EXPECT_NEAR(g->potenza(), 0.75, 0.01);
    ASSERT_TRUE(fotogrammi(2));
    EXPECT_EQ(testo("lettura"), QStringLiteral("75%"));
    EXPECT_TRUE(scatta(QStringLiteral("mira")));
    // Dragged above the gauge it asks for a negative power: 0; letting go there cancels.
    QTest::mouseMove(w, (cima + QPointF(0, -40)).toPoint());
    EXPECT_EQ(g->potenza(), 0);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, (cima + QPointF(0, -40)).toPoint());
    EXPECT_EQ(g->fase(), Fase::mira);
    // A press and release at half height strikes at once.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, (cima + QPointF(0, 150)).toPoint());
    EXPECT_EQ(g->fase(), Fase::tiro);
    EXPECT_NEAR(g->potenza(), 0.5, 0.01);
}

// The cue in the gauge is the player's cue picture, the one the rest of the game shows,
// stretched upright and pulled down with the power; the end panel shows a cue won with
// that same picture.
TEST_F(SchermoPartita, LaSteccaNellaBarraELaSteccaDelGiocatore) {
    partitaVeloce();
    const auto& stecche = Negozio::stecche();
    ASSERT_GE(stecche.size(), 2u);
    const Stecca& prima = stecche.front();
    const Stecca& ultima = stecche.back();
    const qreal dpr = w->effectiveDevicePixelRatio();
    QImage tavola(6 * 70 * 2, 330 * 2, QImage::Format_ARGB32_Premultiplied);
    tavola.fill(Qt::black);
    QPainter pittore(&tavola);
    int colonna = 0;
    for (const Stecca* s : {&prima, &ultima}) {
        Impostazioni i = g->impostazioni();
        i.coloriStecca.assign(s->colori.begin(), s->colori.end());
        g->nuovaPartita(i);
        g->posaBianca();
        ASSERT_EQ(g->fase(), Fase::mira);
        const std::vector<uint32_t> attesi(s->colori.begin(), s->colori.end());
        QQuickItem* misura = elemento("misura");
        ASSERT_TRUE(misura);
        ASSERT_TRUE(aspetta([&] {
            QQuickItem* stecca = elemento("stecca");
            return stecca && colori(stecca->property("colori")) == attesi;
        })) << s->id;
        for (double potenza : {0.0, 0.5, 1.0}) {
            g->caricando(potenza);
            ASSERT_EQ(g->potenza(), potenza);
            ASSERT_TRUE(fotogrammi(2));
            // The picture's own rectangle (inside the room for its shadow), upright after
            // its quarter turn: 32 wide, 520 tall, its top 14 + 240 × power below the
            // gauge's top, centred across the gauge.
            QQuickItem* stecca = elemento("stecca");
            const double m = stecca->property("margine").toDouble();
            const QRectF dove = misura->mapRectFromItem(stecca, QRectF(m, m, stecca->width() - 2 * m, stecca->height() - 2 * m));
            EXPECT_NEAR(dove.top(), 14 + 240 * potenza, 0.5) << s->id << " " << potenza;
            EXPECT_NEAR(dove.height(), 520, 0.5);
            EXPECT_NEAR(dove.width(), 32, 0.5);
            EXPECT_NEAR(dove.center().x(), 23, 0.5);
            const QRectF r = misura->mapRectToScene(QRectF(-12, -12, 70, 330));
            pittore.drawImage(QRectF(colonna++ * 140, 0, 140, 660),
                              w->grabWindow().copy(QRectF(r.topLeft() * dpr, r.size() * dpr).toRect()));
        }
        g->caricando(0);
        g->rilascia();
    }
    pittore.end();
    EXPECT_TRUE(tavola.save(foto(QStringLiteral("barra-stecche"))));

    finisci(true);
    Profilo::Resoconto r = *app->resoconto();
    r.steccaVinta = ultima.id;
    r.scrigno.reset();
    app->impostaResoconto(r);
    ASSERT_TRUE(aspetta([&] { return elemento("steccaVinta") != nullptr; }));
    QList<QQuickItem*> parti;
    discendenti(elemento("steccaVinta"), parti);
    const auto figura = std::find_if(parti.begin(), parti.end(), [](QQuickItem* i) { return i->property("colori").isValid(); });
    ASSERT_NE(figura, parti.end());
    EXPECT_EQ(colori((*figura)->property("colori")), std::vector<uint32_t>(ultima.colori.begin(), ultima.colori.end()));
    QThread::msleep(600);
    EXPECT_TRUE(scatta(QStringLiteral("fine-stecca")));
}

TEST_F(SchermoPartita, LEffettoSiSceglieSulDiscoESiAzzeraColDoppioClic) {
    partitaVeloce();
    QQuickItem* disco = elemento("disco");
    ASSERT_TRUE(disco);
    const QPointF c = disco->mapToScene(QPointF(57, 57));
    // In ball-in-hand the spin can be set: 20.8 points right and 20.8 up of the centre.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, (c + QPointF(20.8, -20.8)).toPoint());
    EXPECT_NEAR(g->lato(), 0.5, 0.03);
    EXPECT_NEAR(g->alto(), 0.5, 0.03);
    ASSERT_TRUE(fotogrammi(2));
    QQuickItem* punto = elemento("puntino");
    ASSERT_TRUE(punto);
    const QPointF dove = centro(punto) - c;
    EXPECT_NEAR(dove.x(), 41.6 * g->lato(), 0.5);
    EXPECT_NEAR(dove.y(), -41.6 * g->alto(), 0.5);
    EXPECT_TRUE(scatta(QStringLiteral("effetto")));
    // While the computer aims a double click changes nothing, and neither does a drag;
    // in the other phases the double click resets the spin.
    GiocoProva::fase(*g, Fase::computerMira);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, c.toPoint());
    EXPECT_NEAR(g->lato(), 0.5, 0.03);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, (c + QPointF(-30, 0)).toPoint());
    EXPECT_NEAR(g->lato(), 0.5, 0.03);
    GiocoProva::fase(*g, Fase::festeggia);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, (c + QPointF(-30, 0)).toPoint());
    EXPECT_EQ(g->lato(), 0);
    EXPECT_EQ(g->alto(), 0);
    GiocoProva::fase(*g, Fase::pallaInMano);
}

TEST_F(SchermoPartita, LaBarraDeiGiocatoriEIlBinarioSeguonoIlTavolo) {
    partitaVeloce(Specialita::palla9);
    EXPECT_TRUE(elemento("palle9"));
    EXPECT_EQ(testo("aiuto"), QStringLiteral("Palla in mano: sposta la bianca e clicca per posarla"));
    // Balls 3, then 11 … nine-ball has 9 balls: 3, then 7, then 5, potted on three updates.
    Partita& p = GiocoProva::partita(*g);
    for (int n : {3, 7, 5}) {
        for (Palla& b : p.mondo.palle)
            if (b.numero == n) b.inBuca = true;
        GiocoProva::pubblica(*g);
        ASSERT_TRUE(fotogrammi(1));
    }
    ASSERT_TRUE(aspetta([&] { return elemento("binario5") != nullptr; }));
    // The rail's balls are looked up on every check: the rail may make them anew.
    ASSERT_TRUE(aspetta([&] {
        QQuickItem* b3 = elemento("binario3");
        QQuickItem* b7 = elemento("binario7");
        QQuickItem* b5 = elemento("binario5");
        return b3 && b7 && b5 && b5->y() < b7->y() - 20 && b7->y() < b3->y() - 20 && b5->opacity() > 0.99;
    }, 5000));
    EXPECT_FALSE(elemento("binario0"));
    // Each shows the picture of its own ball.
    for (int n : {3, 7, 5}) {
        QList<QQuickItem*> parti;
        discendenti(elemento("binario" + QString::number(n)), parti);
        const auto foto = std::find_if(parti.begin(), parti.end(), [](QQuickItem* i) { return i->property("chiave").isValid(); });
        ASSERT_NE(foto, parti.end());
        EXPECT_EQ((*foto)->property("chiave").toString(), QStringLiteral("palla:%1").arg(n));
    }
    EXPECT_TRUE(scatta(QStringLiteral("binario")));
    {
        // The rail up close, four times its size.
        QQuickItem* binario = elemento("binario");
        const QRectF r = binario->mapRectToScene(QRectF(-10, -10, binario->width() + 20, binario->height() + 20));
        const qreal dpr = w->effectiveDevicePixelRatio();
        const QImage vicino = w->grabWindow().copy(QRectF(r.topLeft() * dpr, r.size() * dpr).toRect());
        EXPECT_TRUE(vicino.scaled(vicino.size() * 4).save(foto(QStringLiteral("binario-vicino"))));
    }
    // A new rack empties the rail: the balls slide up and out of it as they fade, then
    // are gone.
    const double quota = elemento("binario3")->y();
    {
        TempoAPassi passi;
        for (Palla& b : p.mondo.palle) b.inBuca = false;
        GiocoProva::pubblica(*g);
        ASSERT_TRUE(passi.finche([&] {
            QQuickItem* u = elemento("uscente3");
            return u && u->opacity() > 0.1 && u->opacity() < 0.9;
        }));
        EXPECT_LT(elemento("uscente3")->y(), quota);
        EXPECT_FALSE(elemento("binario3"));
        // Photographed half faded.
        ASSERT_TRUE(passi.finche([&] {
            QQuickItem* u = elemento("uscente3");
            return u && u->opacity() < 0.5;
        }));
        EXPECT_TRUE(scattaOra(QStringLiteral("binario-uscita")));
    }
    ASSERT_TRUE(aspetta([&] { return elemento("uscente3") == nullptr && elemento("uscente5") == nullptr; }, 5000));
    EXPECT_FALSE(elemento("binario3"));
}

TEST_F(SchermoPartita, IlMessaggioELaFiammataCompaionoAdOgniAnnuncio) {
    partitaVeloce();
    QQuickItem* banner = elemento("messaggio");
    ASSERT_TRUE(banner);
    g->avvisa(QStringLiteral("Fallo: palla in mano a Computer · Facile"));
    ASSERT_TRUE(aspetta([&] { return banner->opacity() > 0.99; }, 5000));
    g->fiamma(QStringLiteral("SERIE!"), QString());
    QQuickItem* gruppo = elemento("gruppoFiammata");
    ASSERT_TRUE(aspetta([&] { return elemento("gruppoFiammata") && elemento("gruppoFiammata")->opacity() > 0.99; }, 5000));
    gruppo = elemento("gruppoFiammata");
    EXPECT_EQ(elemento("parolaFiammata")->property("testo").toString(), QStringLiteral("SERIE!"));
    EXPECT_TRUE(scatta(QStringLiteral("messaggio")));
    // A newer flash takes the place of the one shown at once; the older gives way.
    g->fiamma(QStringLiteral("DOPPIETTA!"), QString());
    EXPECT_EQ(elemento("parolaFiammata")->property("testo").toString(), QStringLiteral("DOPPIETTA!"));
    EXPECT_NE(elemento("gruppoFiammata"), gruppo);
    ASSERT_TRUE(aspetta([&] { return !gruppo->isVisible(); }, 5000));
    gruppo = elemento("gruppoFiammata");
    // The flash goes 1.15 s after its announcement, the banner 2.6 s after its own.
    ASSERT_TRUE(aspetta([&] { return !gruppo->isVisible(); }, 8000));
    ASSERT_TRUE(aspetta([&] { return banner->opacity() < 0.01; }, 8000));
    // The same text again shows again.
    g->avvisa(QStringLiteral("Fallo: palla in mano a Computer · Facile"));
    ASSERT_TRUE(aspetta([&] { return banner->opacity() > 0.99; }, 5000));
}

TEST_F(SchermoPartita, IlMenuDiPausaFermaGliOrologiEBloccaIlTavolo) {
    partitaVeloce();
    g->posaBianca();
    ASSERT_EQ(g->fase(), Fase::mira);
    ASSERT_TRUE(clicca("pausa"));
    ASSERT_TRUE(aspetta([&] { return elemento("riprendi") != nullptr; }));
    EXPECT_TRUE(g->inPausa());
    // Neither the keys nor the mouse reach the table while the menu is up.
    const double prima = g->potenza();
    QTest::keyClick(w, Qt::Key_Up);
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_EQ(g->potenza(), prima);
    EXPECT_EQ(g->fase(), Fase::mira);
    EXPECT_TRUE(scatta(QStringLiteral("menu-pausa")));

    // The switches go through the application state and show the profile.
    const bool musica = app->profilo().musica;
    ASSERT_TRUE(clicca("musicaInterruttore"));
    EXPECT_EQ(app->profilo().musica, !musica);
    ASSERT_TRUE(fotogrammi(1));
    EXPECT_EQ(elemento("brano")->isEnabled(), !musica);
    ASSERT_TRUE(clicca("musicaInterruttore"));
    EXPECT_EQ(app->profilo().musica, musica);
    const bool suoni = app->profilo().suoni, brusio = app->profilo().brusio;
    ASSERT_TRUE(clicca("suoniInterruttore"));
    EXPECT_EQ(app->profilo().suoni, !suoni);
    ASSERT_TRUE(clicca("brusioInterruttore"));
    EXPECT_EQ(app->profilo().brusio, !brusio);
    app->cambiaSuoni(suoni);
    app->cambiaBrusio(brusio);

    // Esc closes it; the table takes the keys again.
    QTest::keyClick(w, Qt::Key_Escape);
    ASSERT_TRUE(aspetta([&] { return elemento("riprendi") == nullptr; }));
    EXPECT_FALSE(g->inPausa());
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_GT(g->potenza(), prima);
    // RIPRENDI and the backdrop close it too.
    ASSERT_TRUE(clicca("pausa"));
    ASSERT_TRUE(aspetta([&] { return elemento("riprendi") != nullptr; }));
    ASSERT_TRUE(clicca("riprendi"));
    ASSERT_TRUE(aspetta([&] { return elemento("riprendi") == nullptr; }));
    ASSERT_TRUE(clicca("pausa"));
    ASSERT_TRUE(aspetta([&] { return elemento("riprendi") != nullptr; }));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(20, w->height() - 20));
    ASSERT_TRUE(aspetta([&] { return elemento("riprendi") == nullptr; }));
    EXPECT_FALSE(g->inPausa());
}

TEST_F(SchermoPartita, IlPannelloDopoUnaVittoriaEISuoiBottoni) {
    partitaVeloce();
    finisci(true);
    ASSERT_TRUE(elemento("titoloFine"));
    EXPECT_EQ(elemento("titoloFine")->property("testo").toString(), QStringLiteral("Hai vinto!"));
    EXPECT_FALSE(elemento("titoloPerso"));
    // The panel covers the table: no key reaches it.
    const double potenza = g->potenza();
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_EQ(g->potenza(), potenza);
    EXPECT_TRUE(elemento("fine_ancora"));
    EXPECT_TRUE(elemento("fine_menu"));
    QThread::msleep(600);
    EXPECT_TRUE(scatta(QStringLiteral("fine-vinta")));
    // "Gioca ancora" starts the same match again; the panel goes, shrinking towards 0.9
    // of its size as it fades, still showing what it showed and taking no clicks.
    {
        TempoAPassi passi;
        ASSERT_TRUE(clicca("fine_ancora"));
        ASSERT_TRUE(passi.finche([&] {
            QQuickItem* f = elemento("finePartita");
            return f && f->opacity() > 0.1 && f->opacity() < 0.9;
        }));
        QQuickItem* uscita = elemento("finePartita");
        EXPECT_LT(uscita->scale(), 0.99);
        EXPECT_GE(uscita->scale(), 0.9);
        EXPECT_FALSE(uscita->isEnabled());
        ASSERT_TRUE(elemento("titoloFine"));
        EXPECT_EQ(elemento("titoloFine")->property("testo").toString(), QStringLiteral("Hai vinto!"));
        EXPECT_TRUE(scattaOra(QStringLiteral("fine-uscita")));
    }
    ASSERT_TRUE(aspetta([&] { return elemento("pannelloFine") == nullptr; }));
    EXPECT_EQ(app->schermo(), Schermo::partita);
    EXPECT_NE(g->fase(), Fase::fine);
}

TEST_F(SchermoPartita, IlPannelloDopoUnaSconfitta) {
    partitaVeloce();
    finisci(false);
    // Caught as it grows in from 0.9 of its size.
    EXPECT_TRUE(scattaOra(QStringLiteral("fine-entrata")));
    EXPECT_EQ(testo("titoloPerso"), QStringLiteral("Hai perso"));
    EXPECT_FALSE(elemento("titoloFine"));
    EXPECT_FALSE(elemento("stelle"));
    QThread::msleep(500);
    EXPECT_TRUE(scatta(QStringLiteral("fine-persa")));
    // "Gioca ancora" plays the same kind of match again.
    ASSERT_TRUE(clicca("fine_ancora"));
    ASSERT_TRUE(aspetta([&] { return elemento("pannelloFine") == nullptr; }));
    EXPECT_FALSE(app->resoconto());
    EXPECT_EQ(app->schermo(), Schermo::partita);
}

TEST_F(SchermoPartita, LaCorsaControIlTempoVersoLaFine) {
    const auto corsa = std::find_if(EventoSpeciale::giro().begin(), EventoSpeciale::giro().end(),
                                    [](const auto& e) { return e.regola == EventoSpeciale::Regola::corsa; });
    ASSERT_NE(corsa, EventoSpeciale::giro().end());
    EventoSpeciale::forzato = corsa->id;
    qputenv("PV_TEMPO", "9.5");
    app->giocaEvento();
    qunsetenv("PV_TEMPO");
    EventoSpeciale::forzato.clear();
    ASSERT_TRUE(aspetta([&] { return elemento("tempoCorsa") != nullptr; }));
    EXPECT_FALSE(elemento("scheda0"));
    QQuickItem* punti = elemento("punti");
    ASSERT_TRUE(punti);
    EXPECT_EQ(perNome(punti, QStringLiteral("valore"))->property("text").toString(), QStringLiteral("0"));
    ASSERT_TRUE(aspettaGiocando(app->gioco(), [&] { return testo("tempo") == QStringLiteral("0:09") || testo("tempo") == QStringLiteral("0:08"); }));
    // Each second the changed digits roll: caught on their way, then at rest.
    QQuickItem* orologio = elemento("tempo");
    {
        TempoAPassi passi;
        ASSERT_TRUE(passi.finche([&] {
            const double p = orologio->property("avanzamento").toDouble();
            return orologio->property("rotola").toBool() && p > 0.25 && p < 0.75;
        }));
        EXPECT_TRUE(scattaOra(QStringLiteral("corsa-cifre")));
    }
    ASSERT_TRUE(aspetta([&] { return !orologio->property("rotola").toBool(); }, 5000));
    EXPECT_TRUE(scatta(QStringLiteral("corsa")));
    // The time runs out: the panel with the points.
    ASSERT_TRUE(aspettaGiocando(app->gioco(), [&] { return elemento("pannelloFine") != nullptr; }));
    ASSERT_TRUE(elemento("titoloFine"));
    EXPECT_EQ(elemento("titoloFine")->property("testo").toString(), QStringLiteral("0 punti"));
    EXPECT_EQ(app->dopoPartita(), Schermo::eventi);
}

TEST_F(SchermoPartita, UnoScrignoVintoNonSiPerdeUscendoDalPannello) {
    partitaVeloce();
    finisci(true);
    // Settle again until the report carries a chest (a draw below 0.35 each time).
    for (int i = 0; i < 200 && !app->resoconto()->scrigno; ++i) app->partitaFinita(0, g->partita());
    ASSERT_TRUE(app->resoconto()->scrigno);
    const TipoScrigno tipo = *app->resoconto()->scrigno;
    ASSERT_TRUE(aspetta([&] { return elemento("fine_scrigno") != nullptr; }));
    EXPECT_TRUE(scatta(QStringLiteral("fine-scrigno")));
    // "Gioca ancora" while the chest waits: the next match, with the chest window over it.
    ASSERT_TRUE(clicca("fine_ancora"));
    ASSERT_TRUE(aspetta([&] { return elemento("pannelloFine") == nullptr; }));
    EXPECT_EQ(app->schermo(), Schermo::partita);
    EXPECT_FALSE(app->resoconto());
    EXPECT_EQ(app->scrignoDaAprire(), tipo);
    ASSERT_TRUE(aspetta([&] { return elemento("cliccaScrigno") != nullptr; }));
    EXPECT_TRUE(scatta(QStringLiteral("scrigno-dopo")));
    EXPECT_TRUE(std::find(app->profilo().scrigniDaAprire.begin(), app->profilo().scrigniDaAprire.end(), tipo) !=
                app->profilo().scrigniDaAprire.end());
}

TEST_F(SchermoPartita, InCarrieraLeStelleSiAccendonoUnaAllaVolta) {
    app->giocaCarriera(0);
    ASSERT_EQ(app->livelloInCorso(), 0) << "il primo livello non parte";
    ASSERT_TRUE(aspetta([&] { return elemento("barraPotenza") != nullptr; }));
    finisci(true);
    ASSERT_TRUE(app->resoconto()->vinta);
    const int stelle = static_cast<int>(app->resoconto()->stelle);
    ASSERT_GE(stelle, 1);
    ASSERT_TRUE(elemento("stelle"));
    // Lit one by one from 0.9 s after the panel shows, 0.45 s apart.
    EXPECT_FALSE(elemento("stellaAccesa0"));
    ASSERT_TRUE(aspetta([&] { return elemento("stellaAccesa0") != nullptr; }, 10000));
    // The first star caught on its spring, shrinking in from 2.2 times its size.
    EXPECT_TRUE(scattaOra(QStringLiteral("stella-accende")));
    ASSERT_TRUE(aspetta([&] { return elemento("stellaAccesa" + QString::number(stelle - 1)) != nullptr; }, 10000));
    EXPECT_FALSE(elemento("stellaAccesa" + QString::number(stelle)));
    QThread::msleep(500);
    EXPECT_TRUE(scatta(QStringLiteral("fine-carriera")));
    // While a chest waits there is no "Livello successivo"; once the chest is sent to its
    // window the panel stays, without the chest, and offers it.
    if (app->resoconto()->scrigno) {
        EXPECT_FALSE(elemento("fine_successivo"));
        ASSERT_TRUE(clicca("fine_scrigno"));
        EXPECT_TRUE(app->scrignoDaAprire().has_value());
        app->impostaScrignoDaAprire(std::nullopt);
        ASSERT_TRUE(aspetta([&] { return elemento("fine_scrigno") == nullptr; }));
    }
    ASSERT_TRUE(aspetta([&] { return elemento("fine_successivo") != nullptr; }));
    // "Livello successivo" starts level 1 (or leaves the panel with the notice when the
    // coins for its stake are short).
    ASSERT_TRUE(clicca("fine_successivo"));
    ASSERT_TRUE(aspetta([&] { return app->livelloInCorso() == 1 || app->avviso().has_value(); }));
}

// Leaving the match from the pause menu, then the table view made anew over the same
// table scene.
TEST_F(SchermoPartita, UscireDalMenuDiPausaLasciaLaPartitaSenzaPausa) {
    partitaVeloce();
    ASSERT_TRUE(clicca("pausa"));
    ASSERT_TRUE(aspetta([&] { return elemento("abbandona") != nullptr; }));
    EXPECT_EQ(elemento("abbandona")->property("testo").toString(), QStringLiteral("ESCI DALLA PARTITA"));
    const auto perse = app->profilo().perse;
    ASSERT_TRUE(clicca("abbandona"));
    ASSERT_TRUE(aspetta([&] { return app->schermo() == Schermo::home && elemento("vistaGioco") == nullptr; }));
    EXPECT_FALSE(g->inPausa());
    EXPECT_EQ(app->profilo().perse, perse);

    // A second match over the same table scene is drawn in a view of its own.
    partitaVeloce();
    ASSERT_TRUE(aspetta([&] { return elemento("vistaGioco") != nullptr; }));
    ASSERT_TRUE(fotogrammi(3));
}

// The match screen, its pause menu with the track list open, and the end-of-match panel
// hold their layout at the smallest window and at the design's size: in nine-ball with a
// stake and the two-line help of the aim, the player bar holds its middle column (the nine
// balls under no title strip, the help above the bar's gold line).
TEST_F(SchermoPartita, LoSchermoIlMenuEIlPannelloTengonoLImpaginazione) {
    const QSize prima = w->size();
    for (const QSize misura : misureImpaginazione) {
        const QString nome = QStringLiteral("%1x%2").arg(misura.width()).arg(misura.height());
        SCOPED_TRACE(nome.toStdString());
        ASSERT_TRUE(ridimensionaFinestra(w, misura));
        partitaVeloce(Specialita::palla9);
        g->posaBianca();
        ASSERT_EQ(g->fase(), Fase::mira);
        ASSERT_TRUE(aspetta([&] { return elemento("aiuto") && elemento("posta") && elemento("palle9"); }));
        ASSERT_TRUE(fotogrammi(3));

        QQuickItem* barra = elemento("barra");
        QQuickItem* mezzo = elemento("mezzo");
        ASSERT_TRUE(barra && mezzo);
        EXPECT_EQ(elemento("aiuto")->property("lineCount").toInt(), 2);
        const QRectF rBarra = barra->mapRectToScene(QRectF(0, 0, barra->width(), barra->height()));
        const QRectF rMezzo = mezzo->mapRectToScene(QRectF(0, 0, mezzo->width(), mezzo->height()));
        EXPECT_GE(rMezzo.top(), rBarra.top() + 4 - 0.5);
        EXPECT_LE(rMezzo.bottom(), rBarra.bottom() - 6 + 0.5);
        EXPECT_GE(barra->height(), 72);
        EXPECT_IMPAGINAZIONE_SANA(w->contentItem());
        EXPECT_TRUE(scatta(QStringLiteral("impaginazione-partita-") + nome));

        // The pause menu: the game's own switches and track list, the list inside the panel.
        ASSERT_TRUE(clicca("pausa"));
        ASSERT_TRUE(aspetta([&] { return elemento("riprendi") && elemento("menuPausa")->opacity() >= 1; }));
        QQuickItem* menu = elemento("menuPausa")->property("item").value<QQuickItem*>();
        ASSERT_TRUE(menu);
        EXPECT_TRUE(QString::fromLatin1(elemento("suoniInterruttore")->metaObject()->className()).startsWith("Interruttore"));
        EXPECT_TRUE(QString::fromLatin1(elemento("brano")->metaObject()->className()).startsWith("Tendina"));
        EXPECT_IMPAGINAZIONE_SANA(menu);
        EXPECT_TRUE(scatta(QStringLiteral("impaginazione-pausa-") + nome));
        if (!app->profilo().musica) app->cambiaMusica(true);
        ASSERT_TRUE(clicca("branoCampo"));
        ASSERT_TRUE(aspetta([&] { return elemento("branoVoce0") != nullptr; }));
        ASSERT_TRUE(fotogrammi(3));
        QQuickItem* elenco = elemento("branoVoce0")->parentItem()->parentItem();
        ASSERT_TRUE(elenco && elenco->inherits("QQuickListView"));
        QQuickItem* pannello = menu->property("interno").value<QQuickItem*>();
        ASSERT_TRUE(pannello);
        const QRectF rPannello = pannello->mapRectToScene(QRectF(0, 0, pannello->width(), pannello->height()));
        const QRectF rElenco = elenco->mapRectToScene(QRectF(0, 0, elenco->width(), elenco->height()));
        EXPECT_TRUE(rPannello.contains(rElenco)) << descriviElemento(elenco).toStdString();
        EXPECT_TRUE(scatta(QStringLiteral("impaginazione-brani-") + nome));
        // A row chosen in the list (a neighbour of the chosen one, in sight) is the
        // profile's track.
        int brano = -1;
        for (const int k : {app->profilo().brano - 1, app->profilo().brano + 1}) {
            QQuickItem* riga = elemento(QStringLiteral("branoVoce%1").arg(k));
            if (riga && rElenco.contains(riga->mapRectToScene(QRectF(0, 0, riga->width(), riga->height())))) brano = int(k);
        }
        ASSERT_GE(brano, 0);
        ASSERT_TRUE(clicca(QStringLiteral("branoVoce%1").arg(brano).toLatin1().constData()));
        EXPECT_TRUE(aspetta([&] { return elemento("branoVoce0") == nullptr && app->profilo().brano == brano; }));
        ASSERT_TRUE(clicca("riprendi"));
        ASSERT_TRUE(aspetta([&] { return elemento("riprendi") == nullptr; }));

        // The end-of-match panel, once its spring has brought it in.
        finisci(true);
        ASSERT_TRUE(aspetta([&] {
            QQuickItem* f = elemento("finePartita");
            return f && f->opacity() >= 1 && f->scale() >= 1;
        }));
        ASSERT_TRUE(fotogrammi(3));
        EXPECT_IMPAGINAZIONE_SANA(elemento("finePartita"));
        EXPECT_TRUE(scatta(QStringLiteral("impaginazione-fine-") + nome));
        app->impostaResoconto(std::nullopt);
    }
    ridimensionaFinestra(w, prima);
}

// A long name shrinks down to 0.7 of its size before it is cut.
TEST_F(SchermoPartita, UnNomeLungoSiRimpicciolisceFinoAiSetteDecimi) {
    partitaVeloce();
    QQuickItem* nome = elemento("scheda1") ? perNome(elemento("scheda1"), QStringLiteral("nome")) : nullptr;
    ASSERT_TRUE(nome);
    // A name 1.3 to 1.4 times the width of its line: it fits at 0.72, not at 0.8.
    const QFontMetricsF metrica(nome->property("font").value<QFont>());
    QString lungo;
    for (const QChar c : QStringLiteral("Maestro Bartolomeo Ferdinando Massimiliano Gianfranco Sebastiano")) {
        lungo += c;
        if (metrica.horizontalAdvance(lungo) >= 1.35 * nome->width()) break;
    }
    const double rapporto = metrica.horizontalAdvance(lungo) / nome->width();
    ASSERT_GT(rapporto, 1.28);
    ASSERT_LT(rapporto, 1.42);
    Impostazioni i = g->impostazioni();
    i.nomi[1] = lungo;
    g->nuovaPartita(i);
    ASSERT_TRUE(aspetta([&] { return nome->property("text").toString() == lungo; }));
    ASSERT_TRUE(fotogrammi(2));
    EXPECT_FALSE(nome->property("truncated").toBool()) << lungo.toStdString();
}

// The power bar's hover help shows while the player aims, and never while the balls roll.
TEST_F(SchermoPartita, LAiutoDellaBarraNonRestaSulTavoloMentreLePalleCorrono) {
    partitaVeloce();
    g->posaBianca();
    QQuickItem* presa = elemento("presa");
    ASSERT_TRUE(presa);
    QTest::mouseMove(w, centro(presa).toPoint());
    ASSERT_TRUE(aspetta([&] { return presa->property("containsMouse").toBool(); }));
    EXPECT_TRUE(presa->property("aiuto").toBool());
    GiocoProva::fase(*g, Fase::movimento);
    EXPECT_FALSE(presa->property("aiuto").toBool());
    GiocoProva::fase(*g, Fase::computerPensa);
    EXPECT_FALSE(presa->property("aiuto").toBool());
    QTest::mouseMove(w, QPoint(w->width() / 2, w->height() / 2));
}
