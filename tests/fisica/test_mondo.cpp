// Balls, the world as data, the two racks and the strike.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "aiuto.h"

namespace {

using aiuto::palla;
using Costanti::R;

// Checks worlds built by hand or racked from a seeded generator, then the strike that sets one in
// motion. Racking draws from the generator it is given, so equal seeds must give equal worlds and
// leave the generator at a known state. A ball's place in the vector follows its spot in the rack,
// not its number, which is why the cue ball and the 8 are looked up by number. A strike changes
// only the cue ball, the clock and, when recording is on, the noises.
TEST(Palla, fermaEGruppi) {
    EXPECT_TRUE(Palla(3, {0, 0}).ferma());
    EXPECT_FALSE(palla(3, {}, {1e-4, 0}).ferma());       // |v|² = 1e-8 is not below
    EXPECT_TRUE(palla(3, {}, {0.99e-4, 0}).ferma());
    EXPECT_FALSE(palla(3, {}, {}, {0.01, 0}).ferma());   // |w|² = 1e-4
    EXPECT_TRUE(palla(3, {}, {}, {0.0099, 0}).ferma());
    // The side-spin limit applies to the magnitude and is exclusive: −0.05 still counts as moving,
    // 0.0499 as rest.
    EXPECT_FALSE(palla(3, {}, {}, {}, -0.05).ferma());
    EXPECT_TRUE(palla(3, {}, {}, {}, 0.0499).ferma());
    for (int n = 0; n <= 15; ++n) {
        Palla b(n, {});
        // The cue ball and the 8 belong to neither group.
        EXPECT_EQ(b.piena(), n >= 1 && n <= 7) << n;
        EXPECT_EQ(b.rigata(), n >= 9) << n;
    }
}

TEST(Mondo, nuovoEIndice) {
    Mondo m({Palla(5, {0.1, 0}), Palla(0, {0, 0}), Palla(5, {0.2, 0})});
    EXPECT_EQ(m.tempo, 0);
    EXPECT_TRUE(m.rumori.empty());
    EXPECT_FALSE(m.registraRumori);
    // The result is a position in the vector, and with duplicate numbers the first one wins.
    EXPECT_EQ(m.indice(5), 0);
    EXPECT_EQ(m.indice(0), 1);
    EXPECT_EQ(m.indice(8), std::nullopt);
}

TEST(Mondo, tuttoFermoIgnoraLePalleInBuca) {
    Mondo m({Palla(0, {0, 0}), palla(3, {0.3, 0}, {2, 0})});
    EXPECT_FALSE(m.tuttoFermo());
    // The ball keeps its 2 m/s; the flag alone takes it out of the check.
    m.palle[1].inBuca = true;
    EXPECT_TRUE(m.tuttoFermo());
}

// Places run row by row from the apex, with rows starting at 1, 2, 4, 7 and 11. Place 5 is
// therefore the middle of the third row, and 11 and 15 are the back corners.
TEST(Rastrelliera, posizioniDelTriangolo) {
    Generatore g(1);
    Mondo m = Mondo::rastrelliera(g);
    ASSERT_EQ(m.palle.size(), 16u);
    EXPECT_EQ(m.palle[0].numero, 0);
    EXPECT_EQ(m.palle[0].p, Tavolo::puntoTesta());
    EXPECT_EQ(m.palle[1].numero, 1);
    EXPECT_EQ(m.palle[1].p, (V2{0.495, 0}));
    EXPECT_EQ(m.palle[5].numero, 8);
    EXPECT_EQ(m.palle[5].p, (V2{0.594333113814075, 0}));
    // Four rows behind the apex: 0.495 + 4 · 0.049667 ≈ 0.693666, and two places to the side: 2 ·
    // 0.05735 = 0.1147.
    EXPECT_EQ(m.palle[11].p, (V2{0.6936662276281502, -0.1147}));
    EXPECT_EQ(m.palle[15].p, (V2{0.6936662276281502, 0.1147}));
    EXPECT_TRUE(m.palle[11].piena());
    EXPECT_TRUE(m.palle[15].rigata());
    // Rows 0.04966655690703755 apart, places 0.05735 apart across the table.
    EXPECT_NEAR(m.palle[2].p.x - m.palle[1].p.x, 0.04966655690703755, 1e-16);
    // Half a place. The spacing 0.05735 is the ball diameter 0.05715 plus 0.2 mm, so racked balls
    // do not overlap.
    EXPECT_EQ(m.palle[2].p.y, -0.028675);
    EXPECT_EQ(m.palle[3].p.y, 0.028675);
    for (const Palla& b : m.palle) {
        EXPECT_EQ(b.v, (V2{0, 0}));
        EXPECT_EQ(b.w, (V2{0, 0}));
        EXPECT_EQ(b.wz, 0);
        EXPECT_FALSE(b.inBuca);
    }
    EXPECT_EQ(m.tempo, 0);
    EXPECT_FALSE(m.registraRumori);
}

TEST(Rastrelliera, numeriDalMescolamento) {
    // Seed 1 shuffles the thirteen numbers to 2 11 10 4 6 9 5 15 13 14 12 7 3: the first
    // solid (2) goes to the −y corner, the first stripe (11) to the +y corner, the rest
    // fill the free places in order.
    Generatore g(1);
    Mondo m = Mondo::rastrelliera(g);
    // Without the 2 and the 11, the numbers 10 4 6 take places 2 to 4, 9 5 15 13 14 take 6 to 10,
    // and 12 7 3 take 12 to 14; the 8 keeps place 5.
    const int attesi[16] = {0, 1, 10, 4, 6, 8, 9, 5, 15, 13, 14, 2, 12, 7, 3, 11};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.palle[i].numero, attesi[i]) << i;
    // Shuffling thirteen numbers takes twelve draws. One draw more or less would shift whatever is
    // taken from the same generator afterwards.
    Generatore dodici(1);
    for (int i = 0; i < 12; ++i) dodici.prossimo();
    EXPECT_EQ(g, dodici);
}

TEST(Rastrelliera, ogniSemeDaUnaRastrellieraCompletaECoerente) {
    for (uint64_t seme = 0; seme < 200; ++seme) {
        Generatore g(seme), h(seme);
        Mondo m = Mondo::rastrelliera(g);
        EXPECT_EQ(m, Mondo::rastrelliera(h));
        std::set<int> numeri;
        for (auto& b : m.palle) numeri.insert(b.numero);
        // Sixteen distinct numbers show that the corner placement neither lost nor duplicated a
        // ball.
        EXPECT_EQ(numeri.size(), 16u);
        EXPECT_EQ(m.palle[0].numero, 0);
        EXPECT_EQ(m.palle[1].numero, 1);
        EXPECT_EQ(m.palle[5].numero, 8);
        EXPECT_TRUE(m.palle[11].piena()) << seme;
        EXPECT_TRUE(m.palle[15].rigata()) << seme;
    }
}

TEST(Rombo, posizioniENumeri) {
    Generatore g(1);
    Mondo m = Mondo::rombo(g);
    ASSERT_EQ(m.palle.size(), 10u);
    EXPECT_EQ(m.palle[0].numero, 0);
    EXPECT_EQ(m.palle[0].p, Tavolo::puntoTesta());
    // The 1 is fixed at the front and the 9 in the centre, place 5; the other seven fill the
    // remaining places in shuffled order.
    const int attesi[10] = {0, 1, 2, 5, 6, 9, 3, 4, 7, 8};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(m.palle[i].numero, attesi[i]) << i;
    EXPECT_EQ(m.palle[1].p, (V2{0.495, 0}));
    EXPECT_EQ(m.palle[5].p, (V2{0.594333113814075, 0}));
    EXPECT_EQ(m.palle[9].p, (V2{0.6936662276281502, 0}));
    EXPECT_EQ(m.palle[7].p.y, -0.028675);  // rows of 1, 2, 3, 2, 1
    EXPECT_EQ(m.palle[8].p.y, 0.028675);
    EXPECT_EQ(m.indice(8), 9);
    // Seven shuffled numbers take six draws.
    Generatore sei(1);
    for (int i = 0; i < 6; ++i) sei.prossimo();
    EXPECT_EQ(g, sei);
}

TEST(Rombo, nessunaOttoNelNoveIndiceBianca) {
    Generatore g(3);
    Mondo nove = Mondo::rombo(g);
    for (auto& b : nove.palle) EXPECT_LE(b.numero, 9);
    Generatore h(3);
    EXPECT_EQ(Mondo::rastrelliera(h).indice(0), 0);
    Mondo soloNove({Palla(0, {}), Palla(9, {0.3, 0})});
    EXPECT_EQ(soloNove.indice(8), std::nullopt);
}

TEST(Colpisci, velocitaESpin) {
    struct Caso {
        double forza, lato, alto, velocita, latoEff, altoEff;
    };
    // Strength is clamped to 0.05–1.15 and multiplied by 9 m/s, so 2 gives 1.15 · 9 = 10.35. Side
    // is clamped to ±1; height is clamped to ±1 and then halved, so 3 gives 0.5 and −0.6 gives
    // −0.3.
    const Caso casi[] = {
        {1, 0, 0, 9, 0, 0},          {0, 0, 0, 0.05 * 9, 0, 0},       {2, 0, 0, 10.35, 0, 0},
        {1.15, 0, 0, 10.35, 0, 0},   {0.5, 0.4, -0.6, 4.5, 0.4, -0.3}, {1, -7, 3, 9, -1, 0.5},
        {-3, 1, -1, 0.05 * 9, 1, -0.5},
    };
    const double dir = 0.7;
    for (const auto& c : casi) {
        // The cue ball is listed second, so a strike that assumed index 0 would fail.
        Mondo m({Palla(3, {0.2, 0.2}), Palla(0, {-0.5, 0.1})});
        m.tempo = 4;
        m.colpisci(dir, c.forza, c.lato, c.alto);
        const Palla& b = m.palle[1];
        EXPECT_EQ(m.tempo, 0);
        EXPECT_EQ(b.v, (V2{std::cos(dir), std::sin(dir)} * c.velocita)) << c.forza;
        // Rolling without slip needs a spin of v / R. Full follow gives 0.5 · 2.5 = 1.25 times
        // that, and draw the same amount reversed.
        EXPECT_EQ(b.w, (V2{-std::sin(dir), std::cos(dir)} * (c.altoEff * 2.5 * c.velocita / R))) << c.alto;
        // Side −1 at 9 m/s gives 1.25 · 9 / 0.028575, about +394 rad/s.
        EXPECT_EQ(b.wz, c.latoEff * 0.5 * (-2.5) * c.velocita / R) << c.lato;
        EXPECT_EQ(b.p, (V2{-0.5, 0.1}));
        EXPECT_TRUE(m.rumori.empty());
        EXPECT_EQ(m.palle[0], Palla(3, {0.2, 0.2}));
    }
}

TEST(Colpisci, latoPositivoGiraInSensoOrario) {
    Mondo m({Palla(0, {})});
    m.colpisci(0, 1, 0.5, 0);
    EXPECT_LT(m.palle[0].wz, 0);
    m.colpisci(0, 1, 0, 0.5);  // follow: spin along the perpendicular of the travel
    EXPECT_GT(m.palle[0].w.y, 0);
    // For direction 0 this component is −0, which compares equal to 0.
    EXPECT_EQ(m.palle[0].w.x, 0);
}

TEST(Colpisci, rumoreDellaSteccaEPallaInBuca) {
    Mondo m({Palla(0, {0.3, 0.1})});
    m.palle[0].inBuca = true;
    m.registraRumori = true;
    m.colpisci(0, 2, 0, 0);
    ASSERT_EQ(m.rumori.size(), 1u);
    // The force is the speed over 9, so it can exceed 1, here 1.15. The recorded point is the
    // origin, not the ball's position.
    EXPECT_EQ(m.rumori[0], (Rumore{TipoRumore::stecca, 10.35 / 9, {0, 0}}));
    EXPECT_TRUE(m.palle[0].inBuca);  // the flag is not touched
    EXPECT_EQ(m.palle[0].v, (V2{10.35, 0}));
}

TEST(Colpisci, senzaBiancaNonCambiaNulla) {
    Mondo m({Palla(3, {0.2, 0.2})});
    m.tempo = 2.5;
    m.registraRumori = true;
    // The whole world is compared: with no cue ball, even the clock keeps its 2.5 and no noise is
    // added although recording is on.
    Mondo prima = m;
    m.colpisci(1, 1, 1, 1);
    EXPECT_EQ(m, prima);
}

}  // namespace
