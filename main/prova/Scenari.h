#pragma once
// The self-test's scenarios by name, and what they set up in the economy: the profiles,
// the tournament and the match report they prepare. Plain C++ over the profile and the
// catalogue, so that it is tested without a window.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Data.h"
#include "Profilo.h"
#include "Torneo.h"

namespace Prova {

/// Every scenario, in the order their names are compared.
enum class Scenario {
    tornei,
    tabellone,
    torneoGioca,
    eventi,
    evento,
    eventoAuto,
    carriera,
    partita,
    partitaAuto,
    codice,
    account,
    comandi,
    mira,
    festa,
    effetti,
    perde,
    vince,
    vittoria,
    fotoTavoli,
    icona,
    fotoScrignoApertura,
    fotoWeb,
    fotoImmagini,
    fotoStecche,
    negozio,
    area,
    premioVolto,
    missioni,
    strada,
    trofei,
    premio,
    ricco,
    ruota,
    ruotaGira,
    scrigno,
    scrignoApri,
    automatica,
    fine,
};

/// The scenario of a name, compared exactly (case and blanks count); none for any other.
std::optional<Scenario> scenario(std::string_view nome);

/// The e-mail address of the sign-in waiting for its code, in a reserved example domain.
inline constexpr std::string_view indirizzoEsempio = "giocatore@example.com";

/// The self-test's tournament: the second kind of the catalogue, built with a generator
/// seeded 11, the player's results recorded with the same generator by `vai`: "fuori"
/// one lost match, "vinto" three won, "secondo" two won and one lost, anything else
/// (none included) one won.
Torneo torneoProva(const std::string& giocatore, Specialita specialita, const std::optional<std::string>& vai);

/// The well-off profile of the reward scenarios, made in one change at moment `ora`:
/// level 7 and a little more, three prize-road levels taken, diamonds, cue pieces, four
/// cues, statistics and wins, and the day's missions with the first done and the second
/// half done.
void profiloAgiato(Profilo& p, Data ora);

/// The won report that the scenario "vittoria" shows.
Profilo::Resoconto resocontoVittoria();

/// How many career levels `PV_LIVELLO` gives two stars: the count, at most every level.
int64_t livelliConStelle(int64_t richiesti);

}  // namespace Prova
