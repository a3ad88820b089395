#pragma once
// The timed special events: a rotation of four, two days each, the same moments for
// every player.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Data.h"
#include "Premio.h"

struct EventoSpeciale {
    enum class Regola { senzaGuida, lampo, notte9, corsa };

    struct Traguardo {
        int64_t punti = 0;
        Premio premio;
    };

    /// The event running at a moment.
    struct Attivo;

    std::string id;
    std::string nome;
    std::string motto;
    std::string descrizione;
    Regola regola = Regola::corsa;
    std::array<Traguardo, 3> traguardi;
    uint32_t colore = 0;  // 0xRRGGBB

    static constexpr int64_t giorni = 2;
    static constexpr double durata = 172800.0;
    /// Start of period 0, seconds since 1970 (00:00 of 5 January 2026, Central European Time).
    static constexpr double origine = 1767567600.0;
    /// An event id shown instead of the scheduled one (set once by the self-test);
    /// empty when none.
    static inline std::string forzato;

    static const std::vector<EventoSpeciale>& giro();
    static Attivo attivo(Data t);
    /// The time from `ora` to `fine` as the countdowns show it ("45 min", "5 h 07 min",
    /// "1 g 3 h"); at least one minute.
    static std::string manca(Data fine, Data ora);

    bool operator==(const EventoSpeciale& o) const { return id == o.id; }
};

struct EventoSpeciale::Attivo {
    EventoSpeciale evento;
    int64_t periodo = 0;
    Data fine;
    EventoSpeciale prossimo;
};

namespace regola {
std::string_view raw(EventoSpeciale::Regola r);
}
