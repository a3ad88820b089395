// Prepared pictures outside the export run: memory, then bundle, then generator.
#include <gtest/gtest.h>

#include <QDir>

#include "ImmaginiPronte.h"

extern QString cartellaProva;

namespace {

QImage tinta(int lato, QColor c) {
    QImage img(lato, lato, QImage::Format_RGBA8888_Premultiplied);
    img.fill(c);
    return img;
}

}  // namespace

// With no export folder set, uscita() is an empty optional; the tests below check that the folder
// stays empty too.
TEST(ImmaginiPronte, OtherScenarioLeavesNoExportFolder) { EXPECT_FALSE(ImmaginiPronte::uscita().has_value()); }

TEST(ImmaginiPronte, BundlePictureWinsAndGeneratorIsNeverCalled) {
    int chiamate = 0;
    const QImage img = ImmaginiPronte::prendi("prova-pronta", [&] {
        ++chiamate;
        return tinta(5, Qt::green);
    });
    // The generator would give 5 by 5 pixels of pure green, with red 0, so 12 by 10 and a red of
    // 200 show that the picture came from elsewhere.
    EXPECT_EQ(chiamate, 0);
    EXPECT_EQ(img.size(), QSize(12, 10));
    EXPECT_EQ(img.pixelColor(3, 3).red(), 200);
    EXPECT_TRUE(QDir(cartellaProva).entryList(QDir::Files).isEmpty());
}

TEST(ImmaginiPronte, GeneratorRunsOnceAndItsPictureIsKept) {
    int chiamate = 0;
    auto genera = [&] {
        ++chiamate;
        return tinta(7, Qt::blue);
    };
    const QImage prima = ImmaginiPronte::prendi("palle-otto-prova", genera);
    // Same name, different generator: if the first picture were not kept, the count would reach 2
    // and the size would be 3 by 3.
    const QImage dopo = ImmaginiPronte::prendi("palle-otto-prova", [&] {
        ++chiamate;
        return tinta(3, Qt::red);
    });
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(prima.size(), QSize(7, 7));
    EXPECT_EQ(dopo, prima);
    EXPECT_TRUE(QDir(cartellaProva).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(ImmaginiPronte::scrittureFallite(), 0);
}
