// The wheel of fortune, the mega wheel and the daily prize.
#include <algorithm>
#include <array>

#include "Calendario.h"
#include "Numeri.h"
#include "Profilo.h"

namespace {

// Both weight tables add up to 100, so each weight reads as a percentage. Entry i belongs to slice
// i of `spicchiRuota` or `spicchiMega`; moving a prize without its weight changes its odds.
constexpr std::array<double, 8> pesiRuota{24.0, 18.0, 16.0, 10.0, 20.0, 7.0, 3.0, 2.0};
constexpr std::array<double, 8> pesiMega{24.0, 14.0, 16.0, 12.0, 12.0, 14.0, 5.0, 3.0};
constexpr std::array<int64_t, 7> premiGiorno{50, 80, 120, 160, 220, 300, 500};

// One uniform draw; each slice covers r from its cumulative start (inclusive) to its end.
int64_t spicchio(const std::array<double, 8>& pesi, Generatore& casuale) {
    double totale = 0;
    for (double p : pesi) totale += p;
    double r = casuale.uniforme() * totale;
    // With the wheel's weights and r = 45: 45 − 24 = 21, 21 − 18 = 3, 3 − 16 = −13, so slice 2
    // wins.
    for (size_t i = 0; i < pesi.size(); ++i) {
        r -= pesi[i];
        if (r < 0) return static_cast<int64_t>(i);
    }
    // Reached only if rounding leaves r at 0 or above after the last weight.
    return 0;
}

// An index outside 0–7 weighs 0 instead of reading past the table.
double peso(const std::array<double, 8>& pesi, int64_t i) {
    return i >= 0 && i < 8 ? pesi[static_cast<size_t>(i)] : 0.0;
}

}  // namespace

const std::array<Premio, 8>& Profilo::spicchiRuota() {
    // The last slice, the gold chest, has weight 2 in `pesiRuota`: two spins in a hundred.
    static const std::array<Premio, 8> spicchi{
        Premio::monete(50),  Premio::monete(150), Premio::scrigno(TipoScrigno::legno),   Premio::monete(300),
        Premio::monete(80),  Premio::scrigno(TipoScrigno::argento), Premio::monete(600), Premio::scrigno(TipoScrigno::oro),
    };
    return spicchi;
}

const std::array<Premio, 8>& Profilo::spicchiMega() {
    static const std::array<Premio, 8> spicchi{
        Premio::monete(1500),    Premio::diamanti(10),    Premio::scrigno(TipoScrigno::argento),
        Premio::monete(4000),    Premio::pezzo("diamante"), Premio::scrigno(TipoScrigno::oro),
        Premio::diamanti(40),    Premio::monete(20000),
    };
    return spicchi;
}

double Profilo::pesoSpicchio(int64_t i) { return peso(pesiRuota, i); }
double Profilo::pesoMega(int64_t i) { return peso(pesiMega, i); }
int64_t Profilo::giraRuota(Generatore& casuale) { return spicchio(pesiRuota, casuale); }
int64_t Profilo::giraRuotaMega(Generatore& casuale) { return spicchio(pesiMega, casuale); }

// The free spin returns with the calendar day, not after 24 hours; a profile that has never spun
// has it at once.
bool Profilo::ruotaDisponibile(Data ora) const {
    return !ultimaRuota || !calendario::stessoGiorno(*ultimaRuota, ora);
}

bool Profilo::giroRuotaPossibile(Data ora) const { return ruotaDisponibile(ora) || diamanti >= prezzoGiroRuota; }

// The free spin goes first, and diamonds are spent only once it is used. A paid spin leaves
// `ultimaRuota` alone. The slice itself is drawn separately, by `giraRuota`.
bool Profilo::prendiGiroRuota(Data ora) {
    if (ruotaDisponibile(ora)) {
        ultimaRuota = ora;
        return true;
    }
    if (diamanti < prezzoGiroRuota) return false;
    diamanti -= prezzoGiroRuota;
    return true;
}

bool Profilo::prendiGiroMega() {
    if (diamanti < prezzoRuotaMega) return false;
    diamanti -= prezzoRuotaMega;
    return true;
}

std::optional<int64_t> Profilo::premioGiornaliero(Data ora) {
    if (!ultimoPremioGiorno) {
        giorniDiFila = 1;
    } else if (calendario::stessoGiorno(*ultimoPremioGiorno, ora)) {
        return std::nullopt;
    } else if (calendario::stessoGiorno(*ultimoPremioGiorno, calendario::ieri(ora))) {
        // From the seventh day in a row the run stays at 7, so day eight pays 500 again. A missed
        // day starts over at 50.
        giorniDiFila = std::min<int64_t>(numeri::somma(giorniDiFila, 1), 7);
    } else {
        giorniDiFila = 1;
    }
    // The run indexes the table: a stored value outside 1–7 must not reach past it.
    giorniDiFila = std::clamp<int64_t>(giorniDiFila, 1, 7);
    // The date is stored with the payment, so a second call on the same day returns nothing and
    // leaves the run untouched.
    ultimoPremioGiorno = ora;
    const int64_t importo = premiGiorno[static_cast<size_t>(giorniDiFila - 1)];
    guadagna(importo);
    return importo;
}
