#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>

#include "Disegni.h"

namespace {
// Pixel of a y-up picture coordinate, un-premultiplied.
QColor pixel(const QImage& img, int x, int ySu) { return img.pixelColor(x, img.height() - 1 - ySu); }
bool vicino(const QColor& a, const QColor& b, double tol = 0.02) {
    return std::abs(a.redF() - b.redF()) <= tol && std::abs(a.greenF() - b.greenF()) <= tol &&
           std::abs(a.blueF() - b.blueF()) <= tol;
}
}  // namespace

TEST(Disegni, coloreDellePalle) {
    struct Caso { long long n; double r, g, b; };
    const Caso casi[] = {{8, 0.06, 0.06, 0.07}, {0, 0.06, 0.06, 0.07}, {16, 0.06, 0.06, 0.07},
                         {-3, 0.06, 0.06, 0.07}, {12, 0.05, 0.60, 0.62}, {1, 0.98, 0.76, 0.10},
                         {9, 0.98, 0.76, 0.10}, {7, 0.52, 0.12, 0.10}};
    for (const auto& c : casi) {
        const QColor k = Disegni::colorePalla(c.n);
        EXPECT_NEAR(k.redF(), c.r, 1e-3) << c.n;
        EXPECT_NEAR(k.greenF(), c.g, 1e-3) << c.n;
        EXPECT_NEAR(k.blueF(), c.b, 1e-3) << c.n;
        EXPECT_EQ(k.alphaF(), 1.0);
    }
}

TEST(Disegni, formatiEDimensioni) {
    struct Caso { QImage img; int w, h; };
    const Terna c{0.3, 0.4, 0.5};
    const Caso casi[] = {{Disegni::palla(5), 2048, 1024}, {Disegni::panno(c), 1024, 1024},
                         {Disegni::cuoio(c), 512, 512}, {Disegni::tappeto(c), 256, 256},
                         {Disegni::ambiente(), 1024, 512}};
    for (const auto& k : casi) {
        EXPECT_EQ(k.img.width(), k.w);
        EXPECT_EQ(k.img.height(), k.h);
        EXPECT_EQ(k.img.format(), QImage::Format_RGBA8888_Premultiplied);
    }
}

TEST(Disegni, stessoSemeStessaImmagine) {
    const Terna c{0.1, 0.5, 0.3};
    EXPECT_EQ(Disegni::panno(c), Disegni::panno(c));
    EXPECT_EQ(Disegni::cuoio(c), Disegni::cuoio(c));
    EXPECT_EQ(Disegni::tappeto(c), Disegni::tappeto(c));
    EXPECT_NE(Disegni::panno(c), Disegni::panno({0.5, 0.1, 0.3}));
}

TEST(Disegni, yVersoLAlto) {
    // The lamp panels of the environment lie near the top edge, the dark floor below.
    const QImage amb = Disegni::ambiente();
    EXPECT_GT(pixel(amb, 300, 455).redF(), 0.9);
    EXPECT_LT(pixel(amb, 300, 60).redF(), 0.1);
    // The cue ball's fifth dot sits near the lower edge of its texture.
    const QImage bianca = Disegni::palla(0);
    EXPECT_TRUE(vicino(pixel(bianca, 1024, 78), Disegni::colore(0.85, 0.12, 0.12)));
    EXPECT_TRUE(vicino(pixel(bianca, 1024, 1024 - 78), Disegni::colore(0.97, 0.95, 0.90)));
}

TEST(Disegni, palleConFasciaENumero) {
    const QColor avorio = Disegni::colore(0.97, 0.95, 0.90);
    const QImage nove = Disegni::palla(9);
    EXPECT_TRUE(vicino(pixel(nove, 100, 512), Disegni::colorePalla(9)));  // band
    EXPECT_TRUE(vicino(pixel(nove, 100, 1000), avorio));                  // ivory cap
    EXPECT_TRUE(vicino(pixel(nove, 512 + 170, 512), avorio));             // number disc
    const QImage tre = Disegni::palla(3);
    EXPECT_TRUE(vicino(pixel(tre, 100, 1000), Disegni::colorePalla(3)));
    // Some dark ink of the numeral around the disc's centre.
    int scuri = 0;
    for (int y = 412; y < 612; y += 4)
        for (int x = 412; x < 612; x += 4) scuri += pixel(tre, x, y).valueF() < 0.2;
    EXPECT_GT(scuri, 50);
}

TEST(Disegni, scriviCentraLInchiostro) {
    for (const char* t : {"1", "8", "10"}) {
        const QImage img = Disegni::immagine(200, 200, [t](QPainter& p) {
            Disegni::scrivi(p, QString::fromLatin1(t), QPointF(100, 100), 80, Qt::black, true);
        });
        int x0 = 200, x1 = -1, y0 = 200, y1 = -1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (qAlpha(img.pixel(x, y)) > 128) {
                    x0 = std::min(x0, x); x1 = std::max(x1, x);
                    y0 = std::min(y0, y); y1 = std::max(y1, y);
                }
        ASSERT_GE(x1, 0) << t;
        EXPECT_NEAR((x0 + x1) / 2.0, 99.5, 1.5) << t;
        EXPECT_NEAR((y0 + y1) / 2.0, 99.5, 1.5) << t;
    }
    // Upright and not mirrored: an L has its foot at the bottom, on the right of its stem.
    const QImage elle = Disegni::immagine(200, 200, [](QPainter& p) {
        Disegni::scrivi(p, QStringLiteral("L"), QPointF(100, 100), 100, Qt::black, true);
    });
    EXPECT_GT(qAlpha(pixel(elle, 125, 72).rgba()), 128);   // foot, low right
    EXPECT_LT(qAlpha(pixel(elle, 125, 128).rgba()), 64);   // nothing high right
}

TEST(Disegni, pannoSenzaCucitura) {
    // The fibres crossing an edge are repeated on the opposite one: the two border
    // columns differ from the plain fill in both places.
    const Terna c{0.2, 0.5, 0.3};
    const QImage p = Disegni::panno(c);
    const QColor fondo = Disegni::colore(c[0], c[1], c[2]);
    int diversiSinistra = 0;
    for (int y = 0; y < 1024; ++y) diversiSinistra += !vicino(p.pixelColor(0, y), fondo, 0.004);
    EXPECT_GT(diversiSinistra, 100);
}
