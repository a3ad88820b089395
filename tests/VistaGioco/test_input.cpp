// The table view's input on a controller with the real table scene: aiming by click and
// by drag, the ball in hand, the wheel and the keys, the frame step and its one driver,
// and the camera fitted to the view.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "ScenaTavolo.h"
#include "aiuto.h"

namespace {

// A table point to aim at: the apex of the rack and thereabouts.
V2 inTesta(double dy = 0) { return Tavolo::puntoPiede() + V2{0, dy}; }

}  // namespace

// A press and release without moving aims straight at the clicked table point; so does a
// release after a wobble of 3 points or less; a drag beyond 3 points aims by its steps
// only and the release changes nothing.
TEST(Input, clicEPiccoloTremolioMiranoAlPunto) {
    Banco b;
    for (const QPointF tremolio : {QPointF(0, 0), QPointF(2, 1), QPointF(0, 3)}) {
        b.ricomincia();
        b.inMira();
        ASSERT_EQ(b->fase(), Fase::mira);
        const V2 bersaglio = inTesta(0.12);
        const QPointF fine = b.punto(bersaglio);
        const QPointF inizio = fine - tremolio;
        b.vista.premuto(inizio, 10.0);
        if (!tremolio.isNull()) b.vista.trascinato(fine, 10.02, false);
        EXPECT_FALSE(b.vista.mosso());
        b.vista.rilasciato(fine);
        EXPECT_FALSE(b.vista.inizioCarica());
        EXPECT_NEAR(b->direzione(), (bersaglio - b->bianca()).angolo(), 1e-4) << tremolio.x() << "," << tremolio.y();
    }
}

TEST(Input, trascinareOltreTrePuntiMiraSoloColTrascinamento) {
    Banco b;
    b.inMira();
    const double prima = b->direzione();
    const QPointF p0 = b.punto(inTesta());
    b.vista.premuto(p0, 10.0);
    for (int i = 1; i <= 5; ++i) b.vista.trascinato(p0 + QPointF(0, 8 * i), 10.0 + 0.016 * i, false);
    EXPECT_TRUE(b.vista.mosso());
    const double trascinata = b->direzione();
    EXPECT_GT(std::fabs(trascinata - prima), 1e-3);
    b.vista.rilasciato(p0 + QPointF(0, 40));
    EXPECT_EQ(b->direzione(), trascinata);
    EXPECT_FALSE(b.vista.inizioCarica());
}

// Steps of 0.2 points or less do not aim, but they move the last position and time.
TEST(Input, passiMinimiNonMiranoMaContano) {
    Banco b;
    b.inMira();
    const double prima = b->direzione();
    const QPointF p0 = b.punto(inTesta(0.3));
    b.vista.premuto(p0, 5.0);
    b.vista.trascinato(p0 + QPointF(0.15, 0.1), 5.01, false);
    EXPECT_EQ(b->direzione(), prima);
    EXPECT_EQ(b.vista.ultimoMouse(), p0 + QPointF(0.15, 0.1));
    EXPECT_DOUBLE_EQ(b.vista.ultimoEvento(), 5.01);
}

// A drag step hands the controller a time held to 0.004 … 0.05 s and the speed measured
// with it: the same step straight into the controller gives the same aim.
TEST(Input, ilTempoDelPassoVaTenutoNeiLimiti) {
    struct Caso {
        double intervallo, contato;
    } casi[] = {{0.001, 0.004}, {0.2, 0.05}, {0.015625, 0.015625}};
    Banco viaVista, diretto;
    for (const Caso& c : casi) {
        viaVista.ricomincia();
        diretto.ricomincia();
        viaVista.inMira();
        diretto.inMira();
        const QPointF a = viaVista.punto(inTesta(0.1)), z = a + QPointF(-6, 9);
        viaVista.vista.premuto(a, 1.0);
        viaVista.vista.trascinato(z, 1.0 + c.intervallo, false);
        const double d = QLineF(a, z).length();
        diretto->mira(*viaVista.vista.puntoTavolo(a), *viaVista.vista.puntoTavolo(z), d / c.contato, c.contato, false);
        EXPECT_DOUBLE_EQ(viaVista->direzione(), diretto->direzione()) << c.intervallo;
        EXPECT_NE(viaVista->direzione(), 0.0);
    }
}

// With the ball in hand the pointer carries the ball and a click puts it down; a press in
// any phase but aiming starts no aiming gesture.
TEST(Input, pallaInManoSeguitaEPosata) {
    Banco b;
    ASSERT_EQ(b->fase(), Fase::pallaInMano);
    const V2 posto = Tavolo::puntoTesta() + V2{-0.1, 0.15};
    b.vista.mossoMouse(b.punto(posto));
    EXPECT_NEAR(b->bianca().x, posto.x, 1e-4);
    EXPECT_NEAR(b->bianca().y, posto.y, 1e-4);
    const V2 altrove = posto + V2{-0.05, -0.3};
    b.vista.premuto(b.punto(altrove), 1.0);
    EXPECT_FALSE(b.vista.inizioCarica());
    EXPECT_EQ(b->fase(), Fase::mira);
    EXPECT_NEAR(b->bianca().x, altrove.x, 1e-4);
    EXPECT_NEAR(b->bianca().y, altrove.y, 1e-4);
    b.vista.rilasciato(b.punto(altrove));

    // Struck: the balls roll and the mouse does nothing to them.
    b->caricando(0.5);
    b->rilascia();
    for (int i = 0; i < 5; ++i) b->fotogramma(1.0 / 60);
    ASSERT_EQ(b->fase(), Fase::movimento);
    b.vista.premuto(b.punto(altrove), 2.0);
    EXPECT_FALSE(b.vista.inizioCarica());
}

// A click where the view has no table point still puts the ball down where it stands.
TEST(Input, clicSenzaPuntoPosaLaPallaDovE) {
    Banco b;
    const V2 prima = b->bianca();
    b.vista.setSize(QSizeF(0, 0));
    EXPECT_FALSE(b.vista.puntoTavolo({10, 10}));
    b.vista.premuto({10, 10}, 1.0);
    EXPECT_EQ(b->fase(), Fase::mira);
    EXPECT_EQ(b->bianca(), prima);
}

// The six keys of the view; others go on; with no controller nothing goes on.
TEST(Input, tasti) {
    Banco b;
    b.inMira();
    const double d0 = b->direzione();
    EXPECT_TRUE(b.vista.tasto(Qt::Key_Left, false));
    EXPECT_NEAR(gradi(b->direzione() - d0), 0.1, 1e-9);
    EXPECT_TRUE(b.vista.tasto(Qt::Key_Left, true));
    EXPECT_NEAR(gradi(b->direzione() - d0), 1.1, 1e-9);
    EXPECT_TRUE(b.vista.tasto(Qt::Key_Right, true));
    EXPECT_TRUE(b.vista.tasto(Qt::Key_Right, false));
    EXPECT_NEAR(b->direzione(), d0, 1e-12);

    EXPECT_TRUE(b.vista.tasto(Qt::Key_Up, false));
    EXPECT_TRUE(b.vista.tasto(Qt::Key_Up, false));
    EXPECT_NEAR(b->potenza(), 0.10, 1e-12);
    EXPECT_TRUE(b.vista.tasto(Qt::Key_Down, false));
    EXPECT_NEAR(b->potenza(), 0.05, 1e-12);
    EXPECT_FALSE(b.vista.tasto(Qt::Key_A, false));
    EXPECT_FALSE(b.vista.tasto(Qt::Key_Escape, false));
    EXPECT_EQ(b->fase(), Fase::mira);

    for (int chiave : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        b.ricomincia();
        b.inMira();
        b.vista.tasto(Qt::Key_Up, false);
        EXPECT_TRUE(b.vista.tasto(chiave, false));
        EXPECT_EQ(b->fase(), Fase::tiro) << chiave;
    }

    VistaTavolo sola;
    EXPECT_TRUE(sola.tasto(Qt::Key_A, false));
    EXPECT_TRUE(sola.tasto(Qt::Key_Up, false));
}

// The events as the window delivers them reach the same handlers: y grows downwards,
// times are in milliseconds, Shift is the fine mode, keys not ours are ignored.
TEST(Input, eventiDellaFinestra) {
    Banco b;
    b.inMira();
    const V2 bersaglio = inTesta(-0.1);
    const QPointF p = b.punto(bersaglio);
    QMouseEvent giu(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    giu.setTimestamp(4000);
    QCoreApplication::sendEvent(&b.vista, &giu);
    EXPECT_DOUBLE_EQ(b.vista.ultimoEvento(), 4.0);
    QMouseEvent su(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    su.setTimestamp(4050);
    QCoreApplication::sendEvent(&b.vista, &su);
    EXPECT_NEAR(b->direzione(), (bersaglio - b->bianca()).angolo(), 1e-4);

    const double d0 = b->direzione();
    QWheelEvent rotella(p, p, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&b.vista, &rotella);
    EXPECT_NEAR(gradi(b->direzione() - d0), 0.02, 1e-9);

    QKeyEvent su2(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&b.vista, &su2);
    EXPECT_TRUE(su2.isAccepted());
    EXPECT_NEAR(b->potenza(), 0.05, 1e-12);
    QKeyEvent altro(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QCoreApplication::sendEvent(&b.vista, &altro);
    EXPECT_FALSE(altro.isAccepted());
}

// The wheel turns the aim in aiming only; a notch towards the user turns it 0.08°.
TEST(Input, rotella) {
    Banco b;
    b.vista.rotella({0, -120}, {}, false);
    EXPECT_EQ(b->direzione(), 0);  // ball in hand: no aim to turn
    b.inMira();
    const double d0 = b->direzione();
    b.vista.rotella({0, -120}, {}, false);
    EXPECT_NEAR(gradi(b->direzione() - d0), 0.08, 1e-9);
    b.vista.rotella({0, 0}, {0, -4}, false);
    EXPECT_NEAR(gradi(b->direzione() - d0), 0.16, 1e-9);
}

// The first frame passes 1/60 s; a frame two seconds later passes 2 s, which the
// controller holds to 1/30. Frames reach the match only while the view drives it.
TEST(Input, passoDelFotogramma) {
    Banco b;
    const double t0 = b->tempoFase();
    b.vista.passo(100.0);
    EXPECT_EQ(b->tempoFase(), t0);  // not driving
    b.vista.setPilota(true);
    EXPECT_EQ(b->pilota(), &b.vista);
    b.vista.passo(200.0);
    EXPECT_NEAR(b->tempoFase() - t0, 1.0 / 60, 1e-12);
    b.vista.passo(202.0);
    EXPECT_NEAR(b->tempoFase() - t0, 1.0 / 60 + 1.0 / 30, 1e-12);
    b.vista.passo(202.01);
    EXPECT_NEAR(b->tempoFase() - t0, 1.0 / 60 + 1.0 / 30 + 0.01, 1e-9);

    // Stopped and started again: the first frame counts 1/60 afresh.
    b.vista.setPilota(false);
    EXPECT_EQ(b->pilota(), nullptr);
    b.vista.setPilota(true);
    const double t1 = b->tempoFase();
    b.vista.passo(500.0);
    EXPECT_NEAR(b->tempoFase() - t1, 1.0 / 60, 1e-12);

    b.vista.setAcceleratore(3);
    const double t2 = b->tempoFase();
    b.vista.passo(500.02);
    EXPECT_NEAR(b->tempoFase() - t2, 3 * 0.02, 1e-9);
}

// Two views on one match: only the one holding the frames steps it; when it is hidden
// the other takes over at its next frame.
TEST(Input, unSoloPilota) {
    Banco b;
    VistaTavolo seconda;
    seconda.setSize(QSizeF(800, 500));
    seconda.setGioco(b.gioco.get());
    b.vista.setPilota(true);
    seconda.setPilota(true);
    EXPECT_EQ(b->pilota(), &b.vista);
    const double t0 = b->tempoFase();
    seconda.passo(1.0);
    seconda.passo(1.02);
    EXPECT_EQ(b->tempoFase(), t0);
    b.vista.passo(1.0);
    EXPECT_NEAR(b->tempoFase() - t0, 1.0 / 60, 1e-12);

    b.vista.setPilota(false);
    seconda.passo(1.04);
    EXPECT_EQ(b->pilota(), &seconda);
    EXPECT_NEAR(b->tempoFase() - t0, 1.0 / 60 + 0.02, 1e-9);
}

// A controller that goes away leaves the view without a controller or a scene.
TEST(Input, controlloreDistrutto) {
    Banco b;
    int avvisi = 0;
    QObject::connect(&b.vista, &VistaTavolo::giocoChanged, [&] { ++avvisi; });
    b.vista.setPilota(true);
    b.gioco.reset();
    EXPECT_EQ(avvisi, 1);
    EXPECT_EQ(b.vista.gioco(), nullptr);
    EXPECT_EQ(b.vista.scena(), nullptr);
    b.vista.passo(1.0);
    b.vista.premuto({500, 300}, 1.0);
    EXPECT_TRUE(b.vista.tasto(Qt::Key_Return, false));
}

// The camera is fitted to the view's size whenever it changes.
TEST(Input, cameraAdattataAllaVista) {
    Banco b;
    ScenaTavolo* s = b.vista.scena();
    ASSERT_TRUE(s);
    for (const QSizeF dim : {QSizeF(1100, 700), QSizeF(1500, 760), QSizeF(1200, 1000)}) {
        b.vista.setSize(dim);
        const auto q = ScenaTavolo::inquadratura(dim.width(), dim.height());
        EXPECT_EQ(s->camera()->posizione(), q->posizione) << dim.width();
        EXPECT_EQ(s->camera()->rotazione(), q->rotazione) << dim.width();
    }
}
