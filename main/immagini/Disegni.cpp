/*
 * Paints the game's pictures in code: balls, cloth, leather, carpet and surroundings. Each picture
 * is a drawing function passed to immagine, which prepares a transparent canvas with y pointing up
 * and returns the result. The grained surfaces take their random numbers from a generator built
 * with a constant seed inside the drawing, so the order of the draws is part of the picture.
 */
#include "Disegni.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

#include "Generatore.h"

namespace Disegni {

namespace {
double taglia(double x) { return std::min(x, 1.0); }
// Scales brightness and leaves the hue alone until a channel reaches its limit: 0.9 at a factor of
// 1.25 would be 1.125 and becomes 1.
QColor ombreggia(const Terna& c, double s, double a) {
    return colore(taglia(c[0] * s), taglia(c[1] * s), taglia(c[2] * s), a);
}
}  // namespace

// Clamping lets callers pass computed components without checking their range.
QColor colore(double r, double g, double b, double a) {
    auto c = [](double x) { return std::clamp(x, 0.0, 1.0); };
    return QColor::fromRgbF(float(c(r)), float(c(g)), float(c(b)), float(c(a)));
}

// A stripe shares the colour of the solid eight below it: 9 gives remainder 1, as does 1. The 8
// leaves 0 and takes the dark default.
QColor colorePalla(long long numero) {
    switch (numero % 8) {
    case 1: return colore(0.98, 0.76, 0.10);
    case 2: return colore(0.10, 0.33, 0.80);
    case 3: return colore(0.86, 0.14, 0.12);
    case 4: return colore(0.05, 0.60, 0.62);
    case 5: return colore(0.98, 0.45, 0.08);
    case 6: return colore(0.10, 0.55, 0.22);
    case 7: return colore(0.52, 0.12, 0.10);
    default: return colore(0.06, 0.06, 0.07);
    }
}

// A four-pointed star whose tips lie at distance `r`. `vita` sets how far the curves between them
// are drawn in: with r = 10 and 0.2 the control points sit 2 from the centre on each axis, giving
// a narrow waist, while 0.5 gives straight sides.
QPainterPath scintilla(QPointF c, double r, double vita) {
    QPainterPath p(c + QPointF(0, -r));
    const double k = vita * r;
    p.quadTo(c + QPointF(k, -k), c + QPointF(r, 0));
    p.quadTo(c + QPointF(k, k), c + QPointF(0, r));
    p.quadTo(c + QPointF(-k, k), c + QPointF(-r, 0));
    p.quadTo(c + QPointF(-k, -k), c + QPointF(0, -r));
    p.closeSubpath();
    return p;
}

QImage immagine(int larghezza, int altezza, const std::function<void(QPainter&)>& disegno) {
    // A size of zero would make a null image that cannot be painted on, so each side is at least
    // 1.
    QImage img(std::max(larghezza, 1), std::max(altezza, 1), QImage::Format_RGBA8888_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // y up, as every recipe of the kit is written.
    p.translate(0, img.height());
    p.scale(1, -1);
    disegno(p);
    p.end();
    return img;
}

// The size is in pixels, so it does not vary with the screen's resolution. It rounds to the
// nearest whole number and stays at least 1, because Qt refuses a pixel size of zero.
QFont carattere(double corpo, bool grassetto) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, int(corpo + 0.5)));
    f.setWeight(grassetto ? QFont::Black : QFont::Normal);
    return f;
}

void scrivi(QPainter& p, const QString& testo, QPointF centro, double corpo, const QColor& c,
            bool grassetto) {
    QPainterPath forma;
    forma.addText(0, 0, carattere(corpo, grassetto), testo);
    // Centre on the inked shapes, not the typographic box: a 1 and an 8 sit alike.
    const QRectF b = forma.boundingRect();
    // The transforms apply to the shape from last to first: its centre moves to the origin, it is
    // flipped there, then it goes to `centro`. Flipping before centring would throw the text off
    // its place.
    p.save();
    p.translate(centro);
    p.scale(1, -1);  // glyphs are drawn y-down; the picture is y-up
    p.translate(-b.center());
    p.setPen(Qt::NoPen);
    p.fillPath(forma, c);
    p.restore();
}

// The picture is twice as wide as it is high, and at least 64 pixels wide.
QImage palla(int numero, int larghezza) {
    const int w = std::max(larghezza, 64);
    return immagine(w, w / 2, [numero, w](QPainter& p) {
        // Drawn on a 1024 × 512 grid, whatever the size.
        p.scale(w / 1024.0, w / 1024.0);
        const QColor avorio = colore(0.97, 0.95, 0.90);
        p.setPen(Qt::NoPen);
        if (numero == 0) {
            p.fillRect(QRectF(0, 0, 1024, 512), avorio);
            p.setBrush(colore(0.85, 0.12, 0.12));
            for (QPointF c : {QPointF(40, 256), QPointF(296, 256), QPointF(552, 256), QPointF(808, 256),
                              QPointF(512, 39)})
                p.drawEllipse(c, 9.0, 9.0);
            return;
        }
        if (numero >= 1 && numero <= 8) {
            p.fillRect(QRectF(0, 0, 1024, 512), colorePalla(numero));
        } else {
            p.fillRect(QRectF(0, 0, 1024, 512), avorio);
            // The band is centred on the height: 138.24 remains below it and 138.24 above.
            p.fillRect(QRectF(0, 138.24, 1024, 235.52), colorePalla(numero));
        }
        // Other numbers get the band without a numeral.
        if (numero < 1 || numero > 15) return;
        // Two digits are set smaller to fit the same disc, 192 units across.
        const double corpo = numero < 10 ? 128 : 104;
        for (double x : {256.0, 768.0}) {
            p.setBrush(avorio);
            p.drawEllipse(QPointF(x, 256), 96.0, 96.0);
            scrivi(p, QString::number(numero), QPointF(x, 256), corpo, colore(0.08, 0.08, 0.10), true);
        }
    });
}

// The scale is held between 1/16 and 1, so the side runs from 64 to 1024 pixels. The drawing stays
// on a 1024 grid and is scaled with it, keeping the same fibres at every size.
QImage panno(Terna c, double scala) {
    const double k = std::clamp(scala, 1.0 / 16, 1.0);
    const int lato = int(std::lround(1024 * k));
    return immagine(lato, lato, [c, k](QPainter& p) {
        p.scale(k, k);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillRect(QRectF(0, 0, 1024, 1024), colore(c[0], c[1], c[2]));
        SistemaCasuale casuale(3);
        for (int i = 0; i < 160000; ++i) {
            // Each draw has its own statement, which fixes the order. Inside a call's argument
            // list the order would be left to the compiler.
            const double x = 1024 * casuale.u();
            const double y = 1024 * casuale.u();
            const double s = 0.86 + 0.28 * casuale.u();
            const bool orizzontale = casuale.u() < 0.5;
            const QColor f = ombreggia(c, s, 0.45);
            // No fibre is longer than 2.2, so one starting at 1021 or less ends before 1024 and
            // needs no repeat. One at x = 1023 ends at 1025.2, and its copy covers the first 1.2
            // units.
            const double w = orizzontale ? 2.2 : 0.9, h = orizzontale ? 0.9 : 2.2;
            p.fillRect(QRectF(x, y, w, h), f);
            // Repeat the fibres that cross the edge on the other side: a seamless tile.
            if (x > 1021) p.fillRect(QRectF(x - 1024, y, w, h), f);
            if (y > 1021) p.fillRect(QRectF(x, y - 1024, w, h), f);
        }
    });
}

QImage cuoio(Terna c) {
    return immagine(512, 512, [c](QPainter& p) {
        p.fillRect(QRectF(0, 0, 512, 512), colore(c[0], c[1], c[2]));
        p.setPen(Qt::NoPen);
        SistemaCasuale casuale(9);
        // Both tones are made once, outside the loop, and each fleck picks one of them.
        const QColor scuro = ombreggia(c, 0.7, 0.35), chiaro = ombreggia(c, 1.25, 0.35);
        for (int i = 0; i < 9000; ++i) {
            const double x = casuale.u(), y = casuale.u();
            const double d = 1 + 3 * casuale.u();
            const bool buio = casuale.u() < 0.5;
            p.setBrush(buio ? scuro : chiaro);
            p.drawEllipse(QRectF(512 * x, 512 * y, d, d));
        }
    });
}

QImage tappeto(Terna c) {
    return immagine(256, 256, [c](QPainter& p) {
        p.fillRect(QRectF(0, 0, 256, 256), colore(c[0], c[1], c[2]));
        SistemaCasuale casuale(21);
        for (int i = 0; i < 9000; ++i) {
            const double s = 0.8 + 0.4 * casuale.u();
            const double x = 256 * casuale.u(), y = 256 * casuale.u();
            p.fillRect(QRectF(x, y, 1.4, 1.4), ombreggia(c, s, 0.5));
        }
        QPainterPath rombi;
        // One lozenge fills the tile and four more are centred on its corners, sharing its edges.
        // The parts cut off at the border are supplied by the neighbouring tiles, so the pattern
        // continues.
        for (QPointF k : {QPointF(128, 128), QPointF(0, 0), QPointF(256, 0), QPointF(0, 256), QPointF(256, 256)}) {
            rombi.moveTo(k.x(), k.y() - 128);
            rombi.lineTo(k.x() + 128, k.y());
            rombi.lineTo(k.x(), k.y() + 128);
            rombi.lineTo(k.x() - 128, k.y());
            rombi.closeSubpath();
        }
        // The added 0.06 keeps the lines visible on a black carpet, where multiplying alone would
        // give black again.
        QPen tratto(colore(taglia(1.9 * c[0] + 0.06), taglia(1.9 * c[1] + 0.06), taglia(1.9 * c[2] + 0.06), 0.55), 3);
        p.strokePath(rombi, tratto);
        p.setPen(Qt::NoPen);
        p.setBrush(colore(0.86, 0.68, 0.30, 0.75));
        // The quarter dots at the corners join into whole ones when tiles meet.
        for (QPointF k : {QPointF(128, 128), QPointF(0, 0), QPointF(256, 0), QPointF(0, 256), QPointF(256, 256)})
            p.drawEllipse(k, 7.0, 7.0);
    });
}

QImage ambiente() {
    return immagine(1024, 512, [](QPainter& p) {
        // With y up, position 0 of the gradient is the bottom edge, and the lightest tone lies at
        // mid-height.
        QLinearGradient g(0, 0, 0, 512);
        g.setColorAt(0, colore(0.02, 0.025, 0.03));
        g.setColorAt(0.5, colore(0.10, 0.11, 0.12));
        g.setColorAt(1, colore(0.03, 0.03, 0.035));
        p.fillRect(QRectF(0, 0, 1024, 512), g);
        const QColor lampada = colore(1, 0.97, 0.90);
        // The lamps span 442 to 468 of 512, close to the top edge.
        for (double x : {257.2, 462.0, 666.8}) p.fillRect(QRectF(x, 442, 100, 26), lampada);
        // Half transparent, so the gradient shows through and the windows look dimmer than the
        // lamps.
        const QColor finestra = colore(1, 0.97, 0.90, 0.5);
        p.fillRect(QRectF(51.2, 281.6, 120, 60), finestra);
        p.fillRect(QRectF(819.2, 296.96, 90, 50), finestra);
    });
}

}  // namespace Disegni
