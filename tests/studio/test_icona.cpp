// The icon: the lettered ball's texture, the gilt composition and the strip's cut.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "Icona.h"

namespace {

QImage fotoProva(int lato) {
    QImage img(lato, lato, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < lato; ++y)
        for (int x = 0; x < lato; ++x) img.setPixelColor(x, y, QColor(20, 60 + 150 * y / lato, 40));
    return img;
}

// Writes the picture only when BRONTAVIA_FOTO names a folder, which must exist. A failed save does
// not fail the test.
void salvaPerVedere(const QImage& img, const char* nome) {
    if (const QByteArray cartella = qgetenv("BRONTAVIA_FOTO"); !cartella.isEmpty())
        img.save(QDir(QString::fromLocal8Bit(cartella)).filePath(nome));
}

}  // namespace

TEST(Icona, LetteredBallIsBlackWithTwoIvoryDiscsLetteredV) {
    const QImage v = Icona::pallaV();
    salvaPerVedere(v, "pallaV.png");
    ASSERT_EQ(v.size(), QSize(2048, 1024));
    // The discs are centred at x 512 and 1536, half the width apart. The ivory is sampled 180
    // pixels left of the centre, clear of the letter, and the V 98 pixels below it, where its
    // strokes meet.
    const QColor fondo = v.pixelColor(20, 20), disco = v.pixelColor(512 - 180, 512), lettera = v.pixelColor(512, 610);
    EXPECT_LT(fondo.red(), 30);
    EXPECT_GT(disco.red(), 230);
    EXPECT_LT(lettera.red(), 60) << "the point of the V";
    EXPECT_GT(v.pixelColor(1536 - 180, 512).red(), 230);
}

TEST(Icona, CompositionFramesThePhotographInGold) {
    const QImage icona = Icona::componi(fotoProva(1024));
    salvaPerVedere(icona, "icona-prova.png");
    ASSERT_EQ(icona.size(), QSize(1024, 1024));
    EXPECT_EQ(icona.pixelColor(5, 5).alpha(), 0);
    // This point lies inside the frame's straight edges, the top one being near 106, so only a
    // rounded corner leaves it clear.
    EXPECT_EQ(icona.pixelColor(110, 110).alpha(), 0) << "rounded corner";
    const QColor centro = icona.pixelColor(512, 512);
    // The test photograph has more green than red, so it must show through at the centre without a
    // gold tint.
    EXPECT_GT(centro.green(), centro.red());
    // The frame along the top edge (light gold) and the bottom edge (dark gold).
    const QColor alto = icona.pixelColor(512, 106), basso = icona.pixelColor(512, 917);
    EXPECT_GT(alto.red(), 200);
    EXPECT_GT(alto.red(), alto.blue() + 40);
    EXPECT_GT(basso.red(), basso.blue() + 40);
    EXPECT_LT(basso.red(), alto.red());
    EXPECT_GT(icona.pixelColor(512, 940).alpha(), 0) << "shadow below";
}

// The two variables give the strip's top and height as fractions of the photograph's height. The
// defaults give 312 and 1008 rows out of 2400, that is 0.13 and 0.42.
TEST(Icona, StripCutFollowsItsVariables) {
    const QImage foto = fotoProva(2400);
    struct Caso { const char *su, *alta; int y, h; };
    // A y of -1 marks a cut that must give no strip. In the fourth case 0.5 + 0.6 = 1.1 runs past
    // the bottom.
    const Caso casi[] = {
        {nullptr, nullptr, 312, 1008},
        {"0", "1", 0, 2400},
        {" 0.5", "abc", 312, 1008},  // not numbers read in full: defaults
        {"0.5", "0.6", -1, 0},       // past the bottom edge: nothing
        {"-0.1", "0.5", -1, 0},
    };
    for (const Caso& c : casi) {
        // A null pointer removes the variable, so the first case tests true absence and not an
        // empty value.
        c.su ? qputenv("PV_ST_SU", c.su) : qunsetenv("PV_ST_SU");
        c.alta ? qputenv("PV_ST_ALTA", c.alta) : qunsetenv("PV_ST_ALTA");
        const auto s = Icona::striscia(foto);
        if (c.y < 0) {
            EXPECT_FALSE(s.has_value()) << c.su;
            continue;
        }
        ASSERT_TRUE(s.has_value()) << (c.su ? c.su : "-");
        EXPECT_EQ(s->size(), QSize(2400, c.h));
        // The colour of the strip's first row tells where the cut began: row 312 has green 60 + 19
        // = 79.
        EXPECT_EQ(s->pixelColor(7, 0), foto.pixelColor(7, c.y));
    }
    // The environment belongs to the whole process, and the written strip tested further down
    // expects the default height.
    qunsetenv("PV_ST_SU");
    qunsetenv("PV_ST_ALTA");
}

TEST(Icona, WritingWithoutAFolderFails) {
    EXPECT_FALSE(Icona::salva("/nonexistent-folder/sub"));
}

// Rendered only where there is a renderer (the X server of the picture export).
TEST(Icona, PhotographWhenRenderable) {
    const auto f = Icona::foto(1024);
    if (!f) GTEST_SKIP() << "no renderer here";
    EXPECT_EQ(f->size(), QSize(1024, 1024));
    const QImage icona = Icona::componi(*f);
    salvaPerVedere(*f, "foto-1024.png");
    salvaPerVedere(icona, "icona-1024.png");
    // The icon stays photographic inside its frame: many tones, no flat fill.
    QSet<QRgb> tinte;
    // Samples 91 by 91 points, 8281 in all, between 150 and 870, so the gold frame adds no tones
    // to the count.
    for (int y = 150; y < 874; y += 8)
        for (int x = 150; x < 874; x += 8) tinte.insert(icona.pixel(x, y));
    EXPECT_GT(tinte.size(), 1000);
}

TEST(Icona, StripIsWrittenWhenRenderable) {
    // A small picture is enough to find out whether anything can be rendered before the full strip
    // is asked for.
    if (!Icona::foto(64)) GTEST_SKIP() << "no renderer here";
    QTemporaryDir cartella;
    ASSERT_TRUE(Icona::salvaStriscia(cartella.path()));
    const QImage s(cartella.filePath("striscia-email.png"));
    EXPECT_EQ(s.size(), QSize(2400, 1008));
    salvaPerVedere(s, "striscia-email.png");
}
