/*
 * Holds the fixed data behind the scenarios: the table of names and ready-made tournament, profile
 * and match result. Nothing is kept between calls, and the tournament's generator starts from a
 * constant seed, so equal arguments repeat the same draws. The caller looks up the name first,
 * then stores the prepared data in the application.
 */
#include "Scenari.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Carriera.h"
#include "Generatore.h"

namespace Prova {

namespace {
// The names in the order they are compared; the first that matches runs.
constexpr std::array<std::pair<std::string_view, Scenario>, 38> nomi{{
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
}};
}  // namespace

// The whole name must match, case included: "Fine" or "foto" finds nothing.
std::optional<Scenario> scenario(std::string_view nome) {
    for (const auto& [n, s] : nomi)
        if (n == nome) return s;
    return std::nullopt;
}

// One generator serves the draw and every recorded result, so the order of the calls shapes the
// outcome. An unset or unknown `vai` records a single win.
Torneo torneoProva(const std::string& giocatore, Specialita specialita, const std::optional<std::string>& vai) {
    Generatore casuale(11);
    Torneo t(TipoTorneo::tutti().at(1), specialita, giocatore, casuale);
    const std::string v = vai.value_or("");
    if (v == "fuori") {
        t.registra(false, casuale);
    } else if (v == "vinto") {
        for (int k = 0; k < 3; ++k) t.registra(true, casuale);
    } else if (v == "secondo") {
        // Two wins and then a loss: the same path as "vinto" up to its third match.
        t.registra(true, casuale);
        t.registra(true, casuale);
        t.registra(false, casuale);
    } else {
        t.registra(true, casuale);
    }
    return t;
}

void profiloAgiato(Profilo& p, Data ora) {
    p.esperienza = Profilo::esperienzaPerLivello(7) + 150;
    p.premiRitirati = {2, 3, 4};
    p.diamanti = 12;
    p.pezzi = {{"drago", 3}, {"ghiaccio", 1}, {"fenice", 2}};
    p.stecche = {"bar", "acero", "apprendista", "porto"};
    p.statistiche.palle = 260;
    p.statistiche.doppiette = 4;
    p.statistiche.serieMassima = 5;
    p.vinte = 12;
    p.vittorieDiFila = 3;
    // Comes before the progress below, which needs the missions to exist.
    p.aggiornaMissioni(ora);
    // With any other number of missions their progress is left alone. The first is completed and
    // the third stays untouched.
    if (p.missioni.size() == 3) {
        p.missioni[0].fatto = p.missioni[0].obiettivo;
        const int64_t obiettivo = p.missioni[1].obiettivo;
        // Half the target, rounded down: 5 gives 2. A target of 1 would give 0, so 1 is used
        // instead.
        p.missioni[1].fatto = obiettivo >= 2 ? obiettivo / 2 : 1;
    }
}

Profilo::Resoconto resocontoVittoria() {
    Profilo::Resoconto r;
    r.vinta = true;
    r.stelle = 3;
    r.monete = 60;
    r.esperienza = 70;
    r.scrigno = TipoScrigno::legno;
    r.nuovaSala = false;
    r.livelloSalito = true;
    r.bonusSerie = 0;
    r.bonusStecca = 0;
    r.fila = 0;
    r.steccaVinta = std::nullopt;
    return r;
}

// A negative request becomes 0 and an excessive one the number of levels, which bounds the
// caller's loop over the stars.
int64_t livelliConStelle(int64_t richiesti) { return std::clamp<int64_t>(richiesti, 0, Carriera::totaleLivelli); }

}  // namespace Prova
