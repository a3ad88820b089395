// The painted figures drawn straight into pictures, without a window: the star, the
// clockwise conic gradient, the lattice, the screw head, the shining border, the rays,
// the balls and the bursts.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "Figure.h"
#include "Pittura.h"
#include "Stile.h"

namespace {

QImage dipingi(Tela& t, QSizeF dimensione) {
    t.setSize(dimensione);
    QImage img(dimensione.toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    t.paint(&p);
    p.end();
    return img;
}

bool vuota(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) return false;
    return true;
}

// Distance between two colours, each component 0 to 255.
int distanza(QRgb a, const QColor& b) {
    const QColor c = QColor::fromRgba(a);
    return std::max({std::abs(c.red() - b.red()), std::abs(c.green() - b.green()), std::abs(c.blue() - b.blue())});
}

}  // namespace

TEST(Stellina, OttoVerticiInSensoOrario) {
    const QPainterPath s = Stellina::percorso(QPointF(50, 50), 10);
    ASSERT_GE(s.elementCount(), 8);
    auto vertice = [&](int k) { return QPointF(s.elementAt(k).x, s.elementAt(k).y); };
    const QPointF attesi[] = {{50, 40}, {50 + 2.8 * std::cos(-M_PI / 4), 50 + 2.8 * std::sin(-M_PI / 4)}, {60, 50},
                              {50 + 2.8 * std::cos(M_PI / 4), 50 + 2.8 * std::sin(M_PI / 4)}, {50, 60}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(vertice(k).x(), attesi[k].x(), 1e-9) << k;
        EXPECT_NEAR(vertice(k).y(), attesi[k].y(), 1e-9) << k;
    }
    EXPECT_NEAR(vertice(6).x(), 40, 1e-9);
}

TEST(Pittura, ConicaInSensoOrario) {
    // A turn from black to white starting at angle `inizio`, read a quarter and three
    // quarters of the way round clockwise.
    struct Caso {
        double inizio;
        QPointF unQuarto, treQuarti;
    };
    const Caso casi[] = {{0, {50, 90}, {50, 10}}, {M_PI / 2, {10, 50}, {90, 50}}, {-M_PI / 2, {90, 50}, {10, 50}}};
    for (const auto& c : casi) {
        QImage img(101, 101, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.fillRect(img.rect(), Pittura::conicaOraria(QPointF(50, 50), c.inizio, {{0, Qt::black}, {1, Qt::white}}));
        p.end();
        EXPECT_NEAR(qRed(img.pixel(c.unQuarto.toPoint())), 64, 8) << c.inizio;
        EXPECT_NEAR(qRed(img.pixel(c.treQuarti.toPoint())), 191, 8) << c.inizio;
    }
}

TEST(MotivoPannello, QuattroRombiIn36Per36) {
    const QPainterPath rombi = TelaMotivo::percorso(36, 36);
    const auto pezzi = rombi.toSubpathPolygons();
    ASSERT_EQ(pezzi.size(), 4);
    const QPointF centri[] = {{0, 0}, {36, 0}, {18, 36}, {54, 36}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pezzi[i].boundingRect(), QRectF(centri[i] - QPointF(6, 8), QSizeF(12, 16))) << i;
        EXPECT_TRUE(rombi.contains(centri[i]));
    }
}

TEST(Vite, ScuraTrannePressoIlSuoLume) {
    TelaVite vite;
    const QImage img = dipingi(vite, QSizeF(40, 40));
    const QColor chiaro = Stile::rgb(1, 0.93, 0.65), scuro = Stile::rgb(0.62, 0.4, 0.06);
    EXPECT_LE(distanza(img.pixel(14, 12), chiaro), 24);
    // More than 6 points from (14, 12), away from the slot: the dark colour exactly.
    for (QPoint q : {QPoint(8, 22), QPoint(30, 12), QPoint(20, 34), QPoint(34, 26)})
        EXPECT_LE(distanza(img.pixel(q), scuro), 2) << q.x() << "," << q.y();
}

TEST(BordoLucente, DentroIlSuoRettangolo) {
    TelaBordo bordo;
    bordo.setMargine(4);
    bordo.setRaggio(18);
    bordo.setSpessore(2.5);
    bordo.setFase(0.3);
    const QImage img = dipingi(bordo, QSizeF(208, 108));
    int dentro = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool fuori = x < 4 || y < 4 || x >= 204 || y >= 104;
            if (fuori) EXPECT_EQ(qAlpha(img.pixel(x, y)), 0) << x << "," << y;
            else if (qAlpha(img.pixel(x, y)) > 200) ++dentro;
        }
    EXPECT_GT(dentro, 500);
    // The glint's peak lies at 0.9 of the clockwise turn from 0.3 × 360 degrees: 72
    // degrees, on the bottom edge right of the centre; opposite it the border is gold.
    const QRgb lampo = img.pixel(120, 102), oro = img.pixel(88, 6);
    EXPECT_GT(qBlue(lampo), 200);
    EXPECT_LT(qBlue(oro), 170);
    // The middle stays clear.
    EXPECT_EQ(qAlpha(img.pixel(104, 54)), 0);
}

TEST(Raggi, NessunRaggioENumeroZero) {
    TelaRaggi raggi;
    raggi.setFermo(true);
    raggi.setIstante(1000);
    raggi.setColore(Stile::oro());
    raggi.setNumero(0);
    EXPECT_TRUE(vuota(dipingi(raggi, QSizeF(120, 80))));
    TelaRaggiLenti lenti;
    lenti.setColore(Stile::oro());
    lenti.setNumero(0);
    EXPECT_TRUE(vuota(dipingi(lenti, QSizeF(120, 80))));
    lenti.setNumero(14);
    EXPECT_FALSE(vuota(dipingi(lenti, QSizeF(120, 80))));
}

TEST(Raggi, UnGiroOgni45Secondi) {
    // 8 degrees a second from the clock, turned as a whole: the picture stays the one
    // painted, the turn is the item's; 45 s later the same turn, 1 s later 8 degrees on.
    TelaRaggi raggi;
    raggi.setFermo(true);
    raggi.setColore(Stile::oro());
    const double T = 8.1e8;
    raggi.setIstante(T);
    const QImage prima = dipingi(raggi, QSizeF(160, 160));
    EXPECT_FALSE(vuota(prima));
    const double giro = raggi.rotation();
    EXPECT_DOUBLE_EQ(giro, std::fmod(T * 8, 360));
    raggi.setIstante(T + 45);
    EXPECT_NEAR(raggi.rotation(), giro, 1e-6);
    raggi.setIstante(T + 1);
    EXPECT_NEAR(std::fmod(raggi.rotation() - giro + 360, 360), 8, 1e-6);
    EXPECT_EQ(dipingi(raggi, QSizeF(160, 160)), prima);
    // The light is gone before the square's corners: it can turn under its frame's clip.
    EXPECT_EQ(qAlpha(prima.pixel(2, 2)), 0);
    EXPECT_GT(qAlpha(prima.pixel(80, 40)) + qAlpha(prima.pixel(40, 80)) + qAlpha(prima.pixel(120, 80)), 0);
}

TEST(PallinaMini, PieneRigateESpente) {
    struct Caso {
        int numero;
        bool rigata;
    };
    for (const auto& c : {Caso{0, false}, Caso{8, false}, Caso{3, false}, Caso{9, true}, Caso{14, true}}) {
        TelaPallina p;
        p.setNumero(c.numero);
        const QImage img = dipingi(p, QSizeF(60, 60));
        const QColor colore = Stile::colorePalla(c.numero);
        // The right edge at mid height is the ball's colour; the bottom is cream on a
        // stripe (both away from the highlight at the upper left).
        EXPECT_LE(distanza(img.pixel(56, 30), colore), 6) << c.numero;
        EXPECT_LE(distanza(img.pixel(30, 56), c.rigata ? Stile::crema() : colore), 6) << c.numero;
        // The number disc is cream.
        EXPECT_LE(distanza(img.pixel(30, 18), Stile::crema()), 40) << c.numero;
    }
    TelaPallina spenta;
    spenta.setNumero(3);
    spenta.setGrigio(true);
    const QRgb c = dipingi(spenta, QSizeF(60, 60)).pixel(56, 30);
    EXPECT_EQ(qRed(c), qGreen(c));
    EXPECT_EQ(qGreen(c), qBlue(c));
}

TEST(Coriandoli, LaFiguraDipendeSoloDalTempo) {
    auto foto = [](double t, int quanti) {
        TelaCoriandoli c;
        c.setFermo(true);
        c.setIstante(t);
        c.setQuanti(quanti);
        return dipingi(c, QSizeF(300, 240));
    };
    EXPECT_TRUE(vuota(foto(0, 110)));
    EXPECT_TRUE(vuota(foto(1.2, 0)));
    EXPECT_TRUE(vuota(foto(4.85, 110)));
    EXPECT_FALSE(vuota(foto(1.2, 110)));
    EXPECT_EQ(foto(1.2, 110), foto(1.2, 110));
}

TEST(Diamante, FacceEScintilla) {
    TelaDiamante d;
    const QImage img = dipingi(d, QSizeF(100, 100));
    // Clear outside the outline, the sparkle white near (30, 22).
    EXPECT_EQ(qAlpha(img.pixel(3, 5)), 0);
    EXPECT_EQ(qAlpha(img.pixel(3, 97)), 0);
    EXPECT_GT(qRed(img.pixel(30, 22)), 235);
    EXPECT_GT(qAlpha(img.pixel(50, 60)), 250);
}
