#pragma once
// What the career, tournament and event screens show, worked out from a copy of the
// profile, a tournament or a moment: the level rows and hall cards, the home's career
// card, the tournament cards and bracket, the event card and its calendar. Pure
// functions; the views bind to them through ContiCarrieraQml.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Data.h"
#include "EventoSpeciale.h"
#include "Profilo.h"
#include "Torneo.h"

namespace ContiCarriera {

// ---- Career ----

/// One level row of a hall card.
struct Riga {
    bool aperto = false;   // not beyond the open level
    int64_t stelle = 0;    // 0 to 3
    bool capo = false;     // the hall's fifth level
    bool attuale = false;  // the open level itself
    bool gioca = false;    // the current level without stars shows "GIOCA" instead of its stars
    int64_t pallina = 1;   // (level modulo 15) + 1
    std::string avversario;
};
/// The row of career level `livello` (0 to the last level).
Riga riga(const Profilo& p, int64_t livello);

/// One hall card.
struct Sala {
    bool aperta = false;
    bool attuale = false;  // open, and the next hall is not
    int64_t stelle = 0;    // the sum over the hall's five levels, 0 to 15
    int64_t tema = 0;
    std::string nome;
    std::string numero;   // "SALA 3"
    std::string posta;    // plain digits, or "Gratis" for a free hall
    std::string premio;   // plain digits
    std::string chiusa;   // "Vinci la sala 2"
};
Sala sala(const Profilo& p, int64_t indice);

/// The hall the career screen centres when it comes on screen: the one of the open level.
int64_t salaIniziale(const Profilo& p);

/// The home's career card.
struct Eroe {
    int64_t livello = 0;  // L, the open level
    int64_t sala = 0;     // s = L / 5
    bool capo = false;
    bool completa = false;  // every level has stars
    TipoScrigno scrigno = TipoScrigno::legno;
    std::optional<std::string> stecca;  // the hall's cue on its boss level, when not owned
    std::string nomePremio;             // "Scrigno e stecca …" or the chest's name
    std::string nomeSala;
    std::string conteggioSale;  // "SALA 1 DI 10"
    std::string rigaLivello;    // "Livello 1 di 50", or the completed career's line
    std::string avversario;
    QString posta;   // Italian grouping, or "Gratis"
    QString premio;  // Italian grouping
    int64_t tema = 0;
};
Eroe eroe(const Profilo& p);

/// One step of a hall's level steps.
enum class Passo { vinto, attuale, altro };
/// The five steps of hall `sala`, the level `attuale` marked as current while it has no stars.
std::vector<Passo> passi(const Profilo& p, int64_t sala, int64_t attuale);

// ---- Tournaments ----

/// A sign-up card.
struct SchedaTorneo {
    bool bloccata = false;  // the player's level is below the kind's
    int64_t trofeo = 1;     // the trophy's grade: 1 + the chest kind
    QString quota, premio, secondo;  // Italian grouping
    QString aiuto;                   // the prize pool's tooltip
    std::string tempo;               // "25 secondi"
    std::string scrigno;             // the chest's name
    std::string livello;             // "Dal livello 5"
};
SchedaTorneo schedaTorneo(const Profilo& p, const TipoTorneo& tipo);

/// The name the bracket shows for player `i`: the opponents by name, the player as "Tu"
/// when so named, else as "N (tu)".
std::string nome(const Torneo& t, int64_t i);

/// The tournament can never end: not finished and the player has no match to play (out
/// with rounds missing, or a damaged bracket).
bool bloccato(const Torneo& t);

/// One row of a match box.
struct RigaTabellone {
    std::optional<int64_t> giocatore;  // none while the match is not decided
    bool vince = false;
    bool perde = false;
};
/// A match box: its two rows and whether it is the player's current match.
struct Incontro {
    RigaTabellone sopra, sotto;
    bool delGiocatore = false;
};
/// The match boxes of round `r` (4, 2 and 1 for rounds 0, 1, 2).
std::vector<Incontro> incontri(const Torneo& t, int64_t r);
/// The round's heading is gold: the round being played of a tournament not finished.
bool turnoAcceso(const Torneo& t, int64_t r);

/// The bracket's action.
enum class Azione { nessuna, vinto, secondo, eliminato, bloccato, gioca };
struct AzioneTabellone {
    Azione tipo = Azione::nessuna;
    std::string testo;
    std::string pulsante;
};
AzioneTabellone azione(const Torneo& t);

// ---- Timed events ----

/// The name of the symbol of an event's rule.
std::string simbolo(EventoSpeciale::Regola r);

/// One milestone of the event card.
struct Traguardo {
    std::string obiettivo;  // "3 vittorie", "1 vittoria", "500 punti"
    double valore = 0;      // the bar, 0 to 1
    bool raggiunto = false;
    bool ritirato = false;
    bool ritirabile = false;
    Premio premio;
};
/// The event card of the running event `a` at `ora`.
struct SchedaEvento {
    bool corsa = false;
    int64_t punti = 0;  // of the running period only
    std::string fine;   // "Finisce tra …"
    std::string risultato;
    std::string sotto;
    std::vector<Traguardo> traguardi;
};
SchedaEvento schedaEvento(const Profilo& p, const EventoSpeciale::Attivo& a, Data ora);

/// One tile of the events calendar.
struct Prossimo {
    EventoSpeciale evento;
    Data inizio;
    std::string manca;  // "tra …"
};
/// The events after the running one, in rotation order, each with its start.
std::vector<Prossimo> calendario(const EventoSpeciale::Attivo& a, Data ora);
/// The calendar's label.
std::string etichettaCalendario();

/// The profile's event record belongs to another period than the one running at `ora`.
bool eventoDaAggiornare(const Profilo& p, Data ora);

}  // namespace ContiCarriera
