// Portraits by face id, and the face of a name.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "Ritratti.h"

TEST(Ritratti, DiNomeFollowsTheNameHash) {
    // Faces not sold, in catalogue order: palla8 orso coniglio panda scimmia gufo volpe
    // lupo tigre aquila robot leone ninja astronauta zucca fenice drago (17).
    struct Caso { QString nome; const char* volto; };
    const Caso casi[] = {
        {"ab", "volpe"},         // h 9832
        {"Luca", "drago"},       // h 62542
        {"", "lupo"},            // h 7
        {QString::fromUcs4(U"\U0001F3B1"), "tigre"},  // one scalar above 0xFFFF: h 62602
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(Ritratti::diNome(c.nome).id, c.volto) << c.nome.toStdString();
        EXPECT_EQ(&Ritratti::diNome(c.nome), &Ritratti::diNome(c.nome));
    }
    for (const char* nome : {"Marco", "Giulia", "Il Professore", "Zoë", "Ängelo Rossi"})
        EXPECT_FALSE(Ritratti::diNome(nome).siCompra()) << nome;
}

TEST(Ritratti, TheBundleOutranksTheResourceFolder) {
    // Every catalogue face ships in the bundle; a picture of the same name in the
    // resource folder never replaces it.
    QTemporaryDir radice;
    ASSERT_TRUE(QDir(radice.path()).mkpath("Immagini/volti"));
    QImage panda(24, 24, QImage::Format_RGBA8888_Premultiplied);
    panda.fill(Qt::white);
    ASSERT_TRUE(panda.save(radice.path() + "/Immagini/volti/panda.png"));
    qputenv("PV_RISORSE", QFile::encodeName(radice.path()));
    EXPECT_EQ(Ritratti::immagine("panda").size(), QSize(256, 256));
    // Once looked up, a face is not looked for again in this run.
    const QImage prima = Ritratti::immagine("drago");
    ASSERT_TRUE(panda.save(radice.path() + "/Immagini/volti/drago.png"));
    EXPECT_EQ(Ritratti::immagine("drago").cacheKey(), prima.cacheKey());
    qunsetenv("PV_RISORSE");
}

TEST(Ritratti, OnlyCatalogueIdsBecomePaths) {
    QTemporaryDir radice;
    ASSERT_TRUE(QDir(radice.path()).mkpath("Immagini/volti"));
    QImage img(24, 24, QImage::Format_RGBA8888_Premultiplied);
    img.fill(Qt::white);
    ASSERT_TRUE(img.save(radice.path() + "/segreto.png"));
    qputenv("PV_RISORSE", QFile::encodeName(radice.path()));
    // "intruso" is in the bundle's folder but not in the catalogue.
    for (const char* id : {"intruso", "../../segreto", "../volti/orso", "Orso", ""})
        EXPECT_EQ(Ritratti::immagine(id).size(), QSize(8, 8)) << id;
    qunsetenv("PV_RISORSE");
}
