// What waits to be taken (a drawn wheel slice, chests not yet opened) in the saved form.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Profilo.h"

using nlohmann::json;

// A profile whose only change is its coins must omit both pending keys, and writing it again after
// a read must give back the identical text.
TEST(InSospeso, NullaInSospesoLasciaLaFormaDiSempre) {
    Profilo p;
    p.monete = 77;
    const std::string testo = p.testoJson();
    EXPECT_EQ(testo.find("spicchioInSospeso"), std::string::npos);
    EXPECT_EQ(testo.find("scrigniDaAprire"), std::string::npos);
    EXPECT_EQ((--p.aJson().end()).key(), "voltoScelto");
    EXPECT_EQ(Profilo::leggi(testo)->testoJson(), testo);
}

TEST(InSospeso, ScrittiDopoLeAltreChiaviERiletti) {
    Profilo p;
    p.spicchioInSospeso = Profilo::Spicchio{5, true};
    p.scrigniDaAprire = {TipoScrigno::oro, TipoScrigno::legno};
    const auto j = p.aJson();
    // A default profile has neither pending value, so setting both must add exactly two keys and
    // change nothing else in the key count.
    ASSERT_EQ(j.size(), Profilo().aJson().size() + 2);
    auto it = j.end();
    std::advance(it, -2);
    EXPECT_EQ(it.key(), Profilo::chiaviInSospeso()[0]);
    EXPECT_EQ(it.value().dump(), R"({"indice":5,"mega":true})");
    ++it;
    EXPECT_EQ(it.key(), Profilo::chiaviInSospeso()[1]);
    // Chests are saved as numbers in list order, so oro then legno becomes 2 then 0. Renumbering
    // the chest kinds would change what existing saves mean.
    EXPECT_EQ(it.value().dump(), "[2,0]");
    EXPECT_EQ(Profilo::leggi(p.testoJson()), p);
}

// Pending values are read leniently: a bad slice becomes none and bad chest entries are dropped
// one by one, while the coins beside them must still load.
TEST(InSospeso, ValoriIlleggibiliNonAttendonoPiuMaIlProfiloSiLegge) {
    struct Caso {
        const char* spicchio;
        const char* scrigni;
        std::optional<Profilo::Spicchio> atteso;
        std::vector<TipoScrigno> scrigniAttesi;
    };
    // In the first row index 9 is refused, and of the five chest entries only 1 and 2 survive, as
    // argento and oro. The second row has its index as text, and the third lacks the mega key.
    const Caso casi[] = {
        {R"({"indice":9,"mega":false})", "[1,7,-1,\"oro\",2]", std::nullopt, {TipoScrigno::argento, TipoScrigno::oro}},
        {R"({"indice":"3","mega":false})", "{}", std::nullopt, {}},
        {R"({"indice":3})", "null", std::nullopt, {}},
        {R"({"indice":3,"mega":false})", "[0]", Profilo::Spicchio{3, false}, {TipoScrigno::legno}},
    };
    for (const auto& c : casi) {
        // Both pieces are spliced in as raw JSON, so "null" and "{}" reach the reader as a JSON
        // null and an object, not as strings.
        const std::string testo =
            std::string(R"({"monete":5,"spicchioInSospeso":)") + c.spicchio + R"(,"scrigniDaAprire":)" + c.scrigni + "}";
        const auto p = Profilo::leggi(testo);
        ASSERT_TRUE(p) << testo;
        EXPECT_EQ(p->monete, 5);
        EXPECT_EQ(p->spicchioInSospeso, c.atteso) << testo;
        EXPECT_EQ(p->scrigniDaAprire, c.scrigniAttesi) << testo;
    }
}
