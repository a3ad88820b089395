#pragma once
// Integer arithmetic of the economy on values that may come from a stored profile:
// additions stop at the 64-bit bounds instead of overflowing.
#include <cmath>
#include <cstdint>
#include <limits>

namespace numeri {

/// Bound for counts derived from a moment (periods, minutes): far beyond any clock,
/// far inside 64 bits.
inline constexpr double limitePeriodi = 1e15;

/// x rounded toward zero, clamped to ±limite; NaN gives 0.
inline int64_t intero(double x, double limite) {
    if (std::isnan(x)) return 0;
    if (x > limite) x = limite;
    if (x < -limite) x = -limite;
    return static_cast<int64_t>(x);
}

/// a + b, held at the 64-bit bounds.
inline int64_t somma(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<int64_t>::max()
                                                       : std::numeric_limits<int64_t>::min();
    return r;
}

/// a − b, held at the 64-bit bounds.
inline int64_t differenza(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? std::numeric_limits<int64_t>::max()
                                                       : std::numeric_limits<int64_t>::min();
    return r;
}

inline void aggiungi(int64_t& a, int64_t b) { a = somma(a, b); }

}  // namespace numeri
