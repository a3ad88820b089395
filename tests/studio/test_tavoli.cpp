// Table photographs and cue pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include "FotoStecca.h"
#include "FotoTavoli.h"
#include "Negozio.h"
#include "Stecche.h"

Q_IMPORT_QML_PLUGIN(Brontavia_ScenaPlugin)

namespace {

void salvaPerVedere(const QImage& img, const QString& nome) {
    if (const QByteArray cartella = qgetenv("BRONTAVIA_FOTO"); !cartella.isEmpty())
        img.save(QDir(QString::fromLocal8Bit(cartella)).filePath(nome));
}

// How far a picture is from one flat colour.
double varianza(const QImage& img) {
    double somma = 0, quadrati = 0;
    int n = 0;
    for (int y = 0; y < img.height(); y += 5)
        for (int x = 0; x < img.width(); x += 5) {
            const double v = qGray(img.pixel(x, y)) / 255.0;
            somma += v, quadrati += v * v, ++n;
        }
    return quadrati / n - (somma / n) * (somma / n);
}

}  // namespace

TEST(FotoTavoli, AnIndexOutsideTheThemesShowsThemeZero) {
    for (const int i : {-1, 10, 99, -2147483647}) EXPECT_EQ(FotoTavoli::temaValido(i), 0) << i;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(FotoTavoli::temaValido(i), i);
    const QImage zero = FotoTavoli::immagine(0);
    ASSERT_EQ(zero.size(), QSize(840, 500));
    EXPECT_GT(varianza(zero), 0.002);
    EXPECT_EQ(FotoTavoli::immagine(10), zero);
    EXPECT_EQ(FotoTavoli::immagine(-3), zero);
    EXPECT_NE(FotoTavoli::immagine(2), zero);
}

TEST(FotoTavoli, BundlePictureIsTakenAndKept) {
    const QImage pronta = FotoTavoli::immagine(3);
    EXPECT_EQ(pronta.size(), QSize(140, 144)) << "the bundle's picture, not a render";
    EXPECT_EQ(FotoTavoli::immagine(3).cacheKey(), pronta.cacheKey());
    // Without a bundle picture every request renders afresh: equal content.
    EXPECT_EQ(FotoTavoli::immagine(1), FotoTavoli::immagine(1));
}

TEST(FotoTavoli, ExportWritesTenJpegsOrFailsLoudly) {
    QTemporaryDir cartella;
    if (!FotoTavoli::fotografa(0)) {
        // Nothing renders here: every file is missing, and the run says so.
        EXPECT_FALSE(FotoTavoli::salvaTutte(cartella.path()));
        EXPECT_TRUE(QDir(cartella.path()).entryList(QDir::Files).isEmpty());
        return;
    }
    ASSERT_TRUE(FotoTavoli::salvaTutte(cartella.path()));
    QStringList attesi;
    for (int i = 0; i < 10; ++i) attesi << QStringLiteral("tavolo-%1.jpg").arg(i);
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files, QDir::Name), attesi);
    for (const QString& nome : attesi) {
        const QImage img(cartella.filePath(nome));
        ASSERT_EQ(img.size(), QSize(840, 500)) << nome.toStdString();
        EXPECT_GT(varianza(img), 0.002) << nome.toStdString();
        salvaPerVedere(img, nome);
    }
    // A folder that cannot be written is a failure, not a silent skip.
    EXPECT_FALSE(FotoTavoli::salvaTutte("/nonexistent-folder/sub"));
}

TEST(FotoStecca, CueAcrossAClearBandKeptUnderItsColours) {
    const Stecca& leggenda = Negozio::stecche().back();
    const std::vector<uint32_t> colori(leggenda.colori.begin(), leggenda.colori.end());
    const QImage img = Stecche::immagine(colori);
    salvaPerVedere(img, "stecca.png");
    ASSERT_EQ(img.size(), QSize(2900, 180));
    EXPECT_EQ(qAlpha(img.pixel(10, 5)), 0);
    EXPECT_EQ(qAlpha(img.pixel(1450, 90)), 255) << "the shaft across the middle";
    EXPECT_GT(qAlpha(img.pixel(2600, 90)), 200) << "the butt";
    // Equal lists give the picture already made; a list outside the catalogue has its own.
    EXPECT_EQ(Stecche::immagine(colori), img);
    EXPECT_NE(Stecche::immagine({0x102030, 0x405060, 0xD0B080}), img);
}
