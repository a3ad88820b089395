// The day's three missions, their progress and claims, and the recording operations
// that feed both the missions and the lifetime statistics.
#include <algorithm>

#include "Calendario.h"
#include "Numeri.h"
#include "Profilo.h"

int64_t Profilo::giorno(Data d) { return calendario::giorno(d); }

namespace {

// One row of the mission table: the goal for each player tier, the coin prize and the experience.
struct Voce {
    std::array<int64_t, 4> obiettivi;  // by tier
    int64_t monete2;                   // coins in halves of B: 2 = B, 1 = B / 2, 3 = 3B / 2, 4 = 2B
    int64_t esperienza;
};

// The four goals never fall from one tier to the next. Kinds whose goal is 1 in all tiers have a
// fixed text in Missione::testo that shows no number, so raising such a goal needs a new text too.
Voce voce(TipoMissione t) {
    switch (t) {
        case TipoMissione::palle: return {{8, 12, 16, 20}, 2, 25};
        case TipoMissione::partite: return {{2, 3, 3, 4}, 2, 25};
        case TipoMissione::ruota: return {{1, 1, 1, 1}, 1, 15};
        case TipoMissione::scrigno: return {{1, 1, 2, 2}, 1, 15};
        case TipoMissione::vittorie: return {{1, 2, 2, 3}, 3, 35};
        case TipoMissione::spaccata: return {{1, 1, 1, 1}, 2, 25};
        case TipoMissione::serie: return {{2, 3, 3, 4}, 3, 35};
        case TipoMissione::doppiette: return {{1, 1, 2, 2}, 3, 35};
        case TipoMissione::senzaFalli: return {{1, 1, 1, 1}, 4, 40};
        case TipoMissione::treStelle: return {{1, 1, 1, 1}, 4, 40};
    }
    return {{1, 1, 1, 1}, 2, 25};
}

// Fixes goal and prizes at creation. The tier is a sixth of the level, capped at 3: levels 0 to 5
// give tier 0, 6 to 11 tier 1, 12 to 17 tier 2, 18 and above tier 3. The level must not be
// negative, because the tier is used as an array index.
Missione crea(TipoMissione tipo, int64_t livello, int64_t base) {
    const Voce v = voce(tipo);
    const int64_t tier = std::min<int64_t>(livello / 6, 3);
    int64_t monete = 0;
    // At level 7 the base is 60 + 12 * 7 = 144, so the four cases pay 72, 144, 216 and 288 coins.
    // The base built by aggiornaMissioni is even, so halving it loses nothing.
    switch (v.monete2) {
        case 1: monete = base / 2; break;
        case 2: monete = base; break;
        case 3: monete = 3 * base / 2; break;
        default: monete = 2 * base; break;
    }
    return Missione(tipo, v.obiettivi[static_cast<size_t>(tier)], monete, v.esperienza);
}

}  // namespace

// Returns true when a new set was made. Any change of day replaces the set, even a step back to an
// earlier day, and progress or prizes not yet claimed go with the old one. An empty list is filled
// even if the day number already matches.
bool Profilo::aggiornaMissioni(Data ora) {
    const int64_t d = giorno(ora);
    if (d == giornoMissioni && !missioni.empty()) return false;
    giornoMissioni = d;
    bonusMissioniRitirato = false;

    // Seeded by the day alone, so every player has the same kinds that day. A day before
    // year 1 seeds with the bit pattern of its (negative) number.
    Generatore g(static_cast<uint64_t>(d) * 0x9E3779B1ull + 77);
    // This draw is discarded. Removing it would shift the three draws below and change which
    // missions a given day brings.
    g.prossimo();

    // The level is read once here, so goals and prizes stay as they are for the day even if the
    // player levels up.
    const int64_t livello = livelloGiocatore();
    const int64_t base = 60 + 12 * livello;
    // The three pools share no kind, so the day's missions always differ in kind. avanza and
    // ritiraMissione depend on this, since both stop at the first match.
    static constexpr std::array<TipoMissione, 4> primo{TipoMissione::palle, TipoMissione::partite, TipoMissione::ruota,
                                                       TipoMissione::scrigno};
    static constexpr std::array<TipoMissione, 3> secondo{TipoMissione::vittorie, TipoMissione::spaccata,
                                                         TipoMissione::serie};
    static constexpr std::array<TipoMissione, 3> terzo{TipoMissione::doppiette, TipoMissione::senzaFalli,
                                                       TipoMissione::treStelle};
    // Each bound must equal the size of its pool, and the draws must stay in this order: swapping
    // them or resizing a pool changes the selection for a given day.
    const TipoMissione a = primo[static_cast<size_t>(g.intero(4))];
    const TipoMissione b = secondo[static_cast<size_t>(g.intero(3))];
    const TipoMissione c = terzo[static_cast<size_t>(g.intero(3))];
    missioni = {crea(a, livello, base), crea(b, livello, base), crea(c, livello, base)};
    return true;
}

// Does nothing for a zero or negative amount, or when today's set has no mission of this kind, so
// callers can report events without checking what is active.
void Profilo::avanza(TipoMissione tipo, int64_t n) {
    if (n <= 0) return;
    auto it = std::find_if(missioni.begin(), missioni.end(), [&](const Missione& m) { return m.tipo == tipo; });
    if (it == missioni.end()) return;
    if (tipo == TipoMissione::serie)
        it->fatto = std::max(it->fatto, n);  // a run is a best, not a sum
    else
        numeri::aggiungi(it->fatto, n);
    // Capping at the goal keeps progress in range: 10 done of 12 plus 5 more stops at 12.
    it->fatto = std::min(it->fatto, it->obiettivo);
}

// The day is refreshed first, so a match ending after midnight counts toward the new day's
// missions and not the expired ones. The statistics are updated whichever missions are active.
void Profilo::registra(const Conteggi& k, bool vinta, int64_t falli, int64_t stelle, Data ora) {
    aggiornaMissioni(ora);
    numeri::aggiungi(statistiche.partite, 1);
    numeri::aggiungi(statistiche.palle, k.palle);
    numeri::aggiungi(statistiche.doppiette, k.doppiette);
    statistiche.serieMassima = std::max(statistiche.serieMassima, k.serieMassima);
    numeri::aggiungi(statistiche.spaccate, k.spaccateConPalla);

    avanza(TipoMissione::partite, 1);
    avanza(TipoMissione::palle, k.palle);
    avanza(TipoMissione::doppiette, k.doppiette);
    avanza(TipoMissione::serie, k.serieMassima);
    avanza(TipoMissione::spaccata, k.spaccateConPalla);
    // These three kinds need a win: a lost match without fouls advances none of them.
    if (vinta) {
        avanza(TipoMissione::vittorie, 1);
        if (falli == 0) avanza(TipoMissione::senzaFalli, 1);
        if (stelle == 3) avanza(TipoMissione::treStelle, 1);
    }
}

// Refreshes the day before counting, as registra does, so the spin lands on the current set.
void Profilo::registraRuota(Data ora) {
    aggiornaMissioni(ora);
    numeri::aggiungi(statistiche.ruote, 1);
    avanza(TipoMissione::ruota, 1);
}

void Profilo::registraScrigno(Data ora) {
    aggiornaMissioni(ora);
    numeri::aggiungi(statistiche.scrigniAperti, 1);
    avanza(TipoMissione::scrigno, 1);
}

// Counts the finished but unclaimed missions, plus one for a ready bonus. The bonus needs every
// mission claimed, so when it is ready it is the only item counted.
int64_t Profilo::missioniDaRitirare() const {
    int64_t n = 0;
    for (const auto& m : missioni)
        if (m.completa() && !m.ritirata) ++n;
    return n + (bonusMissioniPronto() ? 1 : 0);
}

bool Profilo::bonusMissioniPronto() const {
    // The check for an empty list is needed because all_of is true on an empty range, which would
    // offer a bonus with no missions.
    return !missioni.empty() && !bonusMissioniRitirato &&
           std::all_of(missioni.begin(), missioni.end(), [](const Missione& m) { return m.ritirata; });
}

// Pays a mission once and returns its coin prize. An unknown id, an unfinished mission or one
// already claimed gives nullopt and changes nothing. The day is not refreshed here, so the claim
// applies to the set currently held.
std::optional<int64_t> Profilo::ritiraMissione(std::string_view id) {
    auto it = std::find_if(missioni.begin(), missioni.end(), [&](const Missione& m) { return m.id() == id; });
    if (it == missioni.end() || !it->completa() || it->ritirata) return std::nullopt;
    it->ritirata = true;
    guadagna(it->premio);
    numeri::aggiungi(esperienza, it->esperienza);
    return it->premio;
}

// Marks the bonus as taken and returns the chest kind; nothing is opened or credited here. The
// flag stays set until aggiornaMissioni makes a new set.
std::optional<TipoScrigno> Profilo::ritiraBonusMissioni() {
    if (!bonusMissioniPronto()) return std::nullopt;
    bonusMissioniRitirato = true;
    return TipoScrigno::argento;
}
