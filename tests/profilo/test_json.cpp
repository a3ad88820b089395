// The profile record and its saved JSON form.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Aiuto.h"
#include "Profilo.h"

using nlohmann::json;

namespace {

std::optional<Profilo> leggi(const std::string& testo) { return Profilo::leggi(testo); }

// A profile with every field away from its start value and every optional present.
Profilo pieno() {
    // The quotes, slash and accented letter in the name make the round trip go through JSON
    // escaping and UTF-8 as well as plain text.
    Profilo p;
    p.nome = "Gianni / \"il lungo\" è";
    p.monete = 12345;
    p.esperienza = 1000;
    p.stelle[0] = 3;
    p.stelle[4] = 1;
    p.stecche = {"bar", "drago", "acero"};
    p.steccaScelta = "drago";
    p.panni = {0, 3};
    p.pannoScelto = 3;
    p.vinte = 7;
    p.perse = 2;
    // The quarter second is exact in binary floating point, so the date can be compared with ==
    // after a trip through text. The next date is negative, a moment before 2001.
    p.ultimaRuota = Data{789000000.25};
    p.ultimoPremioGiorno = Data{-0.5};
    p.giorniDiFila = 4;
    p.suoni = false;
    p.musica = false;
    p.brano = 3;
    p.brusio = true;
    p.diamanti = 42;
    p.pezzi = {{"fenice", 2}, {"tigre", 1}};
    p.premiRitirati = {3, 2};
    p.missioni = {Missione(TipoMissione::palle, 8, 72, 25), Missione(TipoMissione::serie, 2, 108, 35)};
    // Progress and the claimed flag are not constructor arguments, so they are set afterwards.
    // Otherwise both would keep their start values and a loss in saving them would go unseen.
    p.missioni[0].fatto = 5;
    p.missioni[1].ritirata = true;
    p.giornoMissioni = 739000;
    p.bonusMissioniRitirato = true;
    p.statistiche = {1, 2, 3, 4, 5, 6, 7, 8};
    p.trofeiRitirati = {{"palle", 2}};
    p.vittorieDiFila = 3;
    p.ultimoRegalo = Data{1e9};
    // The fixed seed makes each call build the same tournament, which matters because several
    // tests compare a loaded profile with a second call to this function.
    Generatore g(5);
    // The tournament takes the player's name from the profile, so the name has to be set before
    // this point.
    p.torneo = Torneo(TipoTorneo::con("firenze"), Specialita::palla9, p.nome, g);
    p.torneo->registra(true, g);
    p.torneiVinti = 1;
    p.eventoPeriodo = -3;
    p.eventoPunti = 2;
    p.eventoRitirati = {0};
    p.recordCorsa = 900;
    p.diamantiComprati = 30;
    p.moneteComprate = 15000;
    p.scrigniComprati = 1;
    p.offertaPresa = true;
    p.scrigniInSospeso = 1;
    p.volti = {"zucca"};
    p.voltoScelto = "zucca";
    return p;
}

}  // namespace

TEST(ProfiloJson, NuovoProfiloScriveEsattamenteLe35Chiavi) {
    // The chosen cloth, the three dates and the tournament have no value in a new profile, so
    // their keys are left out rather than written as null. The text is compared byte by byte, so
    // key order counts too.
    const std::string atteso =
        R"({"nome":"Tu","monete":300,"esperienza":0,"stelle":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,)"
        R"(0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"stecche":["bar"],"steccaScelta":"bar","panni":[0],)"
        R"("vinte":0,"perse":0,"giorniDiFila":0,"suoni":true,"musica":true,"brano":6,"brusio":false,"diamanti":0,)"
        R"("pezzi":{},"premiRitirati":[],"missioni":[],"giornoMissioni":0,"bonusMissioniRitirato":false,)"
        R"("statistiche":{"palle":0,"doppiette":0,"serieMassima":0,"spaccate":0,"partite":0,"moneteGuadagnate":0,)"
        R"("scrigniAperti":0,"ruote":0},"trofeiRitirati":{},"vittorieDiFila":0,"torneiVinti":0,"eventoPeriodo":0,)"
        R"("eventoPunti":0,"eventoRitirati":[],"recordCorsa":0,"diamantiComprati":0,"moneteComprate":0,)"
        R"("scrigniComprati":0,"offertaPresa":false,"scrigniInSospeso":0,"volti":[],"voltoScelto":"palla8"})";
    EXPECT_EQ(Profilo().testoJson(), atteso);
    EXPECT_EQ(Profilo().aJson().size(), 35u);
    EXPECT_EQ(leggi(atteso), Profilo());
}

TEST(ProfiloJson, ProfiloPienoTornaUgualeConLeChiaviNellOrdine) {
    const Profilo p = pieno();
    const auto j = p.aJson();
    // The 35 keys of a new profile plus the five optional ones: pannoScelto, ultimaRuota,
    // ultimoPremioGiorno, ultimoRegalo and torneo. Nothing is pending here, so the two pending
    // keys add nothing.
    ASSERT_EQ(j.size(), 40u);
    size_t i = 0;
    for (auto it = j.begin(); it != j.end(); ++it, ++i) EXPECT_EQ(it.key(), Profilo::chiavi()[i]);
    EXPECT_EQ(leggi(p.testoJson()), p);
    // Parsing into nlohmann::json sorts the object keys by name, so this also shows that reading
    // does not depend on the order in which the keys were saved.
    EXPECT_EQ(Profilo::daJson(json::parse(p.testoJson())), p);
    EXPECT_EQ(Profilo::daJson(j), p);
    // Mission and tournament objects keep their own key order.
    EXPECT_EQ(j["missioni"][0].dump(),
              R"({"tipo":"palle","obiettivo":8,"fatto":5,"premio":72,"esperienza":25,"ritirata":false})");
    std::vector<std::string> chiaviTorneo;
    for (auto it = j["torneo"].begin(); it != j["torneo"].end(); ++it) chiaviTorneo.push_back(it.key());
    EXPECT_EQ(chiaviTorneo, (std::vector<std::string>{"tipo", "specialita", "nomi", "bravure", "turni", "eliminato",
                                                       "inCorso"}));
}

// A key that is absent or null takes the value of a new profile. The exception is brano, which
// reads as 0 although a new profile starts with 6, so a default Profilo cannot serve unchanged as
// the expected value.
TEST(ProfiloJson, ChiaviMancantiONulleDannoIValoriNuoviTranneBrano) {
    Profilo atteso;
    atteso.brano = 0;
    EXPECT_EQ(leggi("{}"), atteso);
    EXPECT_EQ(leggi(R"({"brano":null,"monete":null,"pannoScelto":null,"torneo":null,"stelle":null})"), atteso);
    // Unknown keys are skipped whatever they hold, even nested nulls, so a save with extra keys
    // still loads.
    auto p = leggi(R"({"brano":2,"sconosciuta":[1,{"x":null}]})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->brano, 2);
    EXPECT_TRUE(p->suoni);
    EXPECT_TRUE(p->musica);
    EXPECT_FALSE(p->brusio);
    EXPECT_FALSE(p->pannoScelto);
}

TEST(ProfiloJson, NumeriInteriScrittiConLaVirgolaEBarreEscapate) {
    // A number with a decimal point or an exponent is accepted for an integer field when its value
    // is whole: 300.0 gives 300 and 1e2 gives 100. The escaped slash in the name reads as a plain
    // slash.
    auto p = leggi(R"({"monete":300.0,"esperienza":-0.0,"diamanti":1e2,"nome":"a\/b","ultimaRuota":0.5,)"
                   R"("ultimoRegalo":7})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->monete, 300);
    EXPECT_EQ(p->esperienza, 0);
    EXPECT_EQ(p->diamanti, 100);
    EXPECT_EQ(p->nome, "a/b");
    EXPECT_EQ(p->ultimaRuota, Data{0.5});  // half a second after 2001-01-01 00:00:00 UTC
    // Dates count seconds from the start of 2001 in UTC, which is 978307200 in Unix time, and the
    // half second has to survive the conversion.
    EXPECT_EQ(p->ultimaRuota->unix(), 978307200.5);
    EXPECT_EQ(p->ultimoRegalo, Data{7});
    // Both ends of the 64-bit range must come back exactly. Passing through a double would round
    // this value up to 2^63, which no longer fits.
    EXPECT_EQ(leggi(R"({"monete":9223372036854775807})")->monete, INT64_MAX);
    EXPECT_EQ(leggi(R"({"monete":-9223372036854775808})")->monete, INT64_MIN);
}

// One value of the wrong type refuses the whole profile and fills the error text, in contrast to
// the few fields that fall back on their own.
TEST(ProfiloJson, UnValoreDelTipoSbagliatoFaFallireTutto) {
    // The cases run from broken text and top-level values that are not objects down to single
    // nested entries. 9223372036854775808 is one past the largest int64, and 300.5 is not whole. A
    // null inside stelle is refused, although a null in place of the whole list is accepted.
    const char* casi[] = {
        "[]",
        "5",
        "\"profilo\"",
        "{",
        "",
        R"({"monete":"300"})",
        R"({"monete":300.5})",
        R"({"monete":9223372036854775808})",
        R"({"monete":1e300})",
        R"({"monete":true})",
        R"({"suoni":1})",
        R"({"nome":5})",
        R"({"stelle":[1,"2"]})",
        R"({"stelle":[1,null]})",
        R"({"stelle":3})",
        R"({"stecche":["bar",1]})",
        R"({"pannoScelto":"3"})",
        R"({"ultimaRuota":"2024-01-01"})",
        R"({"ultimaRuota":true})",
        R"({"pezzi":{"drago":"1"}})",
        R"({"pezzi":[1]})",
        R"({"missioni":{}})",
        R"({"statistiche":[]})",
        R"({"statistiche":{"palle":"x"}})",
        R"({"trofeiRitirati":{"palle":1.5}})",
        R"({"eventoRitirati":[0.5]})",
        R"({"giornoMissioni":"1"})",
        R"({"offertaPresa":"true"})",
    };
    for (const char* c : casi) {
        std::string errore;
        EXPECT_FALSE(Profilo::leggi(c, &errore)) << c;
        EXPECT_FALSE(errore.empty()) << c;
    }
}

// The tournament and the two face fields are exceptions to the strict reading: when unreadable
// they go back to none, an empty list or "palla8", and the rest of the profile is kept.
TEST(ProfiloJson, TorneoVoltiEVoltoSceltoIlleggibiliNonFannoPerdereIlResto) {
    json base = json::parse(pieno().testoJson());
    const auto torneo = base["torneo"];
    struct Caso {
        const char* nome;
        json torneo;
    };
    std::vector<Caso> casi{{"numero", 5}, {"testo", "x"}};
    auto senza = torneo;
    // Each variant below starts from the valid tournament and breaks one thing, so a tournament
    // that still loads points straight at the check that let it through.
    senza.erase("inCorso");
    casi.push_back({"senza inCorso", senza});
    auto sette = torneo;
    // A tournament has eight players, so removing one name leaves seven, and adding a skill value
    // in the next variant gives nine. Either mismatch makes the tournament unreadable.
    sette["nomi"].erase(sette["nomi"].begin());
    casi.push_back({"sette nomi", sette});
    auto bravure = torneo;
    bravure["bravure"].push_back(0.5);
    casi.push_back({"nove bravure", bravure});
    auto turni = torneo;
    // Entries in the rounds are indexes into the eight players, so the valid range is 0 to 7. Here
    // 8 is just past the end, and the next variant uses -1, just before the start.
    turni["turni"] = json::array({json::array({0, 2, 4, 8})});
    casi.push_back({"indice 8", turni});
    auto negativo = torneo;
    negativo["turni"] = json::array({json::array({0, -1, 4, 6})});
    casi.push_back({"indice -1", negativo});
    auto specialita = torneo;
    specialita["specialita"] = "palla10";
    casi.push_back({"specialita", specialita});

    for (const auto& c : casi) {
        json j = base;
        j["torneo"] = c.torneo;
        auto p = Profilo::daJson(j);
        ASSERT_TRUE(p) << c.nome;
        EXPECT_FALSE(p->torneo) << c.nome;
        // Comparing against the full profile with just the tournament removed shows that no other
        // field was lost or reset along with it.
        Profilo atteso = pieno();
        atteso.torneo.reset();
        EXPECT_EQ(*p, atteso) << c.nome;
    }

    json j = base;
    j["volti"] = "zucca";
    j["voltoScelto"] = 5;
    auto p = Profilo::daJson(j);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->volti.empty());
    EXPECT_EQ(p->voltoScelto, "palla8");
    EXPECT_EQ(p->monete, 12345);
    // One entry that is not a string empties the whole face list, although "zucca" beside it is
    // readable. Missions behave differently and lose just the bad entries.
    j["volti"] = json::array({"zucca", 3});
    EXPECT_TRUE(Profilo::daJson(j)->volti.empty());
}

// Unreadable missions are dropped one at a time, and any drop resets the mission day to 0, so the
// next refresh sees a different day and draws a full set.
TEST(ProfiloJson, UnaMissioneIlleggibileVieneScartataEIlGiornoRipescato) {
    json j = json::parse(pieno().testoJson());
    auto senza = j["missioni"][0];
    senza.erase("ritirata");
    auto tipo = j["missioni"][1];
    tipo["tipo"] = "biliardo";
    // Four entries go in: one without its claimed flag, one good, one of an unknown kind and a
    // bare number. Only the serie mission comes out.
    j["missioni"] = json::array({senza, j["missioni"][1], tipo, 7});
    auto p = Profilo::daJson(j);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->missioni.size(), 1u);
    EXPECT_EQ(p->missioni[0].tipo, TipoMissione::serie);
    EXPECT_EQ(p->giornoMissioni, 0);
    EXPECT_EQ(p->monete, 12345);
    // The next refresh draws today's three missions again.
    EXPECT_TRUE(p->aggiornaMissioni(aiuto::locale(2026, 3, 10)));
    // Three, not four: the surviving mission is replaced by the new draw instead of being kept
    // next to it.
    EXPECT_EQ(p->missioni.size(), 3u);

    // Readable missions keep their day.
    json buono = json::parse(pieno().testoJson());
    EXPECT_EQ(Profilo::daJson(buono)->giornoMissioni, 739000);
}

TEST(ProfiloJson, ValoriFuoriMisuraVengonoRiportatiNeiLimiti) {
    // A short star list is filled up to fifty levels with zeros, so the total stays 3 + 2 + 1 = 6.
    auto p = leggi(R"({"stelle":[3,2,1]})");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->stelle.size(), 50u);
    EXPECT_EQ(p->stelle[0], 3);
    EXPECT_EQ(p->stelle[2], 1);
    EXPECT_EQ(p->stelleTotali(), 6);

    json sessanta = json::object({{"stelle", json::array()}});
    // The first fifty entries are 1 and the ten extra ones 2, so a result made entirely of 1 shows
    // that the excess is cut from the end.
    for (int i = 0; i < 60; ++i) sessanta["stelle"].push_back(i < 50 ? 1 : 2);
    p = Profilo::daJson(sessanta);
    EXPECT_EQ(p->stelle, std::vector<int64_t>(50, 1));

    // Stars are clamped to 0..3, so 7 becomes 3 and -2 becomes 0. Cloth numbers outside 0..9 are
    // dropped instead, since a clamped one would name a different cloth. The run of days is held
    // within 0..7, so 99 becomes 7.
    p = leggi(R"({"stelle":[7,-2,3],"panni":[0,12,-1,3,10],"pannoScelto":12,"giorniDiFila":99})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->stelle[0], 3);
    EXPECT_EQ(p->stelle[1], 0);
    EXPECT_EQ(p->panni, (std::vector<int64_t>{0, 3}));
    EXPECT_FALSE(p->pannoScelto);
    EXPECT_EQ(p->giorniDiFila, 7);
    EXPECT_EQ(leggi(R"({"giorniDiFila":-4,"pannoScelto":-1})")->giorniDiFila, 0);
    // 9 is the last cloth number, so it must still be accepted, while 12 and -1 above are not.
    EXPECT_EQ(leggi(R"({"pannoScelto":9})")->pannoScelto, 9);
}

TEST(ProfiloJson, StatisticheConChiaviMancantiValgonoZero) {
    auto p = leggi(R"({"statistiche":{}})");
    EXPECT_EQ(p->statistiche, Statistiche());
    // Inside the statistics a null counts as a missing key and gives 0, without disturbing the
    // readable count beside it.
    p = leggi(R"({"statistiche":{"palle":4,"ruote":null}})");
    EXPECT_EQ(p->statistiche.palle, 4);
    EXPECT_EQ(p->statistiche.ruote, 0);
}

TEST(ProfiloJson, UguaglianzaCampoPerCampo) {
    Profilo a, b;
    // The cues are compared as a sequence, so the same two ids in a different order make the
    // profiles unequal.
    a.stecche = {"bar", "acero"};
    b.stecche = {"acero", "bar"};
    EXPECT_NE(a, b);
    b.stecche = a.stecche;
    EXPECT_EQ(a, b);
    // A date of 0 is a real moment, the start of 2001, and must differ from having no date at all.
    b.ultimaRuota = Data{0};
    EXPECT_NE(a, b);
    a.ultimaRuota = Data{0};
    EXPECT_EQ(a, b);
}

TEST(ProfiloJson, NomeNonUtf8SiSalvaComunque) {
    Profilo p;
    // The byte 0xff cannot occur in valid UTF-8, and the JSON library throws on such text by
    // default. Saving must replace the byte with U+FFFD, the three bytes EF BF BD, so the name
    // read back differs from the one in memory.
    p.nome = std::string("Gi\xff");
    auto letto = leggi(p.testoJson());
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->nome, "Gi\xEF\xBF\xBD");
}

TEST(ProfiloJson, TestoTroppoLungoOTroppoAnnidatoRifiutatoPrimaDiLeggerlo) {
    // The outer object counts as one level, so livelli - 1 arrays go inside it: 128 levels means
    // one object holding 127 nested arrays.
    const auto annidato = [](int livelli) {
        return R"({"sconosciuta":)" + std::string(static_cast<size_t>(livelli - 1), '[') +
               std::string(static_cast<size_t>(livelli - 1), ']') + "}";
    };
    const std::string base = pieno().testoJson();
    // Leading spaces mean nothing in JSON, so they bring a valid save to an exact byte length
    // without changing its content. The length asked for must not be below the base text's,
    // because the subtraction is unsigned.
    const auto lungo = [&](size_t byte) { return std::string(byte - base.size(), ' ') + base; };
    struct Caso {
        const char* nome;
        std::string testo;
        bool letto;
        const char* motivo;
    };
    // Brackets inside a string do not count as nesting, even a thousand of them, and an escaped
    // quote does not end the string. The 10 MB row names no reason, so it accepts whichever
    // refusal comes first.
    const Caso casi[] = {
        {"128 livelli", annidato(Profilo::annidamentoMassimo), true, ""},
        {"129 livelli", annidato(Profilo::annidamentoMassimo + 1), false, "annidati"},
        {"10 MB di [", std::string(10'000'000, '['), false, ""},
        {"parentesi dentro un testo", R"({"nome":")" + std::string(1000, '[') + R"("})", true, ""},
        {"virgolette sfuggite", R"({"nome":"a\"[[[","pezzi":{}})", true, ""},
        {"al limite", lungo(Profilo::testoMassimo), true, ""},
        {"un byte oltre", lungo(Profilo::testoMassimo + 1), false, "supera"},
    };
    for (const auto& c : casi) {
        std::string errore;
        const auto p = Profilo::leggi(c.testo, &errore);
        EXPECT_EQ(p.has_value(), c.letto) << c.nome;
        if (!c.letto) {
            EXPECT_EQ(errore.rfind("profilo illeggibile: ", 0), 0u) << c.nome << ": " << errore;
            EXPECT_NE(errore.find(c.motivo), std::string::npos) << c.nome << ": " << errore;
        }
    }
    // The boolean in the table just says that the text was read. This checks that a save of
    // exactly the maximum length also keeps its full content.
    EXPECT_EQ(Profilo::leggi(lungo(Profilo::testoMassimo)), pieno());
}
