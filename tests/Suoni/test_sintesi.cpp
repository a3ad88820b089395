// The built-in recipes: generator, filter, normalisation and the shape of each sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Sintesi.h"

namespace {

double picco(const Sintesi::Buffer& b) {
    double p = 0;
    for (float v : b) p = std::max(p, std::fabs(static_cast<double>(v)));
    return p;
}

// Energy of the samples in [da, a).
double energia(const Sintesi::Buffer& b, size_t da, size_t a) {
    double e = 0;
    for (size_t i = da; i < a && i < b.size(); ++i) e += static_cast<double>(b[i]) * b[i];
    return e;
}

}  // namespace

TEST(Caso, passoNotoDaUno) {
    Sintesi::Caso c{1};
    const double v = c.r();
    EXPECT_EQ(c.s, 0x40822041u);
    EXPECT_DOUBLE_EQ(v, -0.9999999998826601);
}

TEST(Caso, rumoreSegueLeEstrazioni) {
    Sintesi::Caso a{42}, b{42};
    const auto x = Sintesi::rumore(5, a);
    ASSERT_EQ(x.size(), 5u);
    for (double v : x) {
        EXPECT_EQ(v, b.r());
        EXPECT_GE(v, -1.0);
        EXPECT_LT(v, 1.0);
    }
    EXPECT_TRUE(Sintesi::rumore(0, a).empty());
}

TEST(Filtro, vuotoETipiDiPassaAlto) {
    EXPECT_TRUE(Sintesi::filtra({}, 1, 1000, 1).empty());
    Sintesi::Caso c{7};
    const auto x = Sintesi::rumore(300, c);
    const auto alto = Sintesi::filtra(x, 2, 900, 0.7);
    EXPECT_EQ(Sintesi::filtra(x, 5, 900, 0.7), alto);
    EXPECT_EQ(Sintesi::filtra(x, -1, 900, 0.7), alto);
    EXPECT_EQ(alto.size(), x.size());
}

TEST(Filtro, rispostaInFrequenza) {
    // Steady-state gain of a sine through each kind: the low-pass keeps 100 Hz and
    // damps 8 kHz, the high-pass the reverse, the band-pass peaks at 1 at its centre.
    auto guadagno = [](int tipo, double fFiltro, double fSeno) {
        std::vector<double> x(8820);
        for (size_t i = 0; i < x.size(); ++i) x[i] = std::sin(6.283185307179586 * fSeno * (i / 44100.0));
        const auto y = Sintesi::filtra(x, tipo, fFiltro, 0.7071);
        double p = 0;
        for (size_t i = 4410; i < y.size(); ++i) p = std::max(p, std::fabs(y[i]));
        return p;
    };
    EXPECT_NEAR(guadagno(0, 1000, 100), 1.0, 0.02);
    EXPECT_LT(guadagno(0, 1000, 8000), 0.03);
    EXPECT_NEAR(guadagno(2, 1000, 8000), 1.0, 0.03);
    EXPECT_LT(guadagno(2, 1000, 100), 0.02);
    EXPECT_NEAR(guadagno(1, 1000, 1000), 1.0, 0.01);
}

TEST(Normalizza, piccoEZeri) {
    const auto zeri = Sintesi::buffer(std::vector<double>(10, 0.0));
    ASSERT_EQ(zeri.size(), 10u);
    for (float v : zeri) EXPECT_EQ(v, 0.0f);
    const auto b = Sintesi::buffer({0.1, -4.0, 2.0});
    EXPECT_FLOAT_EQ(b[1], -0.95f);
    EXPECT_FLOAT_EQ(b[2], static_cast<float>(2.0 / 4.0 * 0.95));
}

struct Ricetta {
    std::string nome;
    std::function<Sintesi::Buffer()> fai;
    size_t campioni;
    double picco;  // 0.95 for the normalised noise recipes; an upper bound for the tonal ones
    bool normalizzato;
    friend void PrintTo(const Ricetta& r, std::ostream* os) { *os << r.nome; }
};

class Ricette : public ::testing::TestWithParam<Ricetta> {};

TEST_P(Ricette, lunghezzaPiccoInizioERipetibilita) {
    const Ricetta& r = GetParam();
    const auto b = r.fai();
    ASSERT_EQ(b.size(), r.campioni);
    EXPECT_EQ(b[0], 0.0f);
    if (r.normalizzato)
        EXPECT_FLOAT_EQ(static_cast<float>(picco(b)), 0.95f);
    else
        EXPECT_LE(picco(b), r.picco);
    EXPECT_GT(picco(b), 0.05);
    EXPECT_EQ(r.fai(), b);
    for (float v : b) ASSERT_TRUE(std::isfinite(v));
}

INSTANTIATE_TEST_SUITE_P(
    Tutte, Ricette,
    ::testing::Values(Ricetta{"palle0", [] { return Sintesi::palle(0); }, 5292, 0.95, true},
                      Ricetta{"palle4", [] { return Sintesi::palle(4); }, 5292, 0.95, true},
                      Ricetta{"sponda0", [] { return Sintesi::sponda(0); }, 7938, 0.95, true},
                      Ricetta{"sponda2", [] { return Sintesi::sponda(2); }, 7938, 0.95, true},
                      Ricetta{"buca0", [] { return Sintesi::buca(0); }, 39690, 0.95, true},
                      Ricetta{"stecca0", [] { return Sintesi::stecca(0); }, 3969, 0.95, true},
                      Ricetta{"stecca3", [] { return Sintesi::stecca(3); }, 3969, 0.95, true},
                      Ricetta{"vinto", Sintesi::vinto, 57330, 0.9, false},
                      Ricetta{"perso", Sintesi::perso, 44100, 0.5, false},
                      Ricetta{"moneta", Sintesi::moneta, 15434, 0.3, false},
                      Ricetta{"scrigno", Sintesi::scrigno, 39690, 0.4, false}),
    [](const auto& info) { return info.param.nome; });

TEST(SuonoPalle, leVariantiDifferiscono) {
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b) EXPECT_NE(Sintesi::palle(a), Sintesi::palle(b)) << a << " " << b;
}

TEST(SuonoPalle, clicBreveEAcuto) {
    // A click: nearly all its energy in the first 30 ms.
    const auto b = Sintesi::palle(2);
    EXPECT_GT(energia(b, 0, 1323), 0.9 * energia(b, 0, b.size()));
}

TEST(Sponda, tonfoLungo) {
    // A thud: a low body that still sounds after 50 ms, unlike the click.
    const auto s = Sintesi::sponda(0);
    const auto p = Sintesi::palle(0);
    EXPECT_GT(energia(s, 2205, 7938) / energia(s, 0, 7938), energia(p, 2205, 5292) / energia(p, 0, 5292) * 5);
}

TEST(Buca, tonfoDellaCadutaAlMomentoGiusto) {
    // Variant 1 drops at 0.085 s: before then only the faint body noise sounds.
    const auto b = Sintesi::buca(1);
    const size_t caduta = static_cast<size_t>(0.085 * 44100);
    EXPECT_LT(energia(b, caduta - 400, caduta), energia(b, caduta + 100, caduta + 500) / 4);
    const auto a = Sintesi::buca(0);
    EXPECT_NE(a, b);
}

TEST(Buca, dodiciColpiDelTintinnioPerLaVarianteZero) {
    // The rattle of variant 0: every click starts with a burst above the body around it;
    // count the bursts after the drop's thump has died away.
    const auto b = Sintesi::buca(0);
    // The rattle noise is band-passed at 1.4 kHz; isolate it from the 92 Hz thump.
    std::vector<double> x(b.begin(), b.end());
    const auto alto = Sintesi::filtra(Sintesi::filtra(x, 2, 1000, 0.7), 2, 1000, 0.7);
    const int finestra = 110;  // 2.5 ms
    std::vector<double> e;
    for (size_t i = 0; i + finestra <= alto.size(); i += finestra) {
        double s = 0;
        for (int k = 0; k < finestra; ++k) s += alto[i + k] * alto[i + k];
        e.push_back(s);
    }
    std::vector<double> tempi;
    for (size_t k = 0.12 * 44100 / finestra; k < e.size(); ++k)
        if (e[k] > 4 * e[k - 1] && e[k] > 1e-4) {
            tempi.push_back(k * finestra / 44100.0);
            k += 3;
        }
    ASSERT_EQ(tempi.size(), 12u);
    EXPECT_NEAR(tempi.front(), 0.13, 0.003);
    EXPECT_NEAR(tempi.back(), 0.789, 0.003);
}

TEST(Moneta, salitaDiTonoAlCampione3087) {
    // Before 3087 the 1318.5 Hz sine, from 3087 on the 1975.5 Hz one, same time axis.
    const auto b = Sintesi::moneta();
    const double duePi = 6.283185307179586;
    for (int i : {3085, 3086}) {
        const double t = i / 44100.0;
        EXPECT_FLOAT_EQ(b[i], static_cast<float>(std::sin(duePi * 1318.5 * t) * std::exp(-9 * t) * 0.3));
    }
    for (int i : {3087, 3088, 10000}) {
        const double t = i / 44100.0;
        EXPECT_FLOAT_EQ(b[i], static_cast<float>(std::sin(duePi * 1975.5 * t) * std::exp(-9 * t) * 0.3));
    }
    EXPECT_FLOAT_EQ(b[20], static_cast<float>(std::sin(duePi * 1318.5 * (20 / 44100.0)) * 0.3 * std::exp(-9 * (20 / 44100.0)) * 0.5));
}

TEST(Scrigno, scintillaDopoTreDecimi) {
    const auto b = Sintesi::scrigno();
    const double duePi = 6.283185307179586;
    auto spazzata = [&](int i) {
        const double t = i / 44100.0;
        return std::sin(duePi * (400 + 900 * t) * t) * std::exp(-2.5 * t) * 0.18;
    };
    EXPECT_FLOAT_EQ(b[13230], static_cast<float>(spazzata(13230)));
    EXPECT_NE(b[13231], static_cast<float>(spazzata(13231)));
    // The sparkle's noise is the 13232nd draw of its generator.
    Sintesi::Caso c{0x1234567};
    double d = 0;
    for (int i = 0; i <= 13231; ++i) d = c.r();
    const double t = 13231 / 44100.0;
    EXPECT_FLOAT_EQ(b[13231], static_cast<float>(spazzata(13231) + (0.05 * d + 0.12 * std::sin(duePi * 2637 * t)) * std::exp(-6 * (t - 0.3))));
}
