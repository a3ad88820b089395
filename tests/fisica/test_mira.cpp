// The aim guide's prediction: first ball on the path, cushion reflection, the
// directions after contact and the pocket the hit ball is headed into.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Mira.h"
#include "aiuto.h"

namespace {

using Costanti::R;

void vicini(V2 a, V2 b, double tolleranza = 1e-12) {
    EXPECT_NEAR(a.x, b.x, tolleranza);
    EXPECT_NEAR(a.y, b.y, tolleranza);
}

TEST(Mira, dallaTestaSullaPrimaPalla) {
    Generatore g(1);
    Mondo m = Mondo::rastrelliera(g);
    Previsione p = Mira::prevedi(m, Tavolo::puntoTesta(), 0);
    EXPECT_EQ(p.palla, 1);
    vicini(p.contatto, {0.495 - 0.05715, 0}, 1e-15);
    EXPECT_EQ(p.direzionePalla, (V2{1, 0}));
    EXPECT_EQ(p.direzioneBianca, (V2{0, 0}));
    EXPECT_EQ(p.buca, std::nullopt);
}

TEST(Mira, palleDietroInBucaOBiancaNonContano) {
    Palla inBuca(4, {0.2, 0});
    inBuca.inBuca = true;
    Mondo m({Palla(0, {0, 0}), Palla(0, {0.3, 0}), inBuca, Palla(5, {-0.1, 0})});
    Previsione p = Mira::prevedi(m, {0, 0}, 0);
    EXPECT_EQ(p.palla, std::nullopt);
    vicini(p.contatto, {Tavolo::mx() - R, 0});
    EXPECT_EQ(p.direzionePalla, (V2{0, 0}));
    EXPECT_EQ(p.buca, std::nullopt);
    vicini(p.direzioneBianca, {-1, 0});
}

TEST(Mira, versoLaSpondaLunga) {
    const V2 o{0.2, -0.1};
    Previsione p = Mira::prevedi(Mondo({Palla(0, o)}), o, std::numbers::pi / 2);
    EXPECT_EQ(p.palla, std::nullopt);
    vicini(p.contatto, {o.x, Tavolo::my() - R});
    vicini(p.direzioneBianca, {0, -1});
    EXPECT_EQ(p.direzionePalla, (V2{0, 0}));
}

TEST(Mira, nellAngoloTornaIndietro) {
    // Square into the corner of the box the cue ball's centre can reach: both limits at
    // once, and the cue ball comes straight back.
    const double X = Tavolo::mx() - R, Y = Tavolo::my() - R;
    const V2 o{X - 0.3, Y - 0.3};
    const double a = std::numbers::pi / 4;
    Previsione p = Mira::prevedi(Mondo(), o, a);
    vicini(p.contatto, {X, Y}, 1e-9);
    vicini(p.direzioneBianca, -V2::dir(a), 1e-9);
}

TEST(Mira, rimbalzoObliquo) {
    // Along (1, 1)/√2 from the centre line: the long cushion comes first and mirrors y.
    const V2 o{0, 0};
    Previsione p = Mira::prevedi(Mondo(), o, std::numbers::pi / 4);
    const double Y = Tavolo::my() - R;
    vicini(p.contatto, {Y, Y});
    vicini(p.direzioneBianca, V2{1, -1}.norm());
}

TEST(Mira, aParitaDiDistanzaVinceLaPrima) {
    Mondo m({Palla(7, {0.3, 0.01}), Palla(3, {0.3, -0.01})});
    EXPECT_EQ(Mira::prevedi(m, {0, 0}, 0).palla, 7);
    std::swap(m.palle[0], m.palle[1]);
    EXPECT_EQ(Mira::prevedi(m, {0, 0}, 0).palla, 3);
}

TEST(Mira, tagliDirezioniDopoIlContatto) {
    // A half-ball cut: the object ball leaves along the line of centres, the cue ball
    // along the tangent, at right angles.
    Mondo m({Palla(0, {-0.3, 0}), Palla(2, {0, R})});
    Previsione p = Mira::prevedi(m, {-0.3, 0}, 0);
    EXPECT_EQ(p.palla, 2);
    vicini(p.contatto, {-std::sqrt(3.0) * R, 0});
    vicini(p.direzionePalla, V2{std::sqrt(3.0), 1}.norm());
    vicini(p.direzioneBianca, V2{1, -std::sqrt(3.0)}.norm());
    EXPECT_NEAR(p.direzionePalla.dot(p.direzioneBianca), 0, 1e-12);
}

// The object ball at c driven straight along the angle `angolo` by a cue ball behind it.
Previsione spinta(V2 c, double angolo) {
    V2 e = V2::dir(angolo);
    V2 o = c - e * 0.15;
    return Mira::prevedi(Mondo({Palla(0, o), Palla(9, c)}), o, angolo);
}

// The angle that sends the ball from c `laterale` metres to the side of pocket k's
// aim point (positive: to the left of the line to it).
double angoloConScarto(V2 c, int k, double laterale) {
    V2 a = Tavolo::buche()[k].mira - c;
    return a.angolo() + std::asin(laterale / a.len());
}

TEST(Mira, bucaDellAngoloConTolleranza) {
    const V2 c{-0.3, 0};
    for (double scarto : {0.0, 0.03, -0.03, 0.049}) {
        Previsione p = spinta(c, angoloConScarto(c, 2, scarto));
        EXPECT_EQ(p.palla, 9);
        EXPECT_EQ(p.buca, 2) << scarto;
    }
    for (double scarto : {0.051, -0.051, 0.2})
        EXPECT_EQ(spinta(c, angoloConScarto(c, 2, scarto)).buca, std::nullopt) << scarto;
}

TEST(Mira, bucaCentraleSoloEntro45mm) {
    const V2 c{-0.3, 0.1};
    EXPECT_EQ(spinta(c, angoloConScarto(c, 1, 0.044)).buca, 1);
    EXPECT_EQ(spinta(c, angoloConScarto(c, 1, -0.044)).buca, 1);
    EXPECT_EQ(spinta(c, angoloConScarto(c, 1, 0.047)).buca, std::nullopt);
    // The same miss still counts for a corner pocket.
    const V2 d{-0.3, 0};
    EXPECT_EQ(spinta(d, angoloConScarto(d, 2, 0.047)).buca, 2);
}

TEST(Mira, bucaLontanaConCosenoBasso) {
    // Close to the pocket a few centimetres are a wide angle: the cosine rules it out.
    const V2 c = Tavolo::buche()[2].mira - V2{0.06, 0.02};
    EXPECT_EQ(spinta(c, angoloConScarto(c, 2, 0.0)).buca, 2);
    EXPECT_EQ(spinta(c, angoloConScarto(c, 2, 0.025)).buca, std::nullopt);
}

TEST(Mira, vinceIlCosenoPiuAlto) {
    // Pockets 4 and 5 lie almost in line from near corner 3: both qualify, the one the
    // ball heads more squarely into wins, even with the larger lateral miss.
    const V2 c{-0.75, -0.44};
    const double a4 = (Tavolo::buche()[4].mira - c).angolo();
    const double a5 = (Tavolo::buche()[5].mira - c).angolo();
    const double angolo = a5 + 0.34 * (a4 - a5);
    auto scarto = [&](int k) {
        V2 a = Tavolo::buche()[k].mira - c;
        V2 e = V2::dir(angolo);
        return std::fabs(a.x * e.y - a.y * e.x);
    };
    ASSERT_LT(scarto(4), 0.045);
    ASSERT_LT(scarto(5), 0.05);
    ASSERT_LT(scarto(4), scarto(5));
    EXPECT_EQ(spinta(c, angolo).buca, 5);
    EXPECT_EQ(spinta(c, a5 + 0.9 * (a4 - a5)).buca, 4);
}

}  // namespace
