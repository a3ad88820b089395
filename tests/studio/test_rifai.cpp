// The export run of the prepared pictures writes every one of them once.
#include <gtest/gtest.h>

#include <QDir>

#include "ImmaginiPronte.h"
#include "RifaiTutte.h"

extern QString cartellaProva;

// The expected list holds 25 names: 3 ball pictures, 16 minis, 3 chests, 2 wheels and the coin.
TEST(RifaiTutte, WritesEveryPreparedPictureOnce) {
    ASSERT_TRUE(ImmaginiPronte::rifaiTutte());
    QStringList attesi{"palle-otto.png", "palle-bianca.png", "palle-coppia.png"};
    for (int n = 0; n <= 15; ++n) attesi << QStringLiteral("palle-mini%1.png").arg(n);
    attesi << "scrigno-0.png" << "scrigno-1.png" << "scrigno-2.png" << "ruota.png" << "ruota-mega.png" << "moneta.png";
    QStringList trovati = QDir(cartellaProva).entryList(QDir::Files);
    // Equal counts, together with each name loading below, mean the folder holds these files and
    // no others.
    EXPECT_EQ(trovati.size(), attesi.size());
    for (const QString& nome : attesi) {
        const QImage img(QDir(cartellaProva).filePath(nome));
        ASSERT_FALSE(img.isNull()) << nome.toStdString();
        const int lato = nome.contains("mini") ? 96 : nome.startsWith("ruota") ? 1290 : nome == "moneta.png" ? 256 : 512;
        EXPECT_EQ(img.size(), QSize(lato, lato)) << nome.toStdString();
        int pieni = 0;
        for (int y = 0; y < lato; y += 4)
            for (int x = 0; x < lato; x += 4) pieni += img.pixelColor(x, y).alpha() > 0;
        // One pixel in sixteen is sampled, and over a fifth must show something: for a mini, more
        // than 24 × 24 / 5 = 115 samples.
        EXPECT_GT(pieni, (lato / 4) * (lato / 4) / 5) << "not blank: " << nome.toStdString();
    }
    // A second run writes nothing new.
    for (const QString& nome : attesi) QFile::remove(QDir(cartellaProva).filePath(nome));
    // The folder was emptied first, so a file found now could only come from this second run,
    // which must still report success.
    ASSERT_TRUE(ImmaginiPronte::rifaiTutte());
    EXPECT_TRUE(QDir(cartellaProva).entryList(QDir::Files).isEmpty());
}
