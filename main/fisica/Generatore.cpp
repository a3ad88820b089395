/*
 * Derives normal deviates and bounded integers from the generator's raw steps.
 */
#include "Generatore.h"

#include <algorithm>
#include <cmath>

double Generatore::gauss() {
    double u1 = uniforme();
    double u2 = uniforme();
    // The logarithm of 0 is infinite; the floor limits the result to about ±7.43.
    return std::sqrt(-2.0 * std::log(std::max(u1, 1e-12))) * std::cos(6.283185307179586 * u2);
}

uint64_t Generatore::sotto(uint64_t n) {
    if (n == 0) return 0;
    for (;;) {
        unsigned __int128 m = static_cast<unsigned __int128>(prossimo()) * n;
        uint64_t basso = static_cast<uint64_t>(m);
        if (basso < n) {
            // Redrawing products whose low half is under this threshold keeps all results equally
            // likely.
            uint64_t soglia = (0 - n) % n;  // (2^64 − n) mod n
            if (basso < soglia) continue;
        }
        return static_cast<uint64_t>(m >> 64);
    }
}
