#pragma once
// Eight-player knockout tournaments: the five kinds and the bracket in progress.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Generatore.h"
#include "Negozio.h"
#include "Partita.h"

struct TipoTorneo {
    std::string id;
    std::string nome;
    int64_t quota = 0;    // entry fee, coins
    int64_t premio = 0;   // coins for the winner
    int64_t secondo = 0;  // coins for the runner-up
    TipoScrigno scrigno = TipoScrigno::legno;
    std::array<double, 2> bravura{};  // the opponents' skills, lower and upper bound
    int64_t livello = 1;              // player level needed
    double tempoTiro = 25;            // seconds per shot
    int64_t tema = 0;

    static const std::vector<TipoTorneo>& tutti();
    /// The kind with this id; the first kind ("napoli") when none has it.
    static const TipoTorneo& con(std::string_view id);
};

struct Torneo {
    std::string tipo;  // id of its TipoTorneo
    Specialita specialita = Specialita::palla8;
    std::vector<std::string> nomi;  // 8; index 0 is the player
    std::vector<double> bravure;    // 8; entry 0 plays no part
    std::vector<std::vector<int64_t>> turni;  // winners of each round played, in match order
    bool eliminato = false;
    bool inCorso = false;  // a match of the player was started and not yet recorded

    static const std::array<std::string, 3>& nomiTurni();
    static const std::array<std::string, 24>& rosa();

    Torneo() = default;
    /// Draws a new field for the player: seven opponents' names and skills.
    Torneo(const TipoTorneo& tipo, Specialita specialita, const std::string& giocatore, Generatore& casuale);

    const TipoTorneo& definizione() const { return TipoTorneo::con(tipo); }
    /// Rounds played, 0 to 3.
    int64_t turno() const { return static_cast<int64_t>(turni.size()); }
    bool finito() const { return turni.size() >= 3; }
    /// The players of round k: 0 to 7 for round 0, the winners of round k − 1 after it,
    /// empty for a round not reached.
    std::vector<int64_t> partecipanti(int64_t k) const;
    /// The player's opponent in the current round, if the player still has a match.
    std::optional<int64_t> avversario() const;
    std::optional<int64_t> vincitore() const;
    bool vinto() const;
    /// Finished as the losing finalist.
    bool secondo() const;

    /// Records the player's match of the current round and settles the round's other
    /// matches; after a loss every remaining round is settled at once.
    void registra(bool vinta, Generatore& casuale);

    /// Eight names, eight skills and round winners that are player indices: the form
    /// that every operation here relies on.
    bool valido() const;

    bool operator==(const Torneo&) const = default;
};
