// Time attack's clock and score, and the match counters.
#include <gtest/gtest.h>

#include "Corsa.h"

namespace {

TEST(Corsa, nuovaPartita) {
    Corsa c;
    EXPECT_EQ(c.tempo, 90);
    EXPECT_EQ(Corsa::tempoIniziale, 90);
    EXPECT_EQ(Corsa::penaleBianca, 10);
    EXPECT_EQ(c.punti, 0);
    EXPECT_EQ(c.palle, 0);
    EXPECT_EQ(c.serie, 0);
    EXPECT_EQ(c.tavoli, 0);
    EXPECT_EQ(c.moltiplicatore(), 1);
    EXPECT_EQ(c.secondiPerPalla(), 8);
    EXPECT_FALSE(c.finita());
}

// A shot pays 10 × balls × the multiplier held before it, and the multiplier then rises by one up
// to 5. So the fifth shot and those after it pay 50, while the value read after shot i is already
// the next one's.
TEST(Corsa, serieEMoltiplicatore) {
    Corsa c;
    const int64_t attesi[] = {10, 20, 30, 40, 50, 50, 50};
    int64_t totale = 0;
    for (int i = 0; i < 7; ++i) {
        Corsa::Esito e = c.colpo(1, false);
        totale += attesi[i];
        EXPECT_EQ(e, (Corsa::Esito{attesi[i], 8, false})) << i;
        EXPECT_EQ(c.punti, totale);
        EXPECT_EQ(c.moltiplicatore(), std::min(i + 2, 5));
    }
    EXPECT_EQ(c.serie, 7);
    EXPECT_EQ(c.palle, 7);
    // The clock may grow past its starting value: 90 + 56 = 146.
    EXPECT_EQ(c.tempo, 90 + 7 * 8);
    // Two balls on the fourth shot of a streak: 10 × 2 × 4.
    Corsa d;
    d.colpo(1, false);
    d.colpo(1, false);
    d.colpo(1, false);
    EXPECT_EQ(d.colpo(2, false), (Corsa::Esito{80, 16, false}));
}

TEST(Corsa, biancaInBucaEColpoVuoto) {
    Corsa c;
    c.colpo(1, false);
    c.colpo(1, false);
    // Potting the cue ball drops the streak before scoring: two balls pay 10 × 2 × 1 = 20, not the
    // 60 a multiplier of 3 would give. They still count in palle but earn no seconds, only the
    // penalty.
    EXPECT_EQ(c.colpo(2, true), (Corsa::Esito{20, -10, true}));
    EXPECT_EQ(c.serie, 0);
    EXPECT_EQ(c.palle, 4);
    EXPECT_EQ(c.tempo, 90 + 16 - 10);
    EXPECT_EQ(c.moltiplicatore(), 1);

    c.colpo(1, false);
    // A shot that pots nothing ends the streak without touching the clock.
    EXPECT_EQ(c.colpo(0, false), (Corsa::Esito{0, 0, false}));
    EXPECT_EQ(c.serie, 0);
    EXPECT_EQ(c.tempo, 90 + 16 - 10 + 8);
    EXPECT_EQ(c.colpo(0, true), (Corsa::Esito{0, -10, true}));
    EXPECT_EQ(c.tempo, 90 + 16 - 10 + 8 - 10);
    EXPECT_EQ(c.punti, 10 + 20 + 20 + 10);
}

TEST(Corsa, secondiPerPallaConITavoli) {
    struct Caso {
        int64_t tavoli;
        double secondi;
    };
    // Each cleared table takes one second off the reward, down to a floor of 2: five tables give 8
    // - 5 = 3, so three balls earn 9.
    for (auto [tavoli, secondi] : {Caso{0, 8}, Caso{1, 7}, Caso{5, 3}, Caso{6, 2}, Caso{7, 2}, Caso{40, 2}}) {
        Corsa c;
        c.tavoli = tavoli;
        EXPECT_EQ(c.secondiPerPalla(), secondi) << tavoli;
        EXPECT_EQ(c.colpo(3, false).secondi, 3 * secondi) << tavoli;
    }
}

TEST(Corsa, ilTempoNonScendeSottoZero) {
    Corsa c;
    c.tempo = 5;
    // The result reports the full penalty even though only 5 seconds were left to take.
    EXPECT_EQ(c.colpo(0, true).secondi, -10);
    EXPECT_EQ(c.tempo, 0);
    EXPECT_TRUE(c.finita());

    Corsa d;
    d.tempo = 0.3;
    d.scorre(0.5);
    EXPECT_EQ(d.tempo, 0);
    EXPECT_TRUE(d.finita());
    Corsa e;
    e.scorre(0.25);
    // Exact comparison works because 0.25 and 89.75 have exact binary forms.
    EXPECT_EQ(e.tempo, 89.75);
    EXPECT_FALSE(e.finita());
}

TEST(Conteggi, partonoDaZero) {
    Conteggi c;
    EXPECT_EQ(c, (Conteggi{0, 0, 0, 0, 0, 0}));
    Conteggi d;
    d.doppiette = 1;
    EXPECT_NE(c, d);
}

}  // namespace
