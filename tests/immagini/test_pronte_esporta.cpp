// The picture-export run: the bundle is bypassed and every generated picture is written
// once; a file that cannot be written is counted, never passed over.
#include <gtest/gtest.h>

#include <QDir>

#include "ImmaginiPronte.h"

extern QString cartellaProva;

TEST(ImmaginiPronteEsporta, BundleIsBypassedAndEachPictureWrittenOnce) {
    ASSERT_EQ(ImmaginiPronte::uscita(), std::optional<QString>(cartellaProva));
    int chiamate = 0;
    auto genera = [&] {
        ++chiamate;
        QImage img(20, 16, QImage::Format_RGBA8888_Premultiplied);
        img.fill(QColor(10, 200, 30));
        return img;
    };
    const QImage img = ImmaginiPronte::prendi("prova-pronta", genera);
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(img.size(), QSize(20, 16));
    const QString file = QDir(cartellaProva).filePath("prova-pronta.png");
    const QImage scritta(file);
    ASSERT_FALSE(scritta.isNull());
    EXPECT_EQ(scritta.size(), QSize(20, 16));
    EXPECT_EQ(scritta.pixelColor(4, 4).green(), 200);

    // The second request neither generates nor writes again.
    QFile::remove(file);
    ImmaginiPronte::prendi("prova-pronta", genera);
    EXPECT_EQ(chiamate, 1);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(ImmaginiPronte::scrittureFallite(), 0);
}

TEST(ImmaginiPronteEsporta, UnwritableFileIsCountedAndPictureStillHandedOut) {
    // A folder in the way of the file makes the write fail.
    ASSERT_TRUE(QDir(cartellaProva).mkdir("scrigno-9.png"));
    const int prima = ImmaginiPronte::scrittureFallite();
    const QImage img = ImmaginiPronte::prendi("scrigno-9", [] {
        QImage i(4, 4, QImage::Format_RGBA8888_Premultiplied);
        i.fill(Qt::white);
        return i;
    });
    EXPECT_EQ(img.size(), QSize(4, 4));
    EXPECT_EQ(ImmaginiPronte::scrittureFallite(), prima + 1);
}
