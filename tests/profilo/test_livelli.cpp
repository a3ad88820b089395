// Experience curve, player level, career openness and the reward of a career match.
#include <gtest/gtest.h>

#include "Aiuto.h"

using aiuto::conEsperienza;

// The expected thresholds fit 12 × (l − 1) × (l + 4): level 2 starts at 12 × 1 × 6 = 72 and level
// 10 at 12 × 9 × 14 = 1512. Levels below 1 give 0.
TEST(Livelli, CurvaDellEsperienza) {
    const int64_t attesi[]{0, 72, 168, 288, 432, 600, 792, 1008, 1248, 1512};
    for (int l = 1; l <= 10; ++l) EXPECT_EQ(Profilo::esperienzaPerLivello(l), attesi[l - 1]) << l;
    EXPECT_EQ(Profilo::esperienzaPerLivello(20), 5472);
    EXPECT_EQ(Profilo::esperienzaPerLivello(50), 31752);
    EXPECT_EQ(Profilo::esperienzaPerLivello(0), 0);
    EXPECT_EQ(Profilo::esperienzaPerLivello(INT64_MIN), 0);
    EXPECT_EQ(Profilo::esperienzaPerLivello(INT64_MAX), INT64_MAX);
    EXPECT_EQ(Profilo::esperienzaPerLivello(876'706'526), 9'223'372'024'333'299'000);
    // The previous level is the last whose threshold fits in int64. From here on the result stays
    // at INT64_MAX instead of overflowing.
    EXPECT_EQ(Profilo::esperienzaPerLivello(876'706'527), INT64_MAX);
}

TEST(Livelli, LivelloEProgresso) {
    struct Caso {
        int64_t esperienza;
        int64_t livello;
    } casi[]{{0, 1}, {71, 1}, {72, 2}, {167, 2}, {168, 3}, {1000, 7}, {5000, 19}, {31752, 50}, {-10, 1}, {INT64_MIN, 1}};
    for (auto c : casi) EXPECT_EQ(conEsperienza(c.esperienza).livelloGiocatore(), c.livello) << c.esperienza;

    // Around every threshold of a long stretch of the curve, and at the very top.
    for (int64_t l = 2; l < 3000; l += 37) {
        // A threshold belongs to the level it opens: one point less still gives l - 1, the exact
        // value gives l.
        const int64_t e = Profilo::esperienzaPerLivello(l);
        EXPECT_EQ(conEsperienza(e - 1).livelloGiocatore(), l - 1);
        EXPECT_EQ(conEsperienza(e).livelloGiocatore(), l);
    }
    const Profilo massimo = conEsperienza(INT64_MAX);
    const int64_t l = massimo.livelloGiocatore();
    EXPECT_LE(Profilo::esperienzaPerLivello(l), INT64_MAX);
    // The threshold of the following level is capped at INT64_MAX, which equals this experience.
    // The level lookup must not take that capped value as reached, or it would answer one level
    // too high.
    EXPECT_EQ(l, 876'706'526);
    EXPECT_GE(massimo.progressoLivello(), 0.0);
    EXPECT_LT(massimo.progressoLivello(), 1.0);

    EXPECT_EQ(Profilo().progressoLivello(), 0.0);
    // Level 2 runs from 72 to 168, so 120 lies 48 points into a stretch of 96, which is one half.
    EXPECT_DOUBLE_EQ(conEsperienza(120).progressoLivello(), 48.0 / 96.0);
    EXPECT_LT(conEsperienza(-10).progressoLivello(), 0.0);
    // Negative experience stays at level 1 but its progress is not clamped: -10 is measured
    // against the 72 points of the first level, so a caller can receive a value below zero.
    EXPECT_DOUBLE_EQ(conEsperienza(-10).progressoLivello(), -10.0 / 72.0);
}

TEST(Livelli, CarrieraApertaEStelle) {
    Profilo p;
    EXPECT_EQ(p.livelloSbloccato(), 0);
    EXPECT_FALSE(p.sbloccato(1));
    EXPECT_TRUE(p.sbloccato(0));
    EXPECT_EQ(p.stelleTotali(), 0);
    p.stelle[0] = 2;
    p.stelle[1] = 1;
    // Levels count from 0, so stars on levels 0 and 1 open level 2.
    EXPECT_EQ(p.livelloSbloccato(), 2);
    p.stelle.assign(50, 3);
    // With all fifty levels won the answer stays at 49, the last index, so it can still be used to
    // index the star list.
    EXPECT_EQ(p.livelloSbloccato(), 49);
    EXPECT_FALSE(p.sbloccato(50));
    EXPECT_EQ(p.stelleTotali(), 150);
}

// The stake for 5 is 50 coins: 49 are refused and left untouched, while exactly 50 are taken down
// to 0. The stake for 0 is free, so it succeeds with an empty purse, and paying does not alter the
// earned coins.
TEST(Livelli, PostaPagataSoloConMoneteBastanti) {
    Profilo p;
    p.monete = 49;
    EXPECT_FALSE(p.pagaPosta(5));
    EXPECT_EQ(p.monete, 49);
    p.monete = 50;
    EXPECT_TRUE(p.pagaPosta(5));
    EXPECT_EQ(p.monete, 0);
    EXPECT_TRUE(p.pagaPosta(0));
    EXPECT_EQ(p.statistiche.moneteGuadagnate, 0);
}

TEST(FineCarriera, PrimaVittoriaSenzaFalli) {
    Profilo p;
    const auto r = p.fineCarriera(0, true, 0, 10);
    // Sixty coins lift the starting 300 to 360. The 70 experience points stop two short of the 72
    // needed for level 2, so no level-up is reported.
    EXPECT_EQ(r, (Profilo::Resoconto{true, 3, 60, 70, TipoScrigno::argento, false, false, 0, 0, 1, std::nullopt}));
    EXPECT_EQ(p.monete, 360);
    EXPECT_EQ(p.esperienza, 70);
    EXPECT_EQ(p.stelle[0], 3);
    EXPECT_EQ(p.vinte, 1);
    EXPECT_EQ(p.statistiche.moneteGuadagnate, 60);
}

TEST(FineCarriera, LivelloFinaleDellaPrimaSalaConSerie) {
    Profilo p;
    p.stelle[0] = p.stelle[1] = p.stelle[2] = p.stelle[3] = 1;
    p.vittorieDiFila = 4;
    p.esperienza = 1000;
    const auto r = p.fineCarriera(4, true, 2, 20);
    EXPECT_EQ(r.stelle, 1);
    EXPECT_EQ(r.monete, 90);
    // The streak bonus is 36 on 90 coins, four tenths for the four wins before this match. The
    // reported streak already includes this win and is therefore 5.
    EXPECT_EQ(r.bonusSerie, 36);
    EXPECT_EQ(r.bonusStecca, 0);
    EXPECT_EQ(r.scrigno, TipoScrigno::oro);
    EXPECT_FALSE(r.steccaVinta);
    EXPECT_TRUE(r.nuovaSala);
    EXPECT_EQ(r.fila, 5);
    EXPECT_EQ(r.esperienza, 24 + 40 + 10);
    // Opening a new room does not by itself give a cloth.
    EXPECT_EQ(p.panni, std::vector<int64_t>{0});
    EXPECT_EQ(p.monete, 300 + 126);
}

TEST(FineCarriera, BonusDellaSteccaESteccaDellaSala) {
    Profilo p;
    p.steccaScelta = "leggenda";
    p.vittorieDiFila = 3;
    const auto r = p.fineCarriera(12, true, 2, 20);
    EXPECT_EQ(r.stelle, 1);
    EXPECT_EQ(r.monete, 280);
    EXPECT_EQ(r.bonusSerie, 84);
    EXPECT_EQ(r.bonusStecca, 28);
    EXPECT_EQ(r.esperienza, 122);
    EXPECT_EQ(r.scrigno, TipoScrigno::argento);
    // The three amounts are credited together: 280 + 84 + 28 = 392. The streak and cue bonuses are
    // both worked out on the base 280, as three tenths and one tenth, not on each other.
    EXPECT_EQ(p.monete, 300 + 392);
    EXPECT_EQ(p.statistiche.moneteGuadagnate, 392);

    Profilo q;
    auto v = q.fineCarriera(9, true, 1, 30);
    EXPECT_EQ(v.steccaVinta, "porto");
    EXPECT_EQ(v.monete, 225);
    EXPECT_EQ(q.stecche.back(), "porto");
    EXPECT_EQ(q.panni, (std::vector<int64_t>{0, 1}));
    // Winning the same level again pays no second cue and adds no second copy of the cloth.
    EXPECT_FALSE(q.fineCarriera(9, true, 1, 30).steccaVinta);
    EXPECT_EQ(q.panni, (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(q.stelle[9], 1);
    // Stars never go down.
    q.stelle[9] = 3;
    q.fineCarriera(9, true, 1, 30);
    EXPECT_EQ(q.stelle[9], 3);
}

TEST(FineCarriera, SconfittaESalitaDiLivello) {
    Profilo p;
    p.vittorieDiFila = 6;
    const auto r = p.fineCarriera(12, false, 0, 0);
    // A lost match still gives 22 experience points, but no coins, stars or chest, and the streak
    // of 6 falls to 0.
    EXPECT_EQ(r, (Profilo::Resoconto{false, 0, 0, 22, std::nullopt, false, false, 0, 0, 0, std::nullopt}));
    EXPECT_EQ(p.perse, 1);
    EXPECT_EQ(p.vittorieDiFila, 0);
    EXPECT_EQ(p.monete, 300);

    // Sixty points leave 12 to go before level 2, so even a short win crosses the threshold.
    Profilo q = conEsperienza(60);
    EXPECT_TRUE(q.fineCarriera(0, true, 0, 5).livelloSalito);
}

// A level outside 0..49 must leave the profile as it was and return an empty report, in which
// vinta is false even when the caller passed true.
TEST(FineCarriera, LivelloInesistenteNonCambiaNulla) {
    for (int64_t l : std::vector<int64_t>{-1, 50, 57, INT64_MAX, INT64_MIN}) {
        for (bool vinta : {true, false}) {
            Profilo p;
            const auto r = p.fineCarriera(l, vinta, 0, 1);
            EXPECT_EQ(p, Profilo()) << l;
            EXPECT_EQ(r, Profilo::Resoconto{}) << l;
            EXPECT_FALSE(r.vinta);
        }
    }
}

// A damaged save can hold a negative streak. The bonus stops at 0 instead of turning negative, so
// the full 60 coins arrive.
TEST(FineCarriera, SerieLettaNegativaNonToglieMonete) {
    Profilo p;
    p.vittorieDiFila = -10;
    const auto r = p.fineCarriera(0, true, 0, 5);
    EXPECT_EQ(r.bonusSerie, 0);
    EXPECT_EQ(p.monete, 360);
}
