// The bundle's face portraits: one for every catalogue face, square, drawn, and clear
// outside the disc the screens cut them to.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include "Negozio.h"
#include "Ritratti.h"

TEST(Volti, EveryCatalogueFaceHasItsOwnDrawnDisc) {
    QSet<QByteArray> visti;
    for (const Volto& v : Negozio::volti()) {
        const QString id = QString::fromStdString(v.id);
        const QImage img = Ritratti::immagine(id).convertToFormat(QImage::Format_ARGB32);
        SCOPED_TRACE(v.id);
        ASSERT_EQ(img.size(), QSize(256, 256));
        // Clear in the corners, outside the inscribed circle...
        for (const QPoint c : {QPoint(0, 0), QPoint(255, 0), QPoint(0, 255), QPoint(255, 255), QPoint(20, 20),
                               QPoint(235, 236), QPoint(0, 68)})
            EXPECT_EQ(qAlpha(img.pixel(c)), 0) << c.x() << "," << c.y();
        // ...opaque inside it, and not one flat colour.
        QSet<QRgb> colori;
        for (int y = 16; y < 240; y += 8)
            for (int x = 16; x < 240; x += 8) {
                if ((x - 128) * (x - 128) + (y - 128) * (y - 128) > 120 * 120) continue;
                EXPECT_EQ(qAlpha(img.pixel(x, y)), 255) << x << "," << y;
                colori.insert(img.pixel(x, y));
            }
        EXPECT_GT(colori.size(), 12);
        // No two faces share a picture.
        const QByteArray dati(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        EXPECT_FALSE(visti.contains(dati));
        visti.insert(dati);
    }
}
