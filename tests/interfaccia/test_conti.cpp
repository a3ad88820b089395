// The numbers the views derive: the scaled canvas, bar segments and fills, avatar
// initials and colours, rims and the level bar.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Conti.h"

TEST(TelaScalata, ScalaEDimensione) {
    struct Caso {
        double w, h, scala, larghezza, altezza;
    };
    const Caso casi[] = {
        {1240, 700, 1, 1240, 700},
        {2480, 1000, 1000.0 / 700, 1736, 700},  // the extra goes to the width
        {1240, 1400, 1, 1240, 1400},            // and here to the height
        {500, 300, 0.5, 1000, 600},             // never below half: cut by the window
        {620, 350, 0.5, 1240, 700},
        {3000, 100, 0.5, 6000, 200},
    };
    for (const auto& c : casi) {
        const auto t = Conti::tela(c.w, c.h);
        EXPECT_NEAR(t.scala, c.scala, 1e-12) << c.w << "x" << c.h;
        EXPECT_NEAR(t.dimensione.width(), c.larghezza, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(t.dimensione.height(), c.altezza, 1e-9) << c.w << "x" << c.h;
    }
}

TEST(BarreDiValore, SegmentiAccesi) {
    const std::pair<double, int> casi[] = {{-1, 0}, {0, 0}, {0.01, 1}, {1, 1}, {2.5, 3}, {4, 4},
                                           {4.01, 5}, {5, 5}, {7, 5}, {std::nan(""), 0}};
    for (const auto& [v, n] : casi) EXPECT_EQ(Conti::segmentiAccesi(v), n) << v;
}

TEST(BarraAvanzamento, Riempimento) {
    struct Caso {
        double valore, larghezza;
        bool visibile;
    };
    const Caso casi[] = {
        {0, 14, false}, {0.0005, 14, false}, {0.01, 14, true},  // never narrower than high
        {0.5, 150, true}, {1, 300, true}, {1.5, 300, true}, {-2, 14, false},
        {std::numeric_limits<double>::quiet_NaN(), 14, false},
    };
    for (const auto& c : casi) {
        EXPECT_DOUBLE_EQ(Conti::larghezzaRiempimento(c.valore, 300, 14), c.larghezza) << c.valore;
        EXPECT_EQ(Conti::riempimentoVisibile(c.valore), c.visibile) << c.valore;
    }
}

TEST(Avatar, Iniziali) {
    const std::pair<const char*, const char*> casi[] = {
        {"Asso Nero", "AN"}, {"  anna  ", "A"}, {"2 Fast", "F"}, {"", "?"}, {"123", "?"},
        {"asso nero bianco", "AN"}, {"élan vital", "ÉV"}, {"😀 zed", "Z"}, {"𝒜lfa beta", "𝒜B"},
    };
    for (const auto& [nome, attese] : casi)
        EXPECT_EQ(Conti::iniziali(QString::fromUtf8(nome)), QString::fromUtf8(attese)) << nome;
}

TEST(Avatar, TintaDalNome) {
    // h = (h × 31 + s) mod 65536 over code points, hue table entry h mod 10.
    EXPECT_EQ(Conti::tintaAvatar(""), 2);
    EXPECT_EQ(Conti::tintaAvatar("A"), 130);  // 65
    EXPECT_EQ(Conti::tintaAvatar("AB"), 16);  // 65 × 31 + 66 = 2081
    // One code point above the BMP, not its two UTF-16 units: 0x1F600 mod 65536 = 62976.
    EXPECT_EQ(Conti::tintaAvatar(QString::fromUtf8("😀")), 160);
    const QColor c = Conti::coloreAvatar("Asso Nero");
    EXPECT_EQ(c, Conti::coloreAvatar("Asso Nero"));
    EXPECT_NEAR(c.hsvHueF() * 360, Conti::tintaAvatar("Asso Nero"), 0.5);
    EXPECT_NEAR(c.hsvSaturationF(), 0.66, 0.005);
    EXPECT_NEAR(c.valueF(), 0.62, 0.005);
    EXPECT_EQ(c.alphaF(), 1);
}

TEST(Figure, BordiEBarre) {
    EXPECT_DOUBLE_EQ(Conti::bordoVolto(64), 0.045 * 64);
    EXPECT_DOUBLE_EQ(Conti::bordoVolto(40), 2);
    EXPECT_DOUBLE_EQ(Conti::barraLivello(0), 0.04 * 120);
    EXPECT_DOUBLE_EQ(Conti::barraLivello(0.5), 60);
    EXPECT_DOUBLE_EQ(Conti::bordoDiamante(22), 1);
    EXPECT_DOUBLE_EQ(Conti::cinturaDiamante(22), 0.6);
    EXPECT_DOUBLE_EQ(Conti::bordoDiamante(50), 2);
    EXPECT_DOUBLE_EQ(Conti::corpoCapsula(44), 22);
}
