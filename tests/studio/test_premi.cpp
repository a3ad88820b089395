// The gold coin: a round, opaque, golden picture on a clear background, rendered or drawn.
#include <gtest/gtest.h>

#include <QDir>

#include "Premi.h"

TEST(Premi, CoinIsARoundGoldenPictureOnClearGround) {
    const QImage& moneta = Premi::moneta();
    ASSERT_EQ(moneta.size(), QSize(256, 256));
    EXPECT_EQ(&moneta, &Premi::moneta());
    if (const QByteArray cartella = qgetenv("BRONTAVIA_FOTO"); !cartella.isEmpty())
        moneta.save(QDir(QString::fromLocal8Bit(cartella)).filePath("moneta.png"));
    for (const QPoint angolo : {QPoint(2, 2), QPoint(253, 2), QPoint(2, 253), QPoint(253, 253)})
        EXPECT_EQ(moneta.pixelColor(angolo).alpha(), 0) << angolo.x() << "," << angolo.y();
    const QColor centro = moneta.pixelColor(128, 128);
    EXPECT_EQ(centro.alpha(), 255);
    // Gold: red over green over blue, and not a single flat colour.
    long r = 0, g = 0, b = 0, opachi = 0;
    QSet<QRgb> tinte;
    for (int y = 0; y < 256; y += 4)
        for (int x = 0; x < 256; x += 4) {
            const QColor c = moneta.pixelColor(x, y);
            if (c.alpha() < 255) continue;
            ++opachi;
            r += c.red(), g += c.green(), b += c.blue();
            tinte.insert(c.rgb());
        }
    EXPECT_GT(opachi, 64 * 64 / 3);
    EXPECT_GT(r, g);
    EXPECT_GT(g, b);
    EXPECT_GT(tinte.size(), 50);
}
