#pragma once
// Shared helpers of the profile tests: local moments in the tests' time zone
// (Europe/Rome, fixed for the whole test program) and small profile builders.
#include <ctime>

#include "Data.h"
#include "Profilo.h"

namespace aiuto {

/// The moment of a local clock time in Europe/Rome (DST resolved by the zone).
Data locale(int anno, int mese, int giorno, int ora = 12, int minuto = 0, int secondo = 0);

/// Sets TZ for the life of the object and restores Europe/Rome afterwards.
struct Fuso {
    explicit Fuso(const char* tz);
    ~Fuso();
};

/// A generator whose next `prossimo()` returns exactly `valore` (the xorshift step undone).
Generatore conProssimo(uint64_t valore);
/// A generator whose next `uniforme()` is the smallest draw not below `u`.
Generatore conUniforme(double u);

/// A profile with exactly this much experience.
inline Profilo conEsperienza(int64_t e) {
    Profilo p;
    p.esperienza = e;
    return p;
}

}  // namespace aiuto
