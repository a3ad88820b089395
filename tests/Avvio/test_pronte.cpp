// The slow pictures travel with the game ready-made: every one the screens ask for at
// start is in the program's bundle, at the size its maker writes, so that no studio scene
// is built for it. A cue added to the catalogue without its picture fails here.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "FotoTavoli.h"
#include "Negozio.h"

TEST(ImmaginiDelGioco, OgniFotoLentaViaggiaColGioco) {
    for (const Stecca& s : Negozio::stecche()) {
        const QString id = QString::fromStdString(s.id);
        EXPECT_EQ(QImage(QStringLiteral(":/Stecche/%1.png").arg(id)).size(), QSize(2900, 180)) << s.id;
    }
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(QImage(QStringLiteral(":/Tavoli/tavolo-%1.jpg").arg(t)).size(),
                  QSize(FotoTavoli::larghezza, FotoTavoli::altezza))
            << t;
    QStringList pronte{"palle-bianca", "palle-coppia", "palle-otto", "scrigno-0", "scrigno-1", "scrigno-2", "ruota",
                       "ruota-mega", "moneta"};
    for (int n = 0; n < 16; ++n) pronte << QStringLiteral("palle-mini%1").arg(n);
    for (const QString& nome : pronte)
        EXPECT_FALSE(QImage(QStringLiteral(":/Immagini/%1.png").arg(nome)).isNull()) << nome.toStdString();
}
