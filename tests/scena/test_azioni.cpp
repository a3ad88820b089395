/*
 * Steps a Regista by hand and checks what its actions leave in Punto, a target that only stores
 * the values it is given. Time passes only through avanza, so the expected numbers follow from the
 * durations and the steps added up.
 */
#include <gtest/gtest.h>

#include "Azioni.h"

namespace {
struct Punto : Bersaglio {
    QVector3D p;
    float s = 1, o = 1, g = 0;
    bool via = false;
    QVector3D posizioneAz() const override { return p; }
    void posizioneAz(QVector3D v) override { p = v; }
    float scalaAz() const override { return s; }
    void scalaAz(float v) override { s = v; }
    float opacitaAz() const override { return o; }
    void opacitaAz(float v) override { o = v; }
    float giroAz() const override { return g; }
    void giroAz(float v) override { g = v; }
    void rimuoviAz() override { via = true; }
    bool rimosso() const override { return via; }
};
}  // namespace

TEST(Azioni, sequenzeEGruppi) {
    Regista r;
    Punto x;
    int colpi = 0;
    r.esegui(&x, Azione::sequenza({Azione::muoviA({1, 0, 0}, 1),
                                   Azione::gruppo({Azione::muoviDi({0, 2, 0}, 0.5), Azione::svanisci(1)}),
                                   Azione::esegui([&] { ++colpi; })}));
    r.avanza(0.5);
    EXPECT_NEAR(x.p.x(), 0.5, 1e-6);
    // The total is now 1.25 s. The first move ended at 1 s, and the 0.25 s left over must pass to
    // the group: opacity falls to 1 - 0.25 = 0.75.
    r.avanza(0.75);
    EXPECT_NEAR(x.p.y(), 1.0, 1e-6);  // a quarter second into the half-second move
    EXPECT_NEAR(x.o, 0.75, 1e-6);
    r.avanza(1);
    EXPECT_NEAR(x.p.y(), 2, 1e-6);
    EXPECT_NEAR(x.o, 0, 1e-6);
    EXPECT_EQ(colpi, 1);
    r.avanza(1);
    EXPECT_EQ(colpi, 1);
    EXPECT_EQ(r.attive(), 0);
}

TEST(Azioni, chiaviEFermate) {
    Regista r;
    Punto x;
    r.esegui(&x, Azione::muoviDi({1, 0, 0}, 1), "k");
    r.avanza(0.5);
    r.esegui(&x, Azione::muoviDi({0, 1, 0}, 1), "k");  // replaces the first
    r.avanza(1);
    // The replaced move keeps the half it had covered and adds nothing more.
    EXPECT_NEAR(x.p.x(), 0.5, 1e-6);
    EXPECT_NEAR(x.p.y(), 1, 1e-6);
    r.esegui(&x, Azione::attesa(5), "a");
    // With false the wait already running under this key stays, hence two.
    r.esegui(&x, Azione::attesa(5), "a", false);
    EXPECT_EQ(r.conta(&x, "a"), 2);
    r.fermaTutto(&x);
    EXPECT_EQ(r.conta(&x, "a"), 0);
}

TEST(Azioni, rimozioneFermaIlResto) {
    Regista r;
    Punto x;
    r.esegui(&x, Azione::sequenza({Azione::attesa(0.1), Azione::rimuovi()}));
    r.esegui(&x, Azione::scalaA(3, 1));
    r.avanza(0.2);
    EXPECT_TRUE(x.via);
    // The scale is recorded, not computed: only its standing still after removal matters.
    const float s = x.s;
    r.avanza(0.5);
    EXPECT_EQ(x.s, s);
    EXPECT_EQ(r.attive(), 0);
}

TEST(Azioni, curve) {
    Regista r;
    Punto a, b;
    r.esegui(&a, Azione::scalaA(2, 1).con(Curva::uscita));
    r.esegui(&b, Azione::scalaA(2, 1).con(Curva::entrata));
    r.avanza(0.5);
    // At half time uscita has covered 1 - 0.5² = 0.75 of the way and entrata 0.5² = 0.25, from 1
    // towards 2.
    EXPECT_NEAR(a.s, 1.75, 1e-6);
    EXPECT_NEAR(b.s, 1.25, 1e-6);
}
