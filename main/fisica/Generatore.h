#pragma once
// The two seeded xorshift64 generators (13, 7, 17) behind every random choice: the
// game's `Generatore` (racks, the computer, the economy) and the drawing generator
// `SistemaCasuale` (decorations, effects). Same seed, same sequence, on every machine.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace casuale_detail {
inline constexpr uint64_t passo(uint64_t s) {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
}
}  // namespace casuale_detail

struct Generatore {
    uint64_t s;

    /// A seed of 0 is replaced by 0x9E3779B97F4A7C15.
    explicit constexpr Generatore(uint64_t seme = 0) : s(seme == 0 ? 0x9E3779B97F4A7C15ull : seme) {}

    /// One xorshift step; the new state is the drawn value.
    constexpr uint64_t prossimo() {
        s = casuale_detail::passo(s);
        return s;
    }
    /// [0, 1): 53 high bits of one step.
    double uniforme() { return static_cast<double>(prossimo() >> 11) * 0x1.0p-53; }
    double intervallo(double a, double b) { return a + uniforme() * (b - a); }
    /// One step modulo n; 0 (still one step) when n < 2.
    int64_t intero(int64_t n) {
        uint64_t x = prossimo();
        if (n < 2) return 0;
        return static_cast<int64_t>(x % static_cast<uint64_t>(n));
    }
    /// Standard normal by Box–Muller, two steps; the second value is not kept.
    double gauss();
    /// Uniform integer below n (n ≥ 1) by multiply-high with rejection, as the standard
    /// random interface draws a bound through this generator.
    uint64_t sotto(uint64_t n);

    // The standard uniform random bit generator interface.
    using result_type = uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<uint64_t>::max(); }
    result_type operator()() { return prossimo(); }

    bool operator==(const Generatore&) const = default;
};

struct SistemaCasuale {
    uint64_t s;

    /// The seed times 0x9E3779B97F4A7C15 (wrapping), with the lowest bit set.
    explicit constexpr SistemaCasuale(uint64_t seme = 0) : s((seme * 0x9E3779B97F4A7C15ull) | 1u) {}

    /// [0, 1): one step.
    double u() {
        s = casuale_detail::passo(s);
        return static_cast<double>(s >> 11) * 0x1.0p-53;
    }
};

/// Backwards Fisher–Yates: for i from n−1 down to 1, one step x and a swap of i with
/// x mod (i + 1). Lists shorter than 2 draw nothing.
template <typename T>
void mescola(std::vector<T>& lista, Generatore& casuale) {
    if (lista.size() < 2) return;
    for (size_t i = lista.size() - 1; i >= 1; --i) {
        uint64_t x = casuale.prossimo();
        std::swap(lista[i], lista[x % (i + 1)]);
    }
}
