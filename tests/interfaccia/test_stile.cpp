// The palette, the colours of numbers, themes, balls and rarities, the fonts and the
// Italian grouping of numbers.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>

#include "Disegni.h"
#include "Stile.h"

namespace {

void uguale(const QColor& c, double r, double g, double b, double a = 1) {
    EXPECT_NEAR(c.redF(), r, 1e-4);
    EXPECT_NEAR(c.greenF(), g, 1e-4);
    EXPECT_NEAR(c.blueF(), b, 1e-4);
    EXPECT_NEAR(c.alphaF(), a, 1e-4);
}

}  // namespace

TEST(Tavolozza, NoveColori) {
    struct Caso {
        const QColor& (*colore)();
        double r, g, b;
    };
    const Caso casi[] = {
        {Stile::inchiostro, 0.055, 0.10, 0.14}, {Stile::pannello, 0.09, 0.15, 0.22},
        {Stile::pannelloChiaro, 0.13, 0.21, 0.30}, {Stile::oro, 0.95, 0.71, 0.20},
        {Stile::oroScuro, 0.70, 0.47, 0.08}, {Stile::crema, 0.96, 0.94, 0.89},
        {Stile::grigio, 0.62, 0.68, 0.74}, {Stile::rosso, 0.88, 0.28, 0.23},
        {Stile::verde, 0.16, 0.62, 0.34},
    };
    for (const auto& c : casi) uguale(c.colore(), c.r, c.g, c.b);
    // Built once: every call hands out the same colour.
    EXPECT_EQ(&Stile::oro(), &Stile::oro());
}

TEST(Tavolozza, ColoreDaNumero) {
    uguale(Stile::colore(0xFFFFFF), 1, 1, 1);
    uguale(Stile::colore(0x336699), 0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0);
    uguale(Stile::colore(0), 0, 0, 0);
    // The top byte is ignored.
    EXPECT_EQ(Stile::colore(0xAB336699u), Stile::colore(0x336699));
    EXPECT_EQ(Stile::colore(0xFF000000u), Stile::colore(0));
}

TEST(Tavolozza, TemiPalleERarita) {
    for (const Tema& t : Tema::tutti()) uguale(Stile::coloreTema(t), t.panno[0], t.panno[1], t.panno[2]);
    for (int n = -1; n <= 16; ++n) EXPECT_EQ(Stile::colorePalla(n), Disegni::colorePalla(n)) << n;
    uguale(Stile::coloreRarita(Rarita::comune), 0.62, 0.68, 0.74);
    uguale(Stile::coloreRarita(Rarita::rara), 0.25, 0.66, 1.0);
    uguale(Stile::coloreRarita(Rarita::epica), 1.0, 0.45, 0.22);
    uguale(Stile::coloreRarita(Rarita::leggendaria), 1.0, 0.80, 0.25);
}

TEST(Caratteri, LeFacceDelKit) {
    // The bundled faces themselves, whatever fonts the machine has: the family asked for
    // is the family found, and it is one the program registered.
    const QFontInfo titolo(Stile::titolo(30));
    EXPECT_EQ(titolo.family(), Stile::titolo(30).family());
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(0).contains(titolo.family()));
    EXPECT_EQ(titolo.weight(), QFont::Black);
    EXPECT_EQ(titolo.pixelSize(), 30);
    struct Caso {
        QString peso;
        int atteso;
    };
    for (const auto& c : {Caso{QString(), QFont::DemiBold}, Caso{"DemiBold", QFont::DemiBold}, Caso{"Bold", QFont::Bold},
                          Caso{"Medium", QFont::Medium}, Caso{"Regular", QFont::Normal}}) {
        const QFont f = c.peso.isNull() ? Stile::testo(17) : Stile::testo(17, c.peso);
        const QFontInfo i(f);
        EXPECT_EQ(i.family(), titolo.family()) << c.peso.toStdString();
        EXPECT_EQ(i.weight(), c.atteso) << c.peso.toStdString();
        EXPECT_EQ(i.pixelSize(), 17);
    }
    // The title face is the condensed one: narrower than the bold text face.
    EXPECT_LT(QFontMetricsF(Stile::titolo(40)).horizontalAdvance("MONETE"),
              0.9 * QFontMetricsF(Stile::testo(40, "Bold")).horizontalAdvance("MONETE"));
}

TEST(Caratteri, CifreDiUgualeLarghezza) {
    for (const QFont& f : {Stile::titolo(22), Stile::testo(17), Stile::testo(12, "Medium")}) {
        const QFontMetricsF m(f);
        const double zero = m.horizontalAdvance(QLatin1Char('0'));
        for (char c = '1'; c <= '9'; ++c) EXPECT_DOUBLE_EQ(m.horizontalAdvance(QLatin1Char(c)), zero) << c;
    }
}

TEST(Numeri, RaggruppamentoItaliano) {
    // Whatever the system's locale (the tests run in C).
    QLocale::setDefault(QLocale::c());
    const std::pair<long long, const char*> casi[] = {
        {0, "0"}, {999, "999"}, {1000, "1.000"}, {12500, "12.500"}, {1250000, "1.250.000"}, {-1500, "-1.500"}};
    for (const auto& [n, testo] : casi) EXPECT_EQ(Stile::numero(n), QString::fromUtf8(testo));
}
