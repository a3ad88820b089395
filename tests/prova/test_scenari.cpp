// The scenarios' names and what they prepare in the economy, without a window.
#include <gtest/gtest.h>

#include <set>

#include "Carriera.h"
#include "Profilo.h"
#include "Scenari.h"

namespace {

using Prova::Scenario;

// Every scenario by its one name, in the order the names are compared; any other text,
// however near, runs nothing.
TEST(Scenari, nomiEsatti) {
    // The texts use hyphens where the enumerators use capitals. "auto" is a C++ keyword, so its
    // enumerator is automatica, and that longer word is refused as a text further down.
    const std::pair<const char*, Scenario> nomi[] = {
        {"tornei", Scenario::tornei},
        {"tabellone", Scenario::tabellone},
        {"torneo-gioca", Scenario::torneoGioca},
        {"eventi", Scenario::eventi},
        {"evento", Scenario::evento},
        {"evento-auto", Scenario::eventoAuto},
        {"carriera", Scenario::carriera},
        {"partita", Scenario::partita},
        {"partita-auto", Scenario::partitaAuto},
        {"codice", Scenario::codice},
        {"account", Scenario::account},
        {"comandi", Scenario::comandi},
        {"mira", Scenario::mira},
        {"festa", Scenario::festa},
        {"effetti", Scenario::effetti},
        {"perde", Scenario::perde},
        {"vince", Scenario::vince},
        {"vittoria", Scenario::vittoria},
        {"foto-tavoli", Scenario::fotoTavoli},
        {"icona", Scenario::icona},
        {"foto-scrigno-apertura", Scenario::fotoScrignoApertura},
        {"foto-web", Scenario::fotoWeb},
        {"foto-immagini", Scenario::fotoImmagini},
        {"foto-stecche", Scenario::fotoStecche},
        {"negozio", Scenario::negozio},
        {"area", Scenario::area},
        {"premio-volto", Scenario::premioVolto},
        {"missioni", Scenario::missioni},
        {"strada", Scenario::strada},
        {"trofei", Scenario::trofei},
        {"premio", Scenario::premio},
        {"ricco", Scenario::ricco},
        {"ruota", Scenario::ruota},
        {"ruota-gira", Scenario::ruotaGira},
        {"scrigno", Scenario::scrigno},
        {"scrigno-apri", Scenario::scrignoApri},
        {"auto", Scenario::automatica},
        {"fine", Scenario::fine},
    };
    // A set, so that two rows naming the same scenario count once and cannot hide one that was
    // left out.
    std::set<Scenario> nominati;
    for (const auto& [testo, s] : nomi) {
        EXPECT_EQ(Prova::scenario(testo), s) << testo;
        nominati.insert(s);
    }
    // This count relies on fine being the last enumerator and on the values running from 0 without
    // gaps. A scenario added before fine without a row in the table then makes the set one short.
    EXPECT_EQ(nominati.size(), static_cast<size_t>(Scenario::fine) + 1) << "every scenario has a name";
    // Near misses: another case, a space at either end, a bare prefix, and enumerator names used
    // in place of the texts.
    for (const char* testo : {"", "Tornei", "tornei ", " partita", "foto", "automatica", "fotoTavoli"})
        EXPECT_EQ(Prova::scenario(testo), std::nullopt) << '"' << testo << '"';
}

TEST(TorneoProva, preparatoConSeme11) {
    // The same bracket every run; each result by PV_VAI.
    const Torneo uno = Prova::torneoProva("Tu", Specialita::palla8, std::nullopt);
    // An unknown result text must give the same bracket as no text at all. Comparing whole
    // tournaments also shows that two separate calls draw the same names and results.
    EXPECT_EQ(uno, Prova::torneoProva("Tu", Specialita::palla8, std::string("altro")));
    // The second type in the list is expected, so reordering the list changes what this scenario
    // shows; at() throws if there are fewer than two.
    EXPECT_EQ(uno.tipo, TipoTorneo::tutti().at(1).id);
    EXPECT_EQ(uno.nomi.size(), 8u);
    EXPECT_EQ(uno.nomi[0], "Tu");
    EXPECT_EQ(uno.specialita, Specialita::palla8);
    EXPECT_EQ(uno.turno(), 1);
    EXPECT_FALSE(uno.eliminato);
    EXPECT_EQ(uno.avversario().has_value(), true);

    // The three results are told apart by their flags: "fuori" is finished but neither won nor
    // second, "vinto" is won, and "secondo" is finished and second but not won.
    const Torneo fuori = Prova::torneoProva("Tu", Specialita::palla9, std::string("fuori"));
    EXPECT_EQ(fuori.specialita, Specialita::palla9);
    EXPECT_TRUE(fuori.eliminato);
    EXPECT_TRUE(fuori.finito());
    EXPECT_FALSE(fuori.vinto());
    EXPECT_FALSE(fuori.secondo());

    const Torneo vinto = Prova::torneoProva("Tu", Specialita::palla8, std::string("vinto"));
    EXPECT_TRUE(vinto.vinto());

    const Torneo secondo = Prova::torneoProva("Tu", Specialita::palla8, std::string("secondo"));
    EXPECT_TRUE(secondo.finito());
    EXPECT_TRUE(secondo.secondo());
    EXPECT_FALSE(secondo.vinto());
}

TEST(ProfiloAgiato, comeScritto) {
    Profilo p;
    // A fixed instant keeps the outcome independent of the day the test runs.
    const Data ora = Data::daUnix(1'780'000'000);
    Prova::profiloAgiato(p, ora);
    // The experience lies 150 points past the threshold for level 7.
    EXPECT_EQ(p.esperienza, Profilo::esperienzaPerLivello(7) + 150);
    EXPECT_EQ(p.premiRitirati, (std::vector<int64_t>{2, 3, 4}));
    EXPECT_EQ(p.diamanti, 12);
    // Whole containers are compared, so an extra entry fails as surely as a missing one; for the
    // lists of prizes and cues the order counts too.
    EXPECT_EQ(p.pezzi, (std::map<std::string, int64_t>{{"drago", 3}, {"ghiaccio", 1}, {"fenice", 2}}));
    EXPECT_EQ(p.stecche, (std::vector<std::string>{"bar", "acero", "apprendista", "porto"}));
    EXPECT_EQ(p.statistiche.palle, 260);
    EXPECT_EQ(p.statistiche.doppiette, 4);
    EXPECT_EQ(p.statistiche.serieMassima, 5);
    EXPECT_EQ(p.statistiche.partite, 0);  // the other statistics unchanged
    EXPECT_EQ(p.vinte, 12);
    EXPECT_EQ(p.vittorieDiFila, 3);
    ASSERT_EQ(p.missioni.size(), 3u);
    EXPECT_EQ(p.missioni[0].fatto, p.missioni[0].obiettivo);
    // The target is read back from the mission instead of being fixed here. Half of it is
    // expected, rounded down but at least 1: a target of 5 gives 2, and a target of 1 gives 1
    // where plain division would give 0. The three missions thus show one complete, one under way
    // and one untouched.
    const int64_t o = p.missioni[1].obiettivo;
    EXPECT_EQ(p.missioni[1].fatto, o >= 2 ? o / 2 : 1);
    EXPECT_EQ(p.missioni[2].fatto, 0);
}

TEST(ProfiloAgiato, missioneDaUnoNeHaUnaFatta) {
    // A second mission whose target is 1 counts 1 done, not 0.
    Profilo p;
    const Data ora = Data::daUnix(1'780'000'000);
    // The missions must exist before the second one's target can be changed by hand. The scenario
    // then gets the same ora, because a list drawn afresh would lose the target of 1.
    p.aggiornaMissioni(ora);
    ASSERT_EQ(p.missioni.size(), 3u);
    p.missioni[1].obiettivo = 1;
    // Same day: the missions stay, and the scenario's change applies to them.
    Prova::profiloAgiato(p, ora);
    EXPECT_EQ(p.missioni[1].fatto, 1);
}

TEST(Scenari, resocontoEStelle) {
    const auto r = Prova::resocontoVittoria();
    EXPECT_TRUE(r.vinta);
    EXPECT_EQ(r.stelle, 3);
    EXPECT_EQ(r.monete, 60);
    EXPECT_EQ(r.esperienza, 70);
    EXPECT_EQ(r.scrigno, TipoScrigno::legno);
    EXPECT_TRUE(r.livelloSalito);
    EXPECT_FALSE(r.nuovaSala);
    EXPECT_FALSE(r.steccaVinta);

    // The result follows the argument up to the number of levels and stops there: seven too many
    // still gives totaleLivelli.
    EXPECT_EQ(Prova::livelliConStelle(0), 0);
    EXPECT_EQ(Prova::livelliConStelle(3), 3);
    EXPECT_EQ(Prova::livelliConStelle(Carriera::totaleLivelli + 7), Carriera::totaleLivelli);
}

}  // namespace
