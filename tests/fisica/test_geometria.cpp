// Plane vectors, the strict number reader behind the environment variables, the
// table length and the geometry of the default 1.98 m table.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>

#include "Ambiente.h"
#include "Tavolo.h"

namespace {

// Pins vector arithmetic, number parsing and table geometry, mostly by exact equality, so a change
// in rounding fails just like a wrong formula. Similar malformed texts are put to the number
// reader, which must answer with an empty optional, and to the table length, which must answer
// 1.98. The geometry cases then check positions derived from that length, measured from the table
// centre, and are skipped when the environment sets another one. The locale case changes state
// shared by the whole process and has to put it back.
TEST(V2, operazioniDiBase) {
    V2 a{1, 2}, b{3, -5};
    EXPECT_EQ(a + b, (V2{4, -3}));
    EXPECT_EQ(a - b, (V2{-2, 7}));
    EXPECT_EQ(-a, (V2{-1, -2}));
    EXPECT_EQ(a * 2, (V2{2, 4}));
    EXPECT_EQ(2 * a, (V2{2, 4}));
    EXPECT_EQ(b / 2, (V2{1.5, -2.5}));
    V2 c = a;
    c += b;
    EXPECT_EQ(c, (V2{4, -3}));
    c -= b;
    EXPECT_EQ(c, a);
    EXPECT_EQ(a.dot(b), -7);
    EXPECT_EQ((V2{3, 4}).len(), 5);
    EXPECT_EQ((V2{3, 4}).len2(), 25);
    // A quarter turn counter-clockwise: (x, y) becomes (−y, x).
    EXPECT_EQ((V2{1, 2}).perp(), (V2{-2, 1}));
    EXPECT_EQ(V2::zero(), (V2{0, 0}));
}

TEST(V2, prodottoVettoriale) {
    EXPECT_EQ((V2{1, 0}).cross({0, 1}), 1);
    EXPECT_EQ((V2{0, 1}).cross({1, 0}), -1);
}

// Below a tiny length the result is the zero vector, which avoids dividing by almost nothing. The
// cutoff lies between 1e-13, which gives zero, and 2e-12, which gives a full unit vector.
TEST(V2, normaDeiVettoriCortissimi) {
    EXPECT_EQ((V2{0, 0}).norm(), (V2{0, 0}));
    EXPECT_EQ((V2{1e-13, 0}).norm(), (V2{0, 0}));
    EXPECT_EQ((V2{0, -1e-13}).norm(), (V2{0, 0}));
    EXPECT_EQ((V2{3, 4}).norm(), (V2{0.6, 0.8}));
    EXPECT_EQ((V2{2e-12, 0}).norm(), (V2{1, 0}));
}

TEST(V2, angoliEDirezioni) {
    EXPECT_EQ(V2::dir(0), (V2{1, 0}));
    // Angles are signed: straight down is −π/2, while the negative x axis comes out as +π, not −π.
    EXPECT_EQ((V2{0, -1}).angolo(), -std::numbers::pi / 2);
    EXPECT_EQ((V2{-1, 0}).angolo(), std::numbers::pi);
    V2 d = V2::dir(std::numbers::pi / 2);
    // The double nearest π/2 is slightly off, so its cosine is about 6e-17 instead of 0; the sine
    // still rounds to exactly 1.
    EXPECT_NEAR(d.x, 0, 1e-16);
    EXPECT_EQ(d.y, 1);
}

// An empty valore means the text must be refused as a whole, not read up to the first bad
// character.
struct Lettura {
    const char* testo;
    std::optional<double> valore;
};

TEST(Ambiente, numeroStretto) {
    // Leading zeros stay decimal (007 is 7) and a digit may be missing on one side of the point,
    // but not on both. An exponent needs digits before and after the e. Overflow such as 1e400 is
    // refused, not turned into infinity.
    const Lettura casi[] = {
        {"2.24", 2.24},   {"+2.24", 2.24}, {"-2", -2.0},    {"0", 0.0},       {"1e2", 100.0},
        {"2.5E-1", 0.25}, {".5", 0.5},     {"5.", 5.0},     {"007", 7.0},     {"2,24", std::nullopt},
        {" 2.24", std::nullopt},  {"2.24 ", std::nullopt}, {"", std::nullopt},     {"nan", std::nullopt},
        {"NaN", std::nullopt},    {"inf", std::nullopt},   {"-inf", std::nullopt}, {"infinity", std::nullopt},
        {"1e400", std::nullopt},  {"-1e400", std::nullopt}, {"0x10", std::nullopt}, {"e5", std::nullopt},
        {".", std::nullopt},      {"+", std::nullopt},     {"1e", std::nullopt},   {"1e+", std::nullopt},
        {"--1", std::nullopt},    {"1.2.3", std::nullopt}, {"2.24m", std::nullopt}, {"\t2", std::nullopt},
    };
    for (const auto& c : casi) EXPECT_EQ(Ambiente::numero(c.testo), c.valore) << '"' << c.testo << '"';
}

TEST(Ambiente, numeroNonDipendeDallaLocalita) {
    // A locale with a decimal comma must not change what the reader accepts.
    const char* prima = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    std::string salvata = prima ? prima : "C";
    // setlocale returns null and changes nothing when a locale is not installed, so German is
    // tried only if Italian fails, and the checks run only under one of the two.
    if (std::setlocale(LC_NUMERIC, "it_IT.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        EXPECT_EQ(Ambiente::numero("2.24"), 2.24);
        EXPECT_EQ(Ambiente::numero("2,24"), std::nullopt);
    }
    // LC_NUMERIC belongs to the whole process, so leaving it changed would affect tests that run
    // later.
    std::setlocale(LC_NUMERIC, salvata.c_str());
}

TEST(Tavolo, lunghezzaDaTesto) {
    struct Caso {
        const char* testo;
        double lunghezza;
    };
    // Both ends of the range 1.0 to 4.0 are accepted. A well-formed number just outside it, such
    // as 0.999 or 4.0001, falls back to 1.98 exactly as malformed text does.
    const Caso casi[] = {
        {"2.24", 2.24}, {"1.0", 1.0},   {"4.0", 4.0},   {"1", 1.0},     {"4", 4.0},    {"3.5e0", 3.5},
        {"2,24", 1.98}, {" 2.24", 1.98}, {"2.24 ", 1.98}, {"0", 1.98},     {"-2", 1.98},  {"nan", 1.98},
        {"inf", 1.98},  {"1e400", 1.98}, {"", 1.98},     {"4.5", 1.98},   {"0.999", 1.98}, {"4.0001", 1.98},
        {"-0", 1.98},
    };
    for (const auto& c : casi) EXPECT_EQ(Tavolo::lunghezzaDa(c.testo, false), c.lunghezza) << '"' << c.testo << '"';
    // Null is what getenv returns for an unset variable.
    EXPECT_EQ(Tavolo::lunghezzaDa(nullptr, false), 1.98);
}

TEST(Tavolo, unaRigaSuStandardErrorPerUnValoreScartato) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Tavolo::lunghezzaDa("2,24", true), 1.98);
    std::string scartato = testing::internal::GetCapturedStderr();
    EXPECT_NE(scartato.find("PV_TAVOLO"), std::string::npos) << scartato;
    // Stops the test here on empty output, since back() on an empty string is undefined.
    ASSERT_FALSE(scartato.empty());
    EXPECT_EQ(scartato.back(), '\n');
    // One newline in total, together with the newline at the end, means exactly one complete line.
    EXPECT_EQ(std::count(scartato.begin(), scartato.end(), '\n'), 1);

    // One capture spans both calls: neither a valid length nor an absent one counts as discarded,
    // so nothing may be printed.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Tavolo::lunghezzaDa("2.24", true), 2.24);
    EXPECT_EQ(Tavolo::lunghezzaDa(nullptr, true), 1.98);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The expected numbers in the tests built on this fixture hold only for the 1.98 m table. A skip
// raised in SetUp keeps the test body from running.
class TavoloPredefinito : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("PV_TAVOLO")) GTEST_SKIP() << "PV_TAVOLO is set in this environment";
    }
};

TEST_F(TavoloPredefinito, misure) {
    EXPECT_EQ(Costanti::L(), 1.98);
    EXPECT_EQ(Costanti::H(), 0.99);
    EXPECT_EQ(Tavolo::mx(), 0.99);
    EXPECT_EQ(Tavolo::my(), 0.495);
    // The spots lie a quarter of the length from the centre: 1.98 / 4 = 0.495. This equals my only
    // because the table is twice as long as it is wide.
    EXPECT_EQ(Tavolo::puntoTesta(), (V2{-0.495, 0}));
    EXPECT_EQ(Tavolo::puntoPiede(), (V2{0.495, 0}));
}

TEST_F(TavoloPredefinito, bucheNellOrdineFisso) {
    const double mx = 0.99, my = 0.495;
    // The index is the pocket's number: left to right along +y, then left to right along −y.
    // Corner 0, for example, aims at (−0.978, 0.483).
    const Buca attese[6] = {
        {{-mx, my}, {0.012 - mx, my - 0.012}, true},
        {{0, my + 0.01}, {0, my + 0.005}, false},
        {{mx, my}, {mx - 0.012, my - 0.012}, true},
        {{-mx, -my}, {0.012 - mx, 0.012 - my}, true},
        {{0, -0.01 - my}, {0, -0.005 - my}, false},
        {{mx, -my}, {mx - 0.012, 0.012 - my}, true},
    };
    for (int k = 0; k < 6; ++k) {
        const Buca& b = Tavolo::buche()[k];
        EXPECT_EQ(b.centro, attese[k].centro) << k;
        EXPECT_EQ(b.mira, attese[k].mira) << k;
        EXPECT_EQ(b.angolo, attese[k].angolo) << k;
    }
    // Corner 0 aims 0.012 inside both cushion lines; the middle pocket's centre and
    // aim point lie beyond the long cushion.
    EXPECT_NEAR(my - Tavolo::buche()[0].mira.y, 0.012, 1e-15);
    // Adding the half-length back leaves rounding in the last bits, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(Tavolo::buche()[0].mira.x + mx, 0.012, 1e-15);
    EXPECT_NEAR(Tavolo::buche()[1].centro.y - my, 0.01, 1e-15);
    EXPECT_NEAR(Tavolo::buche()[1].mira.y - my, 0.005, 1e-15);
}

TEST_F(TavoloPredefinito, spondeEPunte) {
    const double mx = 0.99, my = 0.495;
    // Each long side is split in two by the middle pocket, and normals point into the table.
    // Cushion 0 runs from x = 0.088 − 0.99 = −0.902 to −0.066, leaving a middle mouth 0.132 wide.
    const Tavolo::Sponda attese[6] = {
        {{0.088 - mx, my}, {-0.066, my}, {0, -1}},   {{0.066, my}, {mx - 0.088, my}, {0, -1}},
        {{0.088 - mx, -my}, {-0.066, -my}, {0, 1}},  {{0.066, -my}, {mx - 0.088, -my}, {0, 1}},
        {{-mx, 0.088 - my}, {-mx, my - 0.088}, {1, 0}}, {{mx, 0.088 - my}, {mx, my - 0.088}, {-1, 0}},
    };
    // Must come before the loop, which indexes up to 2 · 5 + 1 = 11.
    ASSERT_EQ(Tavolo::punte().size(), 12u);
    for (int k = 0; k < 6; ++k) {
        const auto& s = Tavolo::sponde()[k];
        EXPECT_EQ(s.a, attese[k].a) << k;
        EXPECT_EQ(s.b, attese[k].b) << k;
        EXPECT_EQ(s.n, attese[k].n) << k;
        // Jaws are the cushion ends in cushion order, so cushion 1 owns jaws 2 and 3.
        EXPECT_EQ(Tavolo::punte()[2 * k], attese[k].a) << k;
        EXPECT_EQ(Tavolo::punte()[2 * k + 1], attese[k].b) << k;
    }
}

TEST(Costanti, valoriFisici) {
    using namespace Costanti;
    EXPECT_EQ(R, 0.028575);
    EXPECT_EQ(g, 9.81);
    EXPECT_EQ(muScivolo, 0.2);
    EXPECT_EQ(muRotola, 0.011);
    EXPECT_EQ(muGiro, 0.045);
    EXPECT_EQ(eBilie, 0.94);
    EXPECT_EQ(eSponda, 0.76);
    EXPECT_EQ(attritoSponda, 0.18);
    EXPECT_EQ(effettoSponda, 0.55);
    EXPECT_EQ(boccaAngolo, 0.088);
    EXPECT_EQ(boccaCentro, 0.066);
    EXPECT_EQ(dt, 0.001);
    EXPECT_EQ(velMax, 9.0);
    // The products that the step writes out as literals.
    EXPECT_EQ(muScivolo * g * dt, 0.001962);
    // Slip lost in one sliding step: 0.001962 from the speed plus R · 0.171654 ≈ 0.004905 from the
    // spin. The last digit depends on multiplying from left to right.
    EXPECT_EQ(3.5 * muScivolo * g * dt, 0.006867000000000001);
    // The factor 2.5 comes from a solid sphere's moment of inertia, 2/5 of mass times radius
    // squared.
    EXPECT_EQ(2.5 * muScivolo * g * dt / R, 0.17165354330708663);
    EXPECT_EQ(muRotola * g * dt, 0.00010791);
    EXPECT_EQ(2.5 * muGiro * g * dt / R, 0.03862204724409448);
    EXPECT_EQ(effettoSponda * R, 0.01571625);
    EXPECT_EQ(2 * R, 0.05715);
    EXPECT_EQ((2 * R) * (2 * R), 0.0032661225);
    EXPECT_EQ(R * R, 0.000816530625);
    EXPECT_EQ(1 + eBilie, 1.94);
    EXPECT_EQ(1 + eSponda, 1.76);
}

}  // namespace
