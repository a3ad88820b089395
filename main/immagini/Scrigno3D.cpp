// Chest pictures: memory, prepared pictures, drawing.
#include "Scrigno3D.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "Disegni.h"
#include "Generatore.h"
#include "ImmaginiPronte.h"

namespace {

// `venature` picks between the plank and the lacquer branch of `disegna`, `gemma` adds the ruby,
// and an `alone` with alpha 0 skips the glow altogether.
struct Aspetto {
    QColor corpoChiaro, corpoScuro;      // the body's wood or lacquer
    QColor metalloChiaro, metallo, metalloScuro;
    QColor contorno;
    QColor alone;                        // glow behind the chest (clear for wood)
    bool venature;                       // planks of wood
    bool gemma;
};

// Wood leaves the switch and takes the final return, which also serves a value outside the three
// kinds.
Aspetto aspetto(TipoScrigno t) {
    auto c = [](double r, double g, double b, double a = 1) { return QColor::fromRgbF(float(r), float(g), float(b), float(a)); };
    switch (t) {
        case TipoScrigno::argento:
            return {c(0.2, 0.42, 0.78), c(0.06, 0.15, 0.38), c(1, 1, 1), c(0.78, 0.82, 0.9), c(0.38, 0.42, 0.52),
                    c(0.03, 0.06, 0.16), c(0.6, 0.8, 1, 0.55), false, false};
        case TipoScrigno::oro:
            return {c(0.78, 0.12, 0.2), c(0.36, 0.02, 0.08), c(1, 0.96, 0.66), c(0.98, 0.76, 0.24), c(0.6, 0.36, 0.04),
                    c(0.2, 0.02, 0.04), c(1, 0.82, 0.3, 0.7), false, true};
        case TipoScrigno::legno: break;
    }
    return {c(0.72, 0.45, 0.22), c(0.4, 0.21, 0.08), c(0.78, 0.76, 0.74), c(0.48, 0.47, 0.47), c(0.22, 0.21, 0.22),
            c(0.16, 0.08, 0.03), c(0, 0, 0, 0), true, false};
}

// A gradient across a metal band, from `a` on one edge to `b` on the other: dark at both edges and
// brightest at 35 percent, so a flat rectangle looks rounded. The points must lie across the band,
// not along it: horizontal for the straps, vertical for rim and foot.
QLinearGradient metalloLungo(QPointF a, QPointF b, const Aspetto& s) {
    QLinearGradient g(a, b);
    g.setColorAt(0, s.metalloScuro);
    g.setColorAt(0.35, s.metalloChiaro);
    g.setColorAt(0.6, s.metallo);
    g.setColorAt(1, s.metalloScuro);
    return g;
}

// The gradient's centre sits up and to the left of the rivet's, which puts the shine there. Pen
// and brush stay changed on return, so the caller sets its own before drawing on.
void rivetto(QPainter& p, QPointF c, double r, const Aspetto& s) {
    QRadialGradient g(c + QPointF(-0.35 * r, -0.4 * r), 1.4 * r);
    g.setColorAt(0, s.metalloChiaro);
    g.setColorAt(0.5, s.metallo);
    g.setColorAt(1, s.metalloScuro);
    p.setPen(QPen(s.contorno, 1.5));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// A four-pointed sparkle.
void scintilla(QPainter& p, QPointF c, double r, QColor colore) {
    p.fillPath(Disegni::scintilla(c, r, 0.16), colore);
}

}  // namespace

namespace Scrigno3D {

// Paints from back to front in a fixed 512 × 512 design space; the scale maps it to the size asked
// for, so with `lato` 256 a point at 400 lands at 200. Later steps cover parts of earlier ones, so
// their order is part of the picture.
QImage disegna(TipoScrigno tipo, int lato) {
    const Aspetto s = aspetto(tipo);
    QImage img(lato, lato, QImage::Format_RGBA8888_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / 512.0, lato / 512.0);

    // Glow and shadow on the ground.
    if (s.alone.alpha() > 0) {
        QRadialGradient alone(QPointF(256, 250), 240);
        QColor trasparente = s.alone;
        trasparente.setAlphaF(0);
        alone.setColorAt(0, s.alone);
        // The glow drops to 35 percent of its strength at 60 percent of the radius, for gold from
        // 0.7 to 0.245, and reaches nothing before the edge of the canvas.
        alone.setColorAt(0.6, QColor::fromRgbF(s.alone.redF(), s.alone.greenF(), s.alone.blueF(), s.alone.alphaF() * 0.35f));
        alone.setColorAt(1, trasparente);
        p.fillRect(QRectF(0, 0, 512, 512), alone);
    }
    {
        QRadialGradient ombra(QPointF(256, 428), 200);
        ombra.setColorAt(0, QColor(0, 0, 0, 130));
        ombra.setColorAt(1, QColor(0, 0, 0, 0));
        p.save();
        // Squashes the round gradient about its own centre, so the shadow stays at (256, 428)
        // while its radius of 200 becomes 36 vertically. The rectangle below is given in
        // coordinates before squashing.
        p.translate(256, 428);
        p.scale(1, 0.18);
        p.translate(-256, -428);
        p.fillRect(QRectF(36, 228, 440, 400), ombra);
        p.restore();
    }

    const QRectF corpo(84, 236, 344, 186);
    QPainterPath coperchio(QPointF(78, 250));
    coperchio.lineTo(78, 178);
    // With the ends at 178 and both control points at 92, the arch peaks at 0.25 × 178 + 0.75 × 92
    // = 113.5, close to the 110 where the lid's gradient starts.
    coperchio.cubicTo(78, 92, 434, 92, 434, 178);
    coperchio.lineTo(434, 250);
    coperchio.closeSubpath();
    QPainterPath sagoma;
    sagoma.addRoundedRect(corpo, 14, 14);
    // Lid and body overlap between 236 and 250; joining them gives one silhouette, used both as
    // the clip for the surface details and as the outline, with no line where the two meet.
    sagoma = sagoma.united(coperchio);

    // The body: lit from above, darker towards the ground.
    QLinearGradient luceCorpo(corpo.topLeft(), corpo.bottomLeft());
    luceCorpo.setColorAt(0, s.corpoChiaro);
    luceCorpo.setColorAt(1, s.corpoScuro);
    p.setPen(Qt::NoPen);
    p.setBrush(luceCorpo);
    p.drawRoundedRect(corpo, 14, 14);
    // The lid: a half cylinder, brightest along its top.
    QLinearGradient luceCoperchio(QPointF(0, 110), QPointF(0, 250));
    luceCoperchio.setColorAt(0, s.corpoChiaro.lighter(125));
    luceCoperchio.setColorAt(0.45, s.corpoChiaro);
    luceCoperchio.setColorAt(1, s.corpoScuro);
    p.setBrush(luceCoperchio);
    p.drawPath(coperchio);

    p.save();
    // Some details are plain shapes that reach past the chest, such as the straps, which start at
    // 90, above the arch; this clip trims them to the silhouette.
    p.setClipPath(sagoma);
    if (s.venature) {
        // Planks: dark joints and a light edge under each.
        for (const double y : {282.0, 328.0, 374.0}) {
            p.fillRect(QRectF(84, y, 344, 4), s.corpoScuro.darker(140));
            p.fillRect(QRectF(84, y + 4, 344, 2), QColor(255, 255, 255, 40));
        }
        for (const double y : {150.0, 196.0}) {
            QPainterPath giunto(QPointF(78, y + 30));
            // Bends with the lid: each joint starts and ends at y + 30 and rises to y − 1.5 in the
            // middle.
            giunto.cubicTo(150, y - 12, 362, y - 12, 434, y + 30);
            p.strokePath(giunto, QPen(s.corpoScuro.darker(140), 4));
        }
        // A few grain strokes.
        SistemaCasuale casuale(11);
        // The fixed seed repeats the same grain at each drawing, as long as the numbers are taken
        // in the order x, y, length. A stroke from x = 420 may run 90 units to 510; the clip cuts
        // it at the chest's edge.
        for (int i = 0; i < 26; ++i) {
            const double x = 90 + 330 * casuale.u(), y = 245 + 170 * casuale.u();
            const double l = 30 + 60 * casuale.u();
            p.strokePath([&] { QPainterPath v(QPointF(x, y)); v.cubicTo(x + l / 3, y - 3, x + 2 * l / 3, y + 3, x + l, y); return v; }(),
                         QPen(QColor(60, 30, 10, 70), 2));
        }
    } else {
        // Lacquer: a broad reflection across the lid and a softer one on the body.
        QLinearGradient riflesso(QPointF(0, 120), QPointF(0, 175));
        riflesso.setColorAt(0, QColor(255, 255, 255, 90));
        riflesso.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(78, 110, 356, 65), riflesso);
        QLinearGradient riflesso2(QPointF(0, 262), QPointF(0, 300));
        riflesso2.setColorAt(0, QColor(255, 255, 255, 45));
        riflesso2.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(84, 262, 344, 38), riflesso2);
    }

    // Metal: two straps over lid and body, the lid's rim and the foot.
    for (const double x : {124.0, 358.0}) {
        p.fillRect(QRectF(x, 90, 30, 340), metalloLungo(QPointF(x, 0), QPointF(x + 30, 0), s));
        p.fillRect(QRectF(x - 2, 90, 2, 340), s.contorno);
        p.fillRect(QRectF(x + 30, 90, 2, 340), s.contorno);
    }
    const QRectF bordo(78, 232, 356, 26);
    p.fillRect(bordo, metalloLungo(bordo.topLeft(), bordo.bottomLeft(), s));
    p.fillRect(QRectF(78, 230, 356, 3), s.contorno);
    p.fillRect(QRectF(78, 258, 356, 3), s.contorno);
    const QRectF piede(84, 400, 344, 22);
    p.fillRect(piede, metalloLungo(piede.topLeft(), piede.bottomLeft(), s));
    p.fillRect(QRectF(84, 398, 344, 3), s.contorno);
    // The clip ends here because the outline below is 6 wide and centred on the silhouette:
    // clipped, it would lose its outer half.
    p.restore();

    // Rivets along the straps and the rim.
    for (const double x : {139.0, 373.0})
        for (const double y : {140.0, 205.0, 300.0, 360.0}) rivetto(p, QPointF(x, y), 6.5, s);
    for (const double x : {98.0, 206.0, 306.0, 414.0}) rivetto(p, QPointF(x, 245), 5.5, s);

    // The lock: a shield plate with a keyhole, a gem on the gold chest.
    QPainterPath piastra(QPointF(220, 226));
    piastra.lineTo(292, 226);
    piastra.lineTo(292, 282);
    piastra.cubicTo(292, 304, 272, 318, 256, 326);
    piastra.cubicTo(240, 318, 220, 304, 220, 282);
    piastra.closeSubpath();
    p.setPen(QPen(s.contorno, 4));
    p.setBrush(metalloLungo(QPointF(220, 0), QPointF(292, 0), s));
    p.drawPath(piastra);
    if (s.gemma) {
        QRadialGradient rubino(QPointF(250, 248), 18);
        rubino.setColorAt(0, QColor(255, 170, 190));
        rubino.setColorAt(0.5, QColor(220, 20, 60));
        rubino.setColorAt(1, QColor(110, 0, 25));
        QPainterPath gemma;
        gemma.moveTo(256, 236);
        gemma.lineTo(270, 251);
        gemma.lineTo(256, 266);
        gemma.lineTo(242, 251);
        gemma.closeSubpath();
        p.setPen(QPen(s.contorno, 2));
        p.setBrush(rubino);
        p.drawPath(gemma);
        scintilla(p, QPointF(250, 245), 7, QColor(255, 255, 255, 230));
    }
    QPainterPath toppa;
    toppa.addEllipse(QPointF(256, 284), 8, 8);
    toppa.moveTo(252, 288);
    toppa.lineTo(249, 306);
    toppa.lineTo(263, 306);
    toppa.lineTo(260, 288);
    toppa.closeSubpath();
    p.setPen(Qt::NoPen);
    // The round hole and the slot overlap between 288 and 292, which the default odd-even fill
    // would leave open; `simplified` merges them into one shape first.
    p.fillPath(toppa.simplified(), QColor(15, 10, 8));

    // The outline, heavier, as game art draws it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.contorno, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sagoma);
    // A highlight along the lid's top.
    QPainterPath luce(QPointF(102, 166));
    luce.cubicTo(128, 134, 210, 124, 290, 128);
    p.save();
    p.setClipPath(coperchio);
    p.setPen(QPen(QColor(255, 255, 255, 110), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(luce);
    p.restore();

    if (tipo != TipoScrigno::legno) {
        const QColor brillio(255, 255, 255, 235);
        scintilla(p, QPointF(420, 120), 22, brillio);
        scintilla(p, QPointF(96, 200), 14, brillio);
        scintilla(p, QPointF(446, 330), 11, brillio);
    }
    return img;
}

namespace {
// Holds the one photographer that `impostaFotografo` sets and `immagine` reads; empty until then.
std::function<QImage(TipoScrigno, int)>& fotografo() {
    static std::function<QImage(TipoScrigno, int)> f;
    return f;
}
}  // namespace

// Has to come before the first `immagine` call for a kind: a kind already in that cache keeps the
// picture it has.
void impostaFotografo(std::function<QImage(TipoScrigno, int)> f) { fotografo() = std::move(f); }

QImage immagine(TipoScrigno tipo, int lato) {
    static QHash<int, QImage> cache;
    const int chiave = tipoScrigno::raw(tipo);
    if (auto it = cache.constFind(chiave); it != cache.constEnd()) return it.value();
    // The lambda captures locals by reference, so it may only run during this call and must not be
    // stored.
    const QImage img = ImmaginiPronte::prendi(QStringLiteral("scrigno-%1").arg(chiave), [&] {
        if (fotografo())
            if (QImage foto = fotografo()(tipo, lato); !foto.isNull()) return foto;
        return disegna(tipo, lato);
    });
    cache.insert(chiave, img);
    return img;
}

}  // namespace Scrigno3D
