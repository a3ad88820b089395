// The exported pictures: every file of the export program's set, of its size and not blank.
// The sets are rendered once in the suite, by the self-test's export runs (tests/prova, the
// fixture "esportate"), with the same picture functions the export program calls; this looks
// at their files. The export program itself is run for its refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>

#include "Accanto.h"
#include "Negozio.h"

namespace {

// Distinct colours over a grid of the picture: a blank (uniform) picture has one.
int tinte(const QImage& img) {
    QSet<QRgb> viste;
    const int passo = std::max(1, std::min(img.width(), img.height()) / 40);
    for (int y = 0; y < img.height(); y += passo)
        for (int x = 0; x < img.width(); x += passo) viste.insert(img.pixel(x, y));
    return int(viste.size());
}

}  // namespace

TEST(Esporta, WritesEveryPictureNoneBlank) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "nessun server X (scripts/test usa xvfb-run)";
    // The folders of the export runs: prepared pictures, cues (with the scenario's own sheet
    // of them all, "stecche.png"), tables, and the icon with the strip.
    const QDir radice(QString::fromStdString(accanto(CARTELLA_ESPORTATE)));
    std::map<QString, QString> dove;  // file name -> path
    for (const char* c : {"foto-immagini", "foto-stecche", "foto-tavoli", "icona-basic"})
        for (const QString& n : QDir(radice.filePath(QString::fromLatin1(c))).entryList(QDir::Files))
            if (n != QStringLiteral("stecche.png")) dove[n] = radice.filePath(QString::fromLatin1(c) + "/" + n);

    // Name and size of every file expected.
    std::map<QString, QSize> attesi;
    for (const char* n : {"otto", "bianca", "coppia"}) attesi[QStringLiteral("palle-%1.png").arg(n)] = {512, 512};
    for (int n = 0; n <= 15; ++n) attesi[QStringLiteral("palle-mini%1.png").arg(n)] = {96, 96};
    for (int k = 0; k < 3; ++k) attesi[QStringLiteral("scrigno-%1.png").arg(k)] = {512, 512};
    attesi["ruota.png"] = attesi["ruota-mega.png"] = {1290, 1290};
    attesi["moneta.png"] = {256, 256};
    ASSERT_EQ(Negozio::stecche().size(), 29u);
    for (const Stecca& s : Negozio::stecche()) attesi[QString::fromStdString(s.id) + ".png"] = {2900, 180};
    for (int i = 0; i < 10; ++i) attesi[QStringLiteral("tavolo-%1.jpg").arg(i)] = {840, 500};
    attesi["icona-1024.png"] = {1024, 1024};
    attesi["striscia-email.png"] = {2400, 1008};
    ASSERT_EQ(attesi.size(), 66u);

    EXPECT_EQ(dove.size(), 66u);
    for (const auto& [nome, dimensione] : attesi) {
        ASSERT_TRUE(dove.count(nome)) << "missing: " << nome.toStdString();
        const QImage img(dove[nome]);
        ASSERT_FALSE(img.isNull()) << nome.toStdString();
        EXPECT_EQ(img.size(), dimensione) << nome.toStdString();
        EXPECT_GT(tinte(img), 20) << "blank: " << nome.toStdString();
    }
}

TEST(Esporta, AFolderThatCannotBeMadeFails) {
    QProcess programma;
    programma.start(QString::fromStdString(accanto(ESPORTA_IMMAGINI)), {QStringLiteral("/proc/nessuna/cartella")});
    ASSERT_TRUE(programma.waitForFinished(60000));
    EXPECT_NE(programma.exitCode(), 0);
    programma.start(QString::fromStdString(accanto(ESPORTA_IMMAGINI)), {});
    ASSERT_TRUE(programma.waitForFinished(60000));
    EXPECT_NE(programma.exitCode(), 0);
}
