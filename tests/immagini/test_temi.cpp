/*
 * Pins the table of themes, whose positions matter because numero finds a theme by its index:
 * names, some colours, the single azzurro flag and the wood tones.
 */
#include <gtest/gtest.h>

#include "Tema.h"

TEST(Temi, dieciNellOrdineFisso) {
    const auto& t = Tema::tutti();
    ASSERT_EQ(t.size(), 10u);
    const char* nomi[] = {"Azzurro classico", "Blu porto", "Rosso corso", "Riviera", "Accademia",
                          "Regionale", "Tricolore", "Europa", "Masters", "Leggenda"};
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(t[i].nome, nomi[i]);
    EXPECT_EQ(t[0].panno, (Terna{0.02, 0.42, 0.64}));
    EXPECT_EQ(t[9].metallo, (Terna{0.95, 0.8, 0.4}));
}

TEST(Temi, soloIlPrimoEAzzurro) {
    for (size_t i = 0; i < Tema::tutti().size(); ++i) EXPECT_EQ(Tema::tutti()[i].azzurro, i == 0) << i;
}

TEST(Temi, sommaDelLegnoSceglieNoceOCiliegio) {
    // Below 0.45 the rails take the walnut pictures.
    const bool noce[] = {false, false, true, false, true, true, false, false, true, true};
    for (size_t i = 0; i < 10; ++i) {
        const auto& l = Tema::tutti()[i].legno;
        // The three wood components are added and compared strictly, so a sum of exactly 0.45 is
        // not walnut.
        EXPECT_EQ(l[0] + l[1] + l[2] < 0.45, noce[i]) << i;
    }
}

TEST(Temi, indiceFuoriCampoDaIlPrimo) {
    // Indices count from 0, so 10 is already one past the end.
    for (long long i : {-1LL, 10LL, 1000000LL}) EXPECT_EQ(Tema::numero(i).nome, "Azzurro classico");
    EXPECT_EQ(Tema::numero(8).nome, "Masters");
}
