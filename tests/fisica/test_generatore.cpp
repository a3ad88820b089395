// The seeded generators: first values, every draw's step count, the bounds of the
// uniform draw, the shuffle and the bounded draw of the standard interface.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Generatore.h"

namespace {

// The state whose next xorshift step gives s: undoes the three steps in reverse.
uint64_t annullaSinistra(uint64_t y, int k) {
    uint64_t x = y;
    for (int i = 0; i < 64 / k + 1; ++i) x = y ^ (x << k);
    return x;
}
uint64_t annullaDestra(uint64_t y, int k) {
    uint64_t x = y;
    for (int i = 0; i < 64 / k + 1; ++i) x = y ^ (x >> k);
    return x;
}
uint64_t precedente(uint64_t s) { return annullaSinistra(annullaDestra(annullaSinistra(s, 17), 7), 13); }

TEST(Generatore, semiEPrimiValori) {
    EXPECT_EQ(Generatore(0).s, 0x9E3779B97F4A7C15ull);
    Generatore g(1);
    EXPECT_EQ(g.s, 1u);
    EXPECT_EQ(g.prossimo(), 0x40822041u);
    EXPECT_EQ(g.s, 0x40822041u);
    EXPECT_EQ(g.prossimo(), 0x100041060c011441ull);
    EXPECT_EQ(g.prossimo(), 0x9b1e842f6e862629ull);
    // The inverse used below really is the inverse.
    EXPECT_EQ(precedente(0x40822041u), 1u);
}

TEST(Generatore, unaCopiaProsegueDaSola) {
    Generatore a(42);
    a.prossimo();
    Generatore b = a;
    uint64_t da = a.prossimo();
    EXPECT_EQ(b.prossimo(), da);
    a.prossimo();
    EXPECT_NE(a, b);
}

TEST(SistemaCasuale, semiEPrimoValore) {
    EXPECT_EQ(SistemaCasuale(0).s, 1u);
    EXPECT_EQ(SistemaCasuale(1).s, 0x9E3779B97F4A7C15ull);
    EXPECT_EQ(SistemaCasuale(2).s, (2 * 0x9E3779B97F4A7C15ull) | 1u);
    SistemaCasuale c(0);
    EXPECT_EQ(c.u(), static_cast<double>(0x40822041u >> 11) * 0x1.0p-53);
    EXPECT_EQ(c.s, 0x40822041u);
}

TEST(Generatore, uniformeEIntervallo) {
    Generatore g(1);
    EXPECT_EQ(g.uniforme(), static_cast<double>(0x40822041u >> 11) * 0x1.0p-53);
    Generatore h(1);
    double u = static_cast<double>(0x40822041u >> 11) * 0x1.0p-53;
    EXPECT_EQ(h.intervallo(-0.15, 0.15), -0.15 + u * (0.15 - -0.15));
    EXPECT_EQ(h.s, 0x40822041u);
}

TEST(Generatore, uniformeNonArrivaAUno) {
    Generatore g(precedente(~0ull));
    double u = g.uniforme();
    EXPECT_EQ(u, 1.0 - 0x1.0p-53);
    EXPECT_LT(u, 1.0);
    Generatore z(precedente(1));  // next state 1: the smallest draw
    EXPECT_EQ(z.uniforme(), 0.0);
}

TEST(Generatore, interoConLimitiPiccoliFaComunqueUnPasso) {
    for (int64_t n : {1, 0, -5}) {
        Generatore g(1);
        EXPECT_EQ(g.intero(n), 0) << n;
        EXPECT_EQ(g.s, 0x40822041u) << n;
    }
    Generatore g(1);
    EXPECT_EQ(g.intero(10), static_cast<int64_t>(0x40822041u % 10));
    EXPECT_EQ(g.intero(1000), static_cast<int64_t>(0x100041060c011441ull % 1000));
}

TEST(Generatore, gaussDueUniformi) {
    Generatore g(1);
    Generatore c = g;
    double u1 = c.uniforme(), u2 = c.uniforme();
    EXPECT_EQ(g.gauss(), std::sqrt(-2 * std::log(u1)) * std::cos(6.283185307179586 * u2));
    EXPECT_EQ(g, c);  // exactly two steps
}

TEST(Generatore, gaussConPrimaUniformeZero) {
    Generatore g(precedente(1));  // the first uniform is exactly 0
    double u2 = static_cast<double>(0x40822041u >> 11) * 0x1.0p-53;
    double x = g.gauss();
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_EQ(x, std::sqrt(-2 * std::log(1e-12)) * std::cos(6.283185307179586 * u2));
}

TEST(Generatore, gaussHaMediaZeroEVarianzaUno) {
    Generatore g(12345);
    double somma = 0, quadrati = 0;
    const int n = 40000;
    for (int i = 0; i < n; ++i) {
        double x = g.gauss();
        somma += x;
        quadrati += x * x;
    }
    EXPECT_NEAR(somma / n, 0, 0.03);
    EXPECT_NEAR(quadrati / n, 1, 0.03);
}

TEST(Generatore, sottoMoltiplicaEScarta) {
    // Small bound: the high word of x·n.
    Generatore g(1);
    EXPECT_EQ(g.sotto(6), 0u);  // 0x40822041 · 6 < 2^64
    Generatore h(precedente(~0ull));
    EXPECT_EQ(h.sotto(6), 5u);
    // With n = 2^63 + 1 a draw is rejected when the low word of x·n is below 2^63 − 1;
    // the accepted x gives x >> 1. Seed 4 is rejected three times before a draw is kept.
    const uint64_t n = (1ull << 63) + 1;
    Generatore atteso(4);
    uint64_t x, passi = 0;
    for (;;) {
        x = atteso.prossimo();
        ++passi;
        uint64_t basso = x * n;
        if (basso >= (1ull << 63) - 1) break;
    }
    ASSERT_EQ(passi, 4u) << "seed 4 must exercise a rejection";
    Generatore r(4);
    EXPECT_EQ(r.sotto(n), x >> 1);
    EXPECT_EQ(r, atteso);
}

TEST(Generatore, mescola) {
    std::vector<int> uno{5};
    Generatore g(1);
    mescola(uno, g);
    EXPECT_EQ(uno, std::vector<int>{5});
    EXPECT_EQ(g.s, 1u);

    std::vector<int> vuota;
    mescola(vuota, g);
    EXPECT_EQ(g.s, 1u);

    // i = 2: 0x40822041 mod 3 = 0; i = 1: 0x100041060c011441 mod 2 = 1.
    std::vector<int> tre{10, 20, 30};
    mescola(tre, g);
    EXPECT_EQ(tre, (std::vector<int>{30, 20, 10}));
    EXPECT_EQ(g.s, 0x100041060c011441ull);

    std::vector<int> tredici{2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};
    Generatore a(1), b(1);
    mescola(tredici, a);
    for (int i = 0; i < 12; ++i) b.prossimo();
    EXPECT_EQ(a, b);
    EXPECT_EQ(tredici, (std::vector<int>{2, 11, 10, 4, 6, 9, 5, 15, 13, 14, 12, 7, 3}));
}

}  // namespace
