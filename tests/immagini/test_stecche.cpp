/*
 * Checks how a cue's list of colours becomes a level, a motif and a painted texture. The list is
 * the lookup key: an equal list in the catalogue gives level and motif, and a list that is too
 * short is replaced by the first cue's. The catalogue is shared by the whole process and is either
 * the shop's or one set through usaCatalogo, so a test that sets it must put it back. Textures are
 * checked by sampling pixels and by comparing whole pictures.
 */
#include <gtest/gtest.h>

#include "Disegni.h"
#include "Stecche.h"

namespace {
const std::vector<uint32_t> bar = {0x3A1C10, 0x111111, 0xDBBD85};
const std::vector<uint32_t> leggenda = {0x0B0B0C, 0xE7BE4F, 0xF0DDB4};
const std::vector<uint32_t> vesuvio = {0x2B0D0A, 0xE2461F, 0xDCC193};

// Compares channel by channel and ignores alpha. The default tolerance of 0.03 is about 7 steps of
// 255.
bool vicino(const QColor& a, const QColor& b, double tol = 0.03) {
    return std::abs(a.redF() - b.redF()) <= tol && std::abs(a.greenF() - b.greenF()) <= tol &&
           std::abs(a.blueF() - b.blueF()) <= tol;
}

struct ConCatalogo : ::testing::Test {
    void SetUp() override {
        // The order matters: bar comes first because short lists fall back to the first entry. The
        // last entry has level 12 so that the clamp to 8 can be seen.
        Stecche::usaCatalogo(std::vector<Stecche::Voce>{{bar, 0, Stecche::Motivo::classico},
                              {vesuvio, 6, Stecche::Motivo::fiamme},
                              {leggenda, 8, Stecche::Motivo::classico},
                              {{1, 2, 3}, 12, Stecche::Motivo::onde}});
    }
    // An empty optional brings back the shop's catalogue; without it the tests that expect the
    // shop's cues would see these four entries.
    void TearDown() override { Stecche::usaCatalogo(std::nullopt); }
};
}  // namespace

TEST(Stecche, coloreEChiave) {
    const QColor c = Stecche::colore(0x3A1C10);
    EXPECT_NEAR(c.redF(), 0x3A / 255.0, 1e-3);
    EXPECT_NEAR(c.blueF(), 0x10 / 255.0, 1e-3);
    // The factor multiplies each channel and the result is cut at 1: 0xC0 doubled is 384 / 255, so
    // red becomes 1, while 0x40 doubled is 128 / 255, about 0.5. The last argument is the alpha.
    const QColor forte = Stecche::colore(0xC08040, 2, 0.5);
    EXPECT_EQ(forte.redF(), 1.0f);
    EXPECT_NEAR(forte.blueF(), 2 * 0x40 / 255.0, 1e-3);
    EXPECT_NEAR(forte.alphaF(), 0.5, 1e-3);
    // The key is the colours in decimal joined by dashes: 0x3A1C10 is 3808272.
    EXPECT_EQ(Stecche::chiave(bar), "3808272-1118481-14400901");
}

TEST(Stecche, metalloPerLivello) {
    EXPECT_TRUE(vicino(Stecche::metallo(0).first, Disegni::colore(0.93, 0.90, 0.82), 0.002));
    EXPECT_TRUE(vicino(Stecche::metallo(2).second, Disegni::colore(0.86, 0.87, 0.90), 0.002));
    EXPECT_TRUE(vicino(Stecche::metallo(5).first, Disegni::colore(0.82, 0.83, 0.85), 0.002));
    EXPECT_TRUE(vicino(Stecche::metallo(6).second, Disegni::colore(1, 0.78, 0.36), 0.002));
}

TEST(Stecche, catalogoDelNegozio) {
    ASSERT_EQ(Stecche::catalogo().size(), Negozio::stecche().size());
    EXPECT_EQ(Stecche::livello(vesuvio), 6);
    EXPECT_EQ(Stecche::motivo(vesuvio), Stecche::Motivo::fiamme);
    EXPECT_EQ(Stecche::livello(leggenda), 8);
    // A list that matches no catalogue cue: level 0, the classic pattern.
    EXPECT_EQ(Stecche::livello({0x123456, 0x654321, 0x111111}), 0);
    EXPECT_EQ(Stecche::motivo({0x123456, 0x654321, 0x111111}), Stecche::Motivo::classico);
    // A short list is replaced whole, not padded: the colour given does not survive.
    EXPECT_EQ(Stecche::completa({0x123456}), bar);
}

TEST(Stecche, catalogoVuotoRipiegaSullaPrimaDelNegozio) {
    // An empty catalogue is not the same as no catalogue: lookups find nothing and give level 0,
    // yet completa still has the shop's first cue to fall back on.
    Stecche::usaCatalogo(std::vector<Stecche::Voce>{});
    EXPECT_EQ(Stecche::livello(vesuvio), 0);
    EXPECT_EQ(Stecche::completa({}), bar);
    // Put back by hand, since this test does not use the fixture.
    Stecche::usaCatalogo(std::nullopt);
}

TEST_F(ConCatalogo, livelloEMotivoDalCatalogo) {
    EXPECT_EQ(Stecche::livello(vesuvio), 6);
    EXPECT_EQ(Stecche::motivo(vesuvio), Stecche::Motivo::fiamme);
    EXPECT_EQ(Stecche::livello({0x3A1C10, 0x111111}), 0);  // no equal list
    EXPECT_EQ(Stecche::livello({1, 2, 3}), 8);              // a level beyond 8 is clamped
}

TEST_F(ConCatalogo, listaCortaPrendeLaPrimaStecca) {
    EXPECT_EQ(Stecche::completa({}), bar);
    EXPECT_EQ(Stecche::completa({0xFF0000, 0x00FF00}), bar);
    // The second argument is the length required: two colours are too few by default but pass
    // unchanged when 2 is asked for.
    EXPECT_EQ(Stecche::completa({0xFF0000, 0x00FF00}, 2), (std::vector<uint32_t>{0xFF0000, 0x00FF00}));
    // trama completes its list before painting, so one colour gives the same texture as bar.
    EXPECT_EQ(Stecche::trama({0x123456}, 3), Stecche::trama(bar, 3));
}

TEST(Stecche, tramaLivelloZero) {  // "bar", the shop's first cue
    const QImage t = Stecche::trama(bar, 0);
    ASSERT_EQ(t.size(), QSize(256, 2048));
    const QColor met = Stecche::metallo(0).first;
    EXPECT_TRUE(vicino(t.pixelColor(128, 10), met));                      // joint band
    EXPECT_TRUE(vicino(t.pixelColor(128, int(0.7 * 2048) + 12), Stecche::colore(0x111111)));  // accent ring
    EXPECT_FALSE(vicino(t.pixelColor(128, 2040), met, 0.1));              // no end band
}

TEST_F(ConCatalogo, tramaLeggenda) {
    // Positions are fractions of 256 by 2048: the diamonds lie on row 1812 (0.885 of the height),
    // at columns 21, 64, 106, 149, 192 and 234.
    const QImage t = Stecche::trama(leggenda, 8);
    const QColor oro = Stecche::metallo(8).first;
    EXPECT_TRUE(vicino(t.pixelColor(128, 10), oro));
    EXPECT_TRUE(vicino(t.pixelColor(128, 2040), oro));                   // end band
    // Six gold diamonds on the sleeve.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(vicino(t.pixelColor(int((i + 0.5) * 256 / 6), int(0.885 * 2048)), oro)) << i;
    // The wrap is the near-black leather.
    EXPECT_LT(t.pixelColor(7, int(0.6 * 2048)).valueF(), 0.2);
}

TEST(Stecche, tramaLivelliLimitati) {
    // Levels are clamped to 0 to 8 before painting, so 20 paints as 8 and -4 as 0.
    EXPECT_EQ(Stecche::trama(bar, 20), Stecche::trama(bar, 8));
    EXPECT_EQ(Stecche::trama(bar, -4), Stecche::trama(bar, 0));
}

TEST(Stecche, decoriRipetibili) {
    for (auto m : {Stecche::Motivo::onde, Stecche::Motivo::fiamme, Stecche::Motivo::stelle, Stecche::Motivo::tricolore,
                   Stecche::Motivo::fulmini, Stecche::Motivo::scaglie, Stecche::Motivo::carbonio,
                   Stecche::Motivo::ghiaccio, Stecche::Motivo::tigre, Stecche::Motivo::gemme}) {
        auto disegna = [m] {
            return Disegni::immagine(256, 2048, [m](QPainter& p) {
                Stecche::decoro(p, m, 0.02, 0.42, 256, 2048, 0x2B0D0A, 0xE2461F, Qt::yellow, 6);
            });
        };
        const QImage a = disegna();
        EXPECT_EQ(a, disegna()) << int(m);
        // Drawn only inside its band.
        EXPECT_EQ(qAlpha(a.pixel(128, 2048 - 10)), 0) << int(m);
        // Measured from the bottom edge, the two samples are at about 0.005 and 0.5 of the height,
        // on either side of the band from 0.02 to 0.42.
        EXPECT_EQ(qAlpha(a.pixel(128, 2048 - int(0.5 * 2048))), 0) << int(m);
    }
    // The classic motif paints nothing, even with the whole height as its band.
    const QImage nulla = Disegni::immagine(64, 64, [](QPainter& p) {
        Stecche::decoro(p, Stecche::Motivo::classico, 0, 1, 64, 64, 0xFFFFFF, 0xFFFFFF, Qt::white, 0);
    });
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(qAlpha(nulla.pixel(x, y)), 0);
}

TEST(Stecche, aceroRipetibile) {
    const QImage a = Stecche::acero(0xDBBD85);
    EXPECT_EQ(a.size(), QSize(256, 2048));
    // The same colour must give the same grain, pixel for pixel, on each call.
    EXPECT_EQ(a, Stecche::acero(0xDBBD85));
}
