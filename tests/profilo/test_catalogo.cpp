// The static catalogues: career, cues, packs, prices, departments, faces and titles.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Carriera.h"
#include "Negozio.h"
#include "Premio.h"

// Pins chosen rows of the static catalogues and the rules for looking things up in them. Career
// levels map to halls and opponents, while cues, faces and titles are found by id or level, with a
// fallback instead of an error where the lookup returns a reference. Prizes draw their wording
// from the same catalogues, so a renamed cue or face also changes the descriptions checked last.
// No test keeps state for another, so they can run in any order.
TEST(Carriera, SaleAvversariEIndiciOltreLaFine) {
    EXPECT_EQ(Carriera::totaleLivelli, 50);
    EXPECT_EQ(Carriera::sale().size(), 10u);
    EXPECT_EQ(Carriera::sala(0).nome, "Bar dello Sport");
    EXPECT_EQ(Carriera::sala(49).nome, "Leggenda");
    // Halls are clamped at both ends: 57 gives the last one and -3 the first. Inside the range, 50
    // levels over 10 halls make five each, so level 37 lands in hall 37 / 5 = 7, the tema expected
    // below.
    EXPECT_EQ(Carriera::sala(57).nome, "Leggenda");
    EXPECT_EQ(Carriera::sala(-3).nome, "Bar dello Sport");
    EXPECT_EQ(Carriera::sala(37).posta, 1800);
    EXPECT_EQ(Carriera::sala(37).premio, 4400);
    EXPECT_EQ(Carriera::sala(37).tema, 7);
    EXPECT_EQ(Carriera::avversario(0), "Tonino");
    EXPECT_EQ(Carriera::avversario(4), "Il Barista");
    EXPECT_EQ(Carriera::avversario(49), "La Leggenda");
    // Opponents do not follow the hall's clamping: 57 gives a different name from 49, the last
    // level.
    EXPECT_EQ(Carriera::avversario(57), "Zero Errori");
    EXPECT_EQ(Carriera::avversario(36), "Amélie");
}

TEST(Carriera, BravuraSaleConIlLivello) {
    struct Caso {
        int64_t livello;
        // Skill is not monotonic. It falls from 0.1894 at level 4 to 0.1722 at level 5, and again
        // from 44 to 45, where a new group of five levels starts.
        double bravura;
    } casi[]{{0, 0.04}, {4, 0.1894}, {5, 0.1722}, {24, 0.5815}, {44, 0.9196}, {45, 0.8958}, {48, 0.9440}, {49, 1.0}};
    // The expected values are rounded to four decimals, so the tolerance is half a unit of the
    // last one.
    for (auto c : casi) EXPECT_NEAR(Carriera::bravura(c.livello), c.bravura, 5e-5) << c.livello;
    EXPECT_EQ(Carriera::bravura(0), 0.04);
    EXPECT_EQ(Carriera::bravura(49), 1.0);
}

TEST(Negozio, StecchePerIdEPerSala) {
    ASSERT_EQ(Negozio::stecche().size(), 29u);
    EXPECT_EQ(Negozio::stecche()[3].id, "corallo");
    EXPECT_EQ(Negozio::stecche().back().id, "corona");
    EXPECT_EQ(Negozio::stecca("").id, "bar");
    EXPECT_EQ(Negozio::stecca("Bar").id, "bar");
    EXPECT_EQ(Negozio::stecca("leggenda").nome, "Leggenda d'Oro");
    EXPECT_EQ(Negozio::steccaDellaSala(9)->id, "mito");
    EXPECT_EQ(Negozio::steccaDellaSala(1)->id, "porto");
    // Unlike stecca(), this lookup returns a pointer that is null for hall 0 and past hall 9, so
    // callers must test it before use.
    EXPECT_EQ(Negozio::steccaDellaSala(0), nullptr);
    EXPECT_EQ(Negozio::steccaDellaSala(10), nullptr);
    std::vector<std::string> daMontare;
    for (const auto& s : Negozio::daMontare()) daMontare.push_back(s.id);
    EXPECT_EQ(daMontare, (std::vector<std::string>{"ghiaccio", "tigre", "drago", "galassia", "fenice", "diamante"}));
    // A set drops duplicates, so 29 entries left from 29 cues prove every id unique.
    std::set<std::string> ids;
    for (const auto& s : Negozio::stecche()) ids.insert(s.id);
    EXPECT_EQ(ids.size(), 29u);
}

TEST(Negozio, ValoriDerivatiDelleStecche) {
    struct Caso {
        const char* id;
        int64_t doppione;
    } casi[]{{"ambra", 1750}, {"carbonio", 300}, {"imperiale", 2000}, {"bar", 0}, {"porto", 300}, {"drago", 800}};
    for (auto c : casi) EXPECT_EQ(Negozio::stecca(c.id).valoreDoppione(), c.doppione) << c.id;
    EXPECT_DOUBLE_EQ(Negozio::stecca("bar").lunghezzaGuida(), 0.7);
    EXPECT_DOUBLE_EQ(Negozio::stecca("cometa").lunghezzaGuida(), 1.82);
    EXPECT_DOUBLE_EQ(Negozio::stecca("apprendista").moltEffetto(), 0.85);
    EXPECT_DOUBLE_EQ(Negozio::stecca("leggenda").moltForza(), 1.12);
    EXPECT_TRUE(Negozio::stecca("bar").siCompra());
    EXPECT_TRUE(Negozio::stecca("rubino").siCompra());
    // "porto" is the cue tied to hall 1 in the test above, and it is not for sale.
    EXPECT_FALSE(Negozio::stecca("porto").siCompra());
    EXPECT_EQ(Negozio::stecca("vesuvio").colori[1], 0xE2461Fu);
    EXPECT_EQ(Negozio::stecca("vesuvio").motivo, Motivo::fiamme);
    EXPECT_EQ(Negozio::stecca("corona").provenienza, Provenienza::strada(35));
}

TEST(Negozio, PacchiPrezziEReparti) {
    ASSERT_EQ(Negozio::pacchiMonete().size(), 5u);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(Negozio::pacchiMonete()[4], (Negozio::PaccoMonete{4, 100000, 220, 52}));
    ASSERT_EQ(Negozio::pacchiDiamanti().size(), 6u);
    EXPECT_EQ(Negozio::pacchiDiamanti()[0].prezzo(), "0,99 €");
    EXPECT_EQ(Negozio::pacchiDiamanti()[4].prezzo(), "19,99 €");
    // A made-up pack with a price of 5 cents checks the padding: without it the text would read
    // "0,5 €".
    EXPECT_EQ((Negozio::PaccoDiamanti{9, 1, 5, 0}.prezzo()), "0,05 €");
    EXPECT_EQ(Negozio::paccoCampione.id, 6);
    EXPECT_EQ(Negozio::paccoCampione.monete, 15000);
    // The first cloth is free as a case of its own: from index 2 to 9 the price grows by 3150, or
    // 450 a step, and that line would give 300 at index 0.
    EXPECT_EQ(Negozio::prezzoPanno(0), 0);
    EXPECT_EQ(Negozio::prezzoPanno(2), 1200);
    EXPECT_EQ(Negozio::prezzoPanno(9), 4350);
    EXPECT_EQ(Negozio::prezzoScrigno(TipoScrigno::legno), (Negozio::PrezzoScrigno{1200, false}));
    EXPECT_EQ(Negozio::prezzoScrigno(TipoScrigno::oro), (Negozio::PrezzoScrigno{35, true}));
    EXPECT_EQ(reparto::nome(Reparto::volti), "Volti");
    EXPECT_EQ(reparto::sotto(Reparto::stecche), "Più mira, più forza, più effetto");
    EXPECT_EQ(reparto::tinta(Reparto::diamanti), (std::array<double, 3>{0.12, 0.52, 0.92}));
    EXPECT_EQ(rarita::nome(Rarita::leggendaria), "Leggendaria");
    EXPECT_EQ(tipoScrigno::nome(TipoScrigno::argento), "Scrigno d'argento");
}

TEST(Negozio, VoltiETitoli) {
    ASSERT_EQ(Negozio::volti().size(), 27u);
    EXPECT_EQ(Negozio::volto("re").nome, "Il Re");
    EXPECT_EQ(Negozio::volto("re").prezzo(), 75);
    EXPECT_EQ(Negozio::volto("zucca").prezzo(), 0);
    EXPECT_FALSE(Negozio::volto("volpe").siCompra());
    EXPECT_TRUE(Negozio::volto("pantera").siCompra());
    // An id not in the catalogue yields the default face, so a caller cannot tell a missing face
    // from "palla8" by the result alone.
    EXPECT_EQ(Negozio::volto("sconosciuto").id, "palla8");
    EXPECT_EQ(Negozio::volto("sconosciuto").nome, "Otto");
    struct Caso {
        int64_t livello;
        // The pairs 21/22 and 39/40 sit on either side of a title change, and 1000 shows that the
        // last title has no upper limit.
        const char* titolo;
    } casi[]{{0, "Principiante"}, {1, "Principiante"}, {2, "Principiante"}, {5, "Dilettante"},
             {21, "Professionista"}, {22, "Maestro"}, {39, "Campione"}, {40, "Leggenda"}, {1000, "Leggenda"}};
    for (auto c : casi) EXPECT_EQ(Negozio::grado(c.livello), c.titolo) << c.livello;
}

TEST(Premio, DescrizioniEUguaglianza) {
    struct Caso {
        Premio premio;
        const char* testo;
    } casi[]{
        {Premio::monete(0), "0 monete"},
        {Premio::monete(1), "1 monete"},
        {Premio::diamanti(1), "1 diamante"},
        {Premio::diamanti(3), "3 diamanti"},
        {Premio::stecca("porto"), "Stecca «Vento di Mare»"},
        {Premio::pezzo("drago"), "Pezzo della stecca «Drago»"},
        {Premio::panno(0), "Panno n. 1"},
        {Premio::scrigno(TipoScrigno::oro), "Scrigno d'oro"},
        {Premio::volto("re"), "Volto «Il Re»"},
    };
    // Coins keep the plural even for 1, while diamonds have a singular. Cloths are stored from 0
    // but shown from 1, so panno(0) reads "n. 1".
    for (const auto& c : casi) EXPECT_EQ(c.premio.descrizione(), c.testo);
    EXPECT_EQ(Premio::monete(5), Premio::monete(5));
    EXPECT_NE(Premio::monete(5), Premio::diamanti(5));
    // Both carry the id "drago", so equality must compare the kind of prize too.
    EXPECT_NE(Premio::stecca("drago"), Premio::pezzo("drago"));
    EXPECT_NE(Premio::scrigno(TipoScrigno::oro), Premio::scrigno(TipoScrigno::legno));
}
