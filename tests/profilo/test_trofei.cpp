// Trophy grades and claims, and the prize road.
#include <gtest/gtest.h>

#include <limits>

#include "Aiuto.h"

namespace {
// Throws on an unknown id so that a misspelt name stops the test at once. The reference points
// into the list given by Trofeo::tutti(), which has to outlive it.
const Trofeo& trofeo(std::string_view id) {
    for (const auto& t : Trofeo::tutti())
        if (t.id == id) return t;
    throw std::runtime_error("trofeo assente");
}
}  // namespace

TEST(Trofei, CatalogoEValoriMisurati) {
    ASSERT_EQ(Trofeo::tutti().size(), 12u);
    EXPECT_EQ(Trofeo::tutti()[9].nome, "Riccone");
    EXPECT_EQ(Trofeo::tutti()[9].soglie, (std::array<int64_t, 3>{5000, 50000, 500000}));
    EXPECT_EQ(Trofeo::nomiGrado()[2], "Oro");

    Profilo p;
    EXPECT_EQ(p.valore(trofeo("stecche")), 1);  // the starting cue counts
    // Eight different numbers, so a trophy reading the wrong counter gives a visibly wrong value.
    // No trophy in the table reads the fifth one, 15.
    p.statistiche = {11, 12, 13, 14, 15, 16, 17, 18};
    p.vinte = 21;
    // Levels come five to a hall, so indices 4 and 9 are the fifth levels of the first two halls.
    // That makes 3 + 2 + 3 = 8 stars, two levels with the full three stars, and two conquered
    // halls.
    p.stelle[0] = 3;
    p.stelle[4] = 2;
    p.stelle[9] = 3;
    struct Caso {
        const char* id;
        int64_t valore;
    } casi[]{{"palle", 11},     {"vittorie", 21}, {"stelle", 8},   {"perfetti", 2},  {"sale", 2},    {"stecche", 1},
             {"doppiette", 12}, {"serie", 13},    {"spaccate", 14}, {"monete", 16}, {"scrigni", 17}, {"ruote", 18}};
    for (auto c : casi) EXPECT_EQ(p.valore(trofeo(c.id)), c.valore) << c.id;
    // An id outside the catalogue measures 0, so it can never reach a grade.
    EXPECT_EQ(p.valore(Trofeo{"altro", "", "", {1, 2, 3}}), 0);
    // A hall is conquered once its fifth level has any star, whatever the others hold.
    Profilo q;
    // Index 49 is the fifth level of the tenth hall; one star there is enough, with the other four
    // levels empty.
    q.stelle[49] = 1;
    EXPECT_EQ(q.saleConquistate(), 1);
}

TEST(Trofei, UnGradoPerOgniRitiro) {
    Profilo p;
    // 260 is enough for the second grade, with nothing claimed yet, so two prizes are waiting.
    p.statistiche.palle = 260;
    const Trofeo& palle = trofeo("palle");
    EXPECT_EQ(p.grado(palle), 2);
    EXPECT_EQ(p.gradoRitirato(palle), 0);
    // The count is of trophies with something to claim, not of grades: it stays at 1 after the
    // first claim and drops to 0 after the second.
    EXPECT_EQ(p.trofeiDaRitirare(), 1);
    EXPECT_EQ(p.ritiraTrofeo("palle"), Premio::monete(200));
    EXPECT_EQ(p.monete, 500);
    EXPECT_EQ(p.gradoRitirato(palle), 1);
    EXPECT_EQ(p.trofeiDaRitirare(), 1);
    // Each claim pays the lowest grade not yet taken, 200 coins first and then 3 diamonds, so no
    // grade is skipped when several are reached together.
    EXPECT_EQ(p.ritiraTrofeo("palle"), Premio::diamanti(3));
    EXPECT_EQ(p.diamanti, 3);
    EXPECT_EQ(p.trofeiDaRitirare(), 0);
    const Profilo prima = p;
    EXPECT_EQ(p.ritiraTrofeo("palle"), std::nullopt);
    EXPECT_EQ(p.ritiraTrofeo("inventato"), std::nullopt);
    EXPECT_EQ(p, prima);

    Profilo q;
    q.statistiche.ruote = 50;
    q.ritiraTrofeo("ruote");
    q.ritiraTrofeo("ruote");
    // Taken after the first two claims, so the comparison below concerns the gold grade alone.
    const Profilo primaDellOro = q;
    EXPECT_EQ(q.ritiraTrofeo("ruote"), Premio::scrigno(TipoScrigno::oro));
    EXPECT_EQ(q.gradoRitirato(trofeo("ruote")), 3);
    EXPECT_EQ(q.monete, primaDellOro.monete);  // the chest is opened by the caller
    EXPECT_EQ(q.ritiraTrofeo("ruote"), std::nullopt);

    // A stored grade below 0 counts as nothing claimed.
    Profilo r;
    r.statistiche.palle = 60;
    r.trofeiRitirati["palle"] = -4;
    EXPECT_EQ(r.ritiraTrofeo("palle"), Premio::monete(200));
    // The claim starts from 0 and stores 1. Adding one to the stored -4 would give -3 and let the
    // same prize be claimed again.
    EXPECT_EQ(r.trofeiRitirati["palle"], 1);
}

TEST(Strada, PremiDeiLivelli) {
    using S = TipoScrigno;
    // Coin levels pay 100 per level at 2 and 150 per level from 8 on, as in 13 * 150 = 1950.
    // Levels above 40 give a gold chest, even 45, although multiples of five such as 25 and 40
    // give diamonds.
    struct Caso {
        int64_t livello;
        Premio premio;
    } casi[]{
        {2, Premio::monete(200)},        {3, Premio::stecca("apprendista")}, {4, Premio::scrigno(S::legno)},
        {5, Premio::diamanti(5)},        {6, Premio::scrigno(S::argento)},   {8, Premio::monete(1200)},
        {10, Premio::diamanti(5)},       {12, Premio::stecca("veterano")},   {13, Premio::monete(1950)},
        {14, Premio::scrigno(S::argento)}, {15, Premio::diamanti(8)},        {16, Premio::scrigno(S::oro)},
        {20, Premio::diamanti(8)},       {22, Premio::stecca("asso")},       {24, Premio::scrigno(S::argento)},
        {25, Premio::diamanti(12)},      {29, Premio::scrigno(S::oro)},      {31, Premio::scrigno(S::oro)},
        {33, Premio::monete(4950)},      {35, Premio::stecca("corona")},     {38, Premio::monete(5700)},
        {40, Premio::diamanti(20)},      {41, Premio::scrigno(S::oro)},      {45, Premio::scrigno(S::oro)},
    };
    for (const auto& c : casi) EXPECT_EQ(Strada::premio(c.livello), c.premio) << c.livello;
    EXPECT_EQ(Strada::ultimoLivello, 40);
}

TEST(Strada, LivelliDaRitirareERitiri) {
    EXPECT_TRUE(Profilo().premiStradaDaRitirare().empty());
    // 72 experience points are enough for level 2 but not for level 3.
    Profilo due = aiuto::conEsperienza(72);
    EXPECT_EQ(due.premiStradaDaRitirare(), std::vector<int64_t>{2});

    Profilo p = aiuto::conEsperienza(Profilo::esperienzaPerLivello(45));
    const auto livelli = p.premiStradaDaRitirare();
    // Level 1 has no prize, so levels 2 to 45 make 44 entries, and the list goes on past level 40.
    ASSERT_EQ(livelli.size(), 44u);
    EXPECT_EQ(livelli.front(), 2);
    EXPECT_EQ(livelli.back(), 45);

    EXPECT_EQ(p.ritiraStrada(7), Premio::monete(700));
    EXPECT_EQ(p.monete, 1000);
    const Profilo prima = p;
    // Level 7 is already claimed, 1 and below have no prize, and 46 is above the player's level.
    // Each is refused without any change.
    for (int64_t l : {7, 1, 0, -3, 46}) EXPECT_EQ(p.ritiraStrada(l), std::nullopt) << l;
    EXPECT_EQ(p, prima);
    // Levels may be claimed in any order. The chest is only reported, so the balance stays at
    // 1000.
    EXPECT_EQ(p.ritiraStrada(44), Premio::scrigno(TipoScrigno::oro));
    EXPECT_EQ(p.premiRitirati, (std::vector<int64_t>{7, 44}));
    EXPECT_EQ(p.premiStradaDaRitirare().size(), 42u);

    // A road cue already owned is paid as a duplicate.
    p.stecche.push_back("apprendista");
    EXPECT_EQ(p.ritiraStrada(3), Premio::stecca("apprendista"));
    // The returned prize is still the cue, so a caller cannot tell from it that 100 coins were
    // paid instead.
    EXPECT_EQ(p.monete, 1000 + 100);
}

TEST(Strada, EsperienzaAssurdaNonEsaurisceLaMemoria) {
    // A saved profile with the largest experience reaches a level near a billion.
    Profilo p = aiuto::conEsperienza(std::numeric_limits<int64_t>::max());
    p.premiRitirati = {2, 4};
    const auto livelli = p.premiStradaDaRitirare();
    // The list is cut at a fixed length, and claimed levels do not use up places: with 2 and 4
    // gone it starts 3, 5 and is still full.
    ASSERT_EQ(livelli.size(), Profilo::massimoStradaDaRitirare);
    EXPECT_EQ(livelli[0], 3);
    EXPECT_EQ(livelli[1], 5);
    // The limit applies to the list alone. The highest level reached can be claimed directly,
    // since the claim is checked against the player's level.
    EXPECT_EQ(p.ritiraStrada(p.livelloGiocatore()), Premio::scrigno(TipoScrigno::oro));
}
