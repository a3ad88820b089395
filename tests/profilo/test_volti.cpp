// Faces had, shown and chosen, and rank titles.
#include <gtest/gtest.h>

#include "Aiuto.h"

using aiuto::conEsperienza;

namespace {
// The ids come back in the order of Negozio::volti(), not in the order they were gained, so back()
// below means the last face had in catalogue order.
std::vector<std::string> avuti(const Profilo& p) {
    std::vector<std::string> ids;
    for (const auto& v : Negozio::volti())
        if (p.haVolto(v.id)) ids.push_back(v.id);
    return ids;
}
}  // namespace

TEST(Volti, VoltiLiberiEDelLivello) {
    EXPECT_EQ(avuti(Profilo()),
              (std::vector<std::string>{"palla8", "orso", "coniglio", "panda", "scimmia", "gufo"}));
    EXPECT_EQ(avuti(conEsperienza(Profilo::esperienzaPerLivello(3))).back(), "volpe");
    // The two counts pin the threshold: 13 faces one level below 30, 14 on reaching it, so exactly
    // one face is added there.
    EXPECT_EQ(avuti(conEsperienza(Profilo::esperienzaPerLivello(30))).size(), 14u);
    EXPECT_EQ(avuti(conEsperienza(Profilo::esperienzaPerLivello(29))).size(), 13u);

    Profilo p;
    for (const char* id : {"zucca", "pantera", "re"}) EXPECT_FALSE(p.haVolto(id)) << id;
    // The list alone is not enough: "inventato" is in it and is still refused, while the three
    // real ids start to count.
    p.volti = {"zucca", "pantera", "re", "inventato"};
    for (const char* id : {"zucca", "pantera", "re"}) EXPECT_TRUE(p.haVolto(id)) << id;
    EXPECT_FALSE(p.haVolto("inventato"));
    EXPECT_FALSE(p.scegliVolto("inventato"));
    // A level face bought or won also counts once it is in the list.
    p.volti.push_back("astronauta");
    EXPECT_TRUE(p.haVolto("astronauta"));
}

TEST(Volti, VoltoMostratoEScelta) {
    Profilo p = conEsperienza(Profilo::esperienzaPerLivello(4));
    // The field is written directly, past the check in scegliVolto. At level 4 the wolf is not yet
    // had and volto() falls back to "Otto"; at level 5 the same stored choice shows "Lupo".
    p.voltoScelto = "lupo";
    EXPECT_EQ(p.volto().nome, "Otto");
    p.esperienza = Profilo::esperienzaPerLivello(5);
    EXPECT_EQ(p.volto().nome, "Lupo");

    Profilo q;
    EXPECT_FALSE(q.scegliVolto("zucca"));
    EXPECT_EQ(q.voltoScelto, "palla8");
    EXPECT_TRUE(q.scegliVolto("gufo"));
    EXPECT_EQ(q.voltoScelto, "gufo");
    EXPECT_EQ(q.volto().id, "gufo");
}

TEST(Volti, TitoloDelGiocatore) {
    EXPECT_EQ(Profilo().gradoGiocatore(), "Principiante");
    EXPECT_EQ(conEsperienza(Profilo::esperienzaPerLivello(22)).gradoGiocatore(), "Maestro");
    // The largest possible experience must still give a title, so the level calculation has to
    // cope with the end of the int64_t range.
    EXPECT_EQ(conEsperienza(INT64_MAX).gradoGiocatore(), "Leggenda");
}
