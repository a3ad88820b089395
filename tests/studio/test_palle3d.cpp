// Ball pictures: sizes, keys, and balls that show on a clear ground.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include "FigureGioco3D.h"
#include "Palle3D.h"

namespace {

// A ball picture: clear corners, a good part opaque, many tones.
void sembraPalla(const QImage& img, int lato, const char* nome) {
    ASSERT_EQ(img.size(), QSize(lato, lato)) << nome;
    for (const QPoint p : {QPoint(0, 0), QPoint(lato - 1, 0), QPoint(0, lato - 1), QPoint(lato - 1, lato - 1)})
        EXPECT_EQ(img.pixelColor(p).alpha(), 0) << nome;
    QSet<QRgb> tinte;
    int opachi = 0;
    for (int y = 0; y < lato; y += 2)
        for (int x = 0; x < lato; x += 2) {
            tinte.insert(img.pixel(x, y));
            opachi += img.pixelColor(x, y).alpha() == 255;
        }
    EXPECT_GT(tinte.size(), lato / 2) << nome;
    EXPECT_GT(opachi, lato * lato / 4 / 4) << nome;
}

}  // namespace

TEST(Palle3D, FixedPicturesAndKeys) {
    const QImage grande8 = Palle3D::immagine({{8, 0, 0, 0}}, 512, "grande8", false);
    const QImage grande9 = Palle3D::immagine({{9, 0, 0, 0}}, 512, "grande9", false);
    const struct { const char* nome; QImage img; int lato; } casi[] = {
        {"otto", Palle3D::otto(), 512},     {"bianca", Palle3D::bianca(), 512}, {"coppia", Palle3D::coppia(), 512},
        {"mini8", Palle3D::mini(8), 96},    {"mini0", Palle3D::mini(0), 96},    {"grande8", grande8, 512},
        {"grande9", grande9, 512},
    };
    for (const auto& c : casi) sembraPalla(c.img, c.lato, c.nome);
    EXPECT_EQ(&Palle3D::otto(), &Palle3D::otto());
    EXPECT_NE(grande8, grande9);
    // A key is made once: a later request under it gets the first picture.
    EXPECT_EQ(Palle3D::immagine({{3, 0, 0, 0}}, 64, "grande8", false), grande8);

    // The home screen's figure uses the same picture as the key "grande8".
    const QImage figura = FigureGioco::palla(8);
    ASSERT_EQ(figura.size(), QSize(180, 180));
    EXPECT_EQ(figura.devicePixelRatio(), 2);
    EXPECT_EQ(figura.pixelColor(90, 90), grande8.scaled(148, 148, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(74, 74));
    // The ball fills 2 / 2.3 of its picture: its lower edge is 64 pixels below the centre.
    const QColor ombra = figura.pixelColor(90, 90 + 64 + 4);
    EXPECT_GT(ombra.alpha(), 20);
    EXPECT_LT(ombra.alpha(), 160);
    EXPECT_EQ(ombra.red(), 0);

    if (const QByteArray cartella = qgetenv("BRONTAVIA_FOTO"); !cartella.isEmpty()) {
        QImage foglio(4 * 512, 512, QImage::Format_RGBA8888_Premultiplied);
        foglio.fill(QColor(30, 40, 60));
        QPainter p(&foglio);
        p.drawImage(0, 0, Palle3D::otto());
        p.drawImage(512, 0, Palle3D::bianca());
        p.drawImage(1024, 0, Palle3D::coppia());
        p.drawImage(1536, 0, grande9);
        p.drawImage(1536, 400, Palle3D::mini(8));
        QImage f = figura;
        f.setDevicePixelRatio(1);
        p.drawImage(1200, 330, f);
        p.end();
        foglio.save(QDir(QString::fromLocal8Bit(cartella)).filePath("palle.png"));
    }
}
