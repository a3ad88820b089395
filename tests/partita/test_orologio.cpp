// The shot clock's display: whole seconds, the fraction and how sparingly they change.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Orologio.h"


// Drives the shot clock with remaining and total time and checks the whole seconds, the ring
// fraction and the change signals it publishes. Seconds are the ceiling of the remaining time
// alone; the fraction is their ratio held between 0 and 1. Small fraction moves stay silent, and
// tests count signals through connected lambdas.
TEST(Orologio, SecondiSonoIlTettoDeiSecondiRimasti) {
    struct Caso {
        double restante;
        int secondi;
    };
    for (Caso c : {Caso{29.5, 30}, {29.0, 29}, {0.2, 1}, {-0.3, 0}, {30, 30}}) {
        Orologio o;
        o.mostra(c.restante, 30);
        EXPECT_EQ(o.secondi(), c.secondi) << c.restante;
    }
}

TEST(Orologio, LaFrazioneSiMuoveSoloOltreTreMillesimiOAZero) {
    Orologio o;
    int frazioni = 0, secondi = 0;
    QObject::connect(&o, &Orologio::frazioneChanged, [&] { ++frazioni; });
    QObject::connect(&o, &Orologio::secondiChanged, [&] { ++secondi; });

    o.mostra(30, 30);  // a full ring over the initial 1 publishes no fraction
    EXPECT_EQ(frazioni, 0);
    EXPECT_EQ(secondi, 1);

    o.mostra(15, 30);
    EXPECT_EQ(frazioni, 1);
    // 0.4985 is only 0.0015 from the published 0.5, so nothing is sent and the old value stays.
    o.mostra(0.4985 * 30, 30);
    EXPECT_EQ(frazioni, 1);
    EXPECT_DOUBLE_EQ(o.frazione(), 0.5);
    // The distance is taken from the last published 0.5, not from the skipped 0.4985: 0.0031
    // passes the threshold, 0.0016 would not.
    o.mostra(0.4969 * 30, 30);
    EXPECT_EQ(frazioni, 2);
    EXPECT_NEAR(o.frazione(), 0.4969, 1e-12);

    o.mostra(0.002 * 30, 30);
    const int prima = frazioni;
    o.mostra(0, 30);  // within 0.003 of the last value, yet the ring empties completely
    EXPECT_EQ(frazioni, prima + 1);
    EXPECT_EQ(o.frazione(), 0);
}

TEST(Orologio, TotaliNulliEResiduiOltreIlTotaleMostranoUnAnelloPieno) {
    Orologio o;
    o.mostra(0.5, 30);
    o.mostra(0.001, 0);
    EXPECT_EQ(o.frazione(), 1);
    o.mostra(0.5, 30);
    o.mostra(5, -3);
    EXPECT_EQ(o.frazione(), 1);
    o.mostra(45, 30);
    EXPECT_EQ(o.frazione(), 1);
    EXPECT_EQ(o.secondi(), 45);
}

TEST(Orologio, UnResiduoNonFinitoNonRompeIlQuadrante) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Orologio o;
    o.mostra(nan, 30);
    EXPECT_EQ(o.frazione(), 0);
    EXPECT_EQ(o.secondi(), 0);
    o.mostra(inf, 30);
    EXPECT_EQ(o.frazione(), 1);
    EXPECT_EQ(o.secondi(), std::numeric_limits<int>::max());
    // Finite but beyond int, so the seconds must saturate before conversion.
    o.mostra(1e300, 90);
    EXPECT_EQ(o.secondi(), std::numeric_limits<int>::max());
    o.mostra(-inf, 30);
    EXPECT_EQ(o.frazione(), 0);
    EXPECT_EQ(o.secondi(), std::numeric_limits<int>::min());
    o.mostra(10, nan);
    EXPECT_EQ(o.frazione(), 0);
    EXPECT_EQ(o.secondi(), 10);
}

TEST(Orologio, AttivoAvvisaSoloQuandoCambia) {
    Orologio o;
    int n = 0;
    QObject::connect(&o, &Orologio::attivoChanged, [&] { ++n; });
    // A new clock is already inactive, so this first call must stay silent.
    o.setAttivo(false);
    o.setAttivo(true);
    o.setAttivo(true);
    o.setAttivo(false);
    EXPECT_EQ(n, 2);
}
