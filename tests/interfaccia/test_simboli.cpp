// The kit's named symbols: every name draws inside its square, and the item that shows one
// through its kept mask paints the same pixels as filling the outline straight away.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "Simboli.h"

namespace {

// The largest difference of any premultiplied channel between two pictures of one size
// (premultiplied: a nearly clear pixel's colour counts for as little as it shows).
int differenza(const QImage& a, const QImage& b) {
    int massimo = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = reinterpret_cast<const QRgb*>(a.constScanLine(y))[x];
            const QRgb q = reinterpret_cast<const QRgb*>(b.constScanLine(y))[x];
            massimo = std::max({massimo, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return massimo;
}

QImage vuota(QSize s, double rapporto) {
    QImage img(s * rapporto, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(rapporto);
    img.fill(Qt::transparent);
    return img;
}

}  // namespace

TEST(Simboli, OgniNomeSiDisegnaNelSuoQuadrato) {
    const QStringList nomi = Simboli::nomi();
    // The names the screens give in their models and tables, among the others.
    for (const char* nome : {"trophy.fill", "xmark", "star.fill", "building.columns.fill", "circle.grid.3x3.fill",
                             "speaker.wave.2.fill", "music.note.list", "circle.hexagongrid.fill", "2.circle.fill",
                             "burst.fill", "eye.slash.fill", "stopwatch.fill", "ticket", "wifi.slash"})
        EXPECT_TRUE(nomi.contains(QString::fromLatin1(nome))) << nome;
    // A wide rectangle: the symbol takes the square centred in it (a wave or an arc's
    // stroke may overhang it by a little).
    const QRectF r(10, 20, 60, 30), quadro(25, 20, 30, 30);
    for (const QString& nome : nomi) {
        SCOPED_TRACE(nome.toStdString());
        const QPainterPath s = Simboli::percorso(nome, r);
        ASSERT_FALSE(s.isEmpty());
        EXPECT_TRUE(quadro.adjusted(-1.5, -1.5, 1.5, 1.5).contains(s.boundingRect()));
        EXPECT_GT(s.boundingRect().width() * s.boundingRect().height(), 0.1 * 30 * 30);
    }
    EXPECT_TRUE(Simboli::percorso(QStringLiteral("nessuno"), r).isEmpty());
    EXPECT_TRUE(Simboli::percorso(QStringLiteral("xmark"), QRectF(0, 0, 0, 10)).isEmpty());
    // A line symbol takes the caller's stroke: its round ends reach half of it further.
    const double sottile = Simboli::percorso(QStringLiteral("xmark"), quadro, 0.1).boundingRect().width();
    const double grossa = Simboli::percorso(QStringLiteral("xmark"), quadro, 0.3).boundingRect().width();
    EXPECT_NEAR(grossa - sottile, 0.2 * 30, 0.3);
}

// The mask is laid on whole pixels with the square's fraction of a pixel kept, at any
// device pixel ratio; under a turn the outline is filled as it is. Either way the item
// covers what a direct fill covers, in its colour or its gradient.
TEST(TelaSimbolo, DipingeComeIlPercorsoPieno) {
    struct Caso {
        const char* nome;
        QRectF dove;      // the item in the picture
        double margine;
        double rapporto;  // device pixel ratio
        double giro;      // degrees
        bool sfumato;
    };
    const Caso casi[] = {
        {"star.fill", {3, 4, 20, 20}, 0, 1, 0, false},
        {"flame.fill", {3.3, 4.6, 17.5, 21}, 1.2, 1, 0, true},
        {"checkmark.circle.fill", {0.5, 0.25, 13, 13}, 0, 2, 0, false},
        {"trophy.fill", {5, 5, 24, 24}, 2, 1.5, 0, true},
        {"building.columns.fill", {5, 5, 24, 24}, 2, 1, 0, true},
        {"gift.fill", {8, 8, 16, 16}, 0, 1, 30, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TelaSimbolo t;
        t.setNome(QString::fromLatin1(c.nome));
        t.setColore(QColor(250, 200, 40));
        if (c.sfumato) {
            t.setColoreMezzo(QColor(240, 120, 20));
            t.setColoreBasso(QColor(120, 20, 10, 200));
        }
        t.setMargine(c.margine);
        t.setSize(c.dove.size());
        auto posa = [&](QPainter& p) {
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            p.translate(c.dove.center());
            p.rotate(c.giro);
            p.translate(-c.dove.width() / 2, -c.dove.height() / 2);
        };
        QImage dipinta = vuota(QSize(40, 40), c.rapporto), attesa = vuota(QSize(40, 40), c.rapporto);
        {
            QPainter p(&dipinta);
            posa(p);
            t.paint(&p);
        }
        {
            QPainter p(&attesa);
            posa(p);
            const QPainterPath s = Simboli::percorso(t.nome(), t.area());
            QBrush pennello(t.colore());
            if (c.sfumato) {
                QLinearGradient g(s.boundingRect().topLeft(), s.boundingRect().bottomLeft());
                g.setStops({{0, t.colore()}, {0.5, t.coloreMezzo()}, {1, t.coloreBasso()}});
                pennello = g;
            }
            p.fillPath(s, pennello);
        }
        EXPECT_LE(differenza(dipinta, attesa), 3);
        // The same mask serves the next paint.
        QImage ancora = vuota(QSize(40, 40), c.rapporto);
        {
            QPainter p(&ancora);
            posa(p);
            t.paint(&p);
        }
        EXPECT_EQ(differenza(dipinta, ancora), 0);
    }
}
