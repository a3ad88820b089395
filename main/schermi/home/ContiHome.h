#pragma once
// What the home screen shows, worked out from a copy of the profile and a moment: the
// canvas scale, the countdown to the next free spin, the four cards of the event column,
// the tiles that change, the cards of the right column, the statistics of the bottom bar,
// the player plate, the strips and the fireflies. Pure functions; the views bind to them
// through StatoHome.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Data.h"
#include "EventoSpeciale.h"
#include "Premio.h"
#include "Profilo.h"

namespace ContiHome {

/// Design size of the home's canvas.
inline constexpr double baseLarghezza = 1240;
inline constexpr double baseAltezza = 776;

/// The home's canvas in a window of W × H: scale s = max(0.5, min(W / 1240, H / 776)) and
/// the design size W / s by H / s.
struct Tela {
    double scala;
    double larghezza;
    double altezza;
};
Tela tela(double larghezza, double altezza);

/// The start of the local calendar day after the one of `ora` (a calendar day, so 23 or
/// 25 hours away on the days the clocks change).
Data prossimaMezzanotte(Data ora);
/// "tra H h MM": whole minutes to the next local midnight (at least 1), as hours and
/// two-digit minutes.
std::string mancaAlGiro(Data ora);

/// One round card of the event column.
struct Carta {
    std::string targhetta;
    bool acceso = false;
    int64_t pallino = 0;
    std::string aiuto;
};
/// The wheel card at `ora`: "GRATIS", lit, dot 1 while the free spin is there, else the
/// countdown.
Carta ruota(const Profilo& p, Data ora);
/// Missions completed today (progress at or above the target).
int64_t missioniCompletate(const Profilo& p);
/// The sum of the grades reached over every trophy.
int64_t gradiTrofei(const Profilo& p);
Carta missioni(const Profilo& p);
Carta trofei(const Profilo& p);
/// The win-streak card: never a dot, lit from two wins in a row.
Carta serie(const Profilo& p);

/// The tournaments tile: its subtitle and whether it is highlighted.
struct Tornei {
    std::string sotto;
    bool evidenzia = false;
};
Tornei tornei(const Profilo& p);

/// The event tile at `ora`.
struct TesseraEvento {
    std::string nome;
    std::string sotto;
    uint32_t colore = 0;
    bool evidenzia = false;
    EventoSpeciale::Regola regola = EventoSpeciale::Regola::corsa;
};
TesseraEvento evento(const Profilo& p, Data ora);

/// The player plate.
struct Targa {
    int64_t livello = 1;
    int64_t guadagnata = 0;  // experience above the level's threshold
    int64_t passo = 1;       // the level's step, at least 1
    double progresso = 0;    // unclamped, for the bar
    double anello = 0.03;    // the ring's arc: the progress within 0.03…1
    std::string riga;        // "%lld / %lld esperienza"
};
Targa targa(const Profilo& p);

/// The cue card.
struct SchedaStecca {
    std::string nome;
    std::string rarita;  // in capitals
    int rarita_indice = 0;
    double mira = 0, forza = 0, effetto = 0;
    std::array<uint32_t, 3> colori{};
    int64_t bonusMonete = 0;
};
SchedaStecca stecca(const Profilo& p);

/// The prize-road card.
struct SchedaStrada {
    int64_t livello = 1;     // L
    int64_t daRitirare = 0;  // n
    int64_t mostrato = 2;    // T: the lowest waiting level, else L + 1
    int64_t mancano = 0;     // experience still missing to L + 1
    std::string stato;       // the status line or the tag's text
    bool etichetta = false;  // the status is a green tag
    std::string didascalia;  // "PRONTO" or "AL LIVELLO %lld"
    Premio premio;           // the prize of level T
};
SchedaStrada strada(const Profilo& p);

/// The collection card.
struct SchedaCollezione {
    int64_t montate = 0;
    int64_t totale = 0;
    std::optional<std::string> bersaglio;  // the cue closest to completion, none when all are owned
    std::string nome;
    std::string rarita;  // in capitals
    int rarita_indice = 0;
    int64_t pezzi = 0;  // pieces held of the target, at most four
    std::string suggerimento;
};
SchedaCollezione collezione(const Profilo& p);

/// One statistic of the bottom bar.
struct Numero {
    std::string simbolo;
    std::string valore;
    std::string nome;
};
std::array<Numero, 5> barraBassa(const Profilo& p);

/// One firefly at time `t` (seconds since 2001) in a layer w × h.
struct Lucciola {
    double x, y, raggio, alfa;
};
Lucciola lucciola(int i, double t, double larghezza, double altezza);

}  // namespace ContiHome
