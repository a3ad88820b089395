// The trophy cup: handles, bowl, rim, highlight, stem, foot and plinth in the metal of its
// grade, a sparkle on the bowl above grade 0, over its glow and a soft shadow.
#include "IconaTrofeo.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "Stellina.h"

namespace IconaTrofeo {

Colori colori(int grado) {
    auto c = [](double r, double g, double b) { return QColor::fromRgbF(float(r), float(g), float(b)); };
    switch (grado) {
        case 1: return {c(0.95, 0.66, 0.42), c(0.72, 0.42, 0.2), c(0.42, 0.22, 0.08)};
        case 2: return {c(0.97, 0.98, 1), c(0.72, 0.76, 0.82), c(0.4, 0.44, 0.5)};
        case 3: return {c(1, 0.95, 0.62), c(0.96, 0.74, 0.22), c(0.62, 0.4, 0.05)};
        default: return {c(0.42, 0.42, 0.42), c(0.27, 0.27, 0.27), c(0.16, 0.16, 0.16)};
    }
}

namespace {

/// A soft shadow of `sagoma` (a picture of the same size): its shape in `colore`,
/// blurred by about `raggio` pixels (by shrinking and growing), moved `giu` pixels down.
QImage ombra(const QImage& sagoma, const QColor& colore, double raggio, double giu) {
    const int lato = sagoma.width();
    QImage tinta(lato, lato, QImage::Format_ARGB32_Premultiplied);
    tinta.fill(Qt::transparent);
    {
        QPainter p(&tinta);
        p.drawImage(QPointF(0, giu), sagoma);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(tinta.rect(), colore);
    }
    const int piccolo = std::max(4, int(std::lround(lato / std::max(1.0, raggio))));
    return tinta.scaled(piccolo, piccolo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(lato, lato, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// An arc of radius `r` around `c` from angle `da` to angle `a` (degrees from +x towards
/// +y, y downwards), as a polyline.
QPainterPath arco(QPointF c, double r, double da, double a) {
    QPainterPath p;
    const int passi = 48;
    for (int k = 0; k <= passi; ++k) {
        const double t = (da + (a - da) * k / passi) * M_PI / 180;
        const QPointF q = c + QPointF(r * std::cos(t), r * std::sin(t));
        k ? p.lineTo(q) : p.moveTo(q);
    }
    return p;
}

/// The cup itself, drawn into a `lato` × `lato` square.
void disegnaCoppa(QPainter& p, int grado, double lato) {
    const double w = lato, h = lato;
    const Colori c = colori(grado);
    p.setRenderHint(QPainter::Antialiasing);
    // 1. The main shading.
    QLinearGradient metallo(QPointF(0.25 * w, 0), QPointF(0.8 * w, h));
    metallo.setColorAt(0, c.chiaro);
    metallo.setColorAt(0.5, c.medio);
    metallo.setColorAt(1, c.scuro);
    // 2. The handles.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(metallo), 0.07 * w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arco(QPointF(0.2 * w, 0.3 * h), 0.16 * w, 80, 280));
    p.drawPath(arco(QPointF(0.8 * w, 0.3 * h), 0.16 * w, 100, -100));
    // 3. The bowl.
    QPainterPath ciotola(QPointF(0.22 * w, 0.08 * h));
    ciotola.lineTo(0.78 * w, 0.08 * h);
    ciotola.cubicTo(0.78 * w, 0.4 * h, 0.66 * w, 0.6 * h, 0.5 * w, 0.62 * h);
    ciotola.cubicTo(0.34 * w, 0.6 * h, 0.22 * w, 0.4 * h, 0.22 * w, 0.08 * h);
    ciotola.closeSubpath();
    p.fillPath(ciotola, metallo);
    p.strokePath(ciotola, QPen(c.scuro, 0.02 * w));
    // 4. The rim.
    QPainterPath bordo;
    bordo.addRoundedRect(QRectF(0.19 * w, 0.05 * h, 0.62 * w, 0.07 * h), 0.03 * w, 0.03 * w);
    QLinearGradient luce(QPointF(0, 0.05 * h), QPointF(0, 0.12 * h));
    luce.setColorAt(0, c.chiaro);
    luce.setColorAt(1, c.medio);
    p.fillPath(bordo, luce);
    // 5. The highlight, faint on the grey cup.
    QPainterPath riflesso(QPointF(0.3 * w, 0.15 * h));
    riflesso.cubicTo(0.29 * w, 0.32 * h, 0.33 * w, 0.44 * h, 0.4 * w, 0.5 * h);
    riflesso.lineTo(0.44 * w, 0.48 * h);
    riflesso.cubicTo(0.39 * w, 0.4 * h, 0.36 * w, 0.3 * h, 0.37 * w, 0.15 * h);
    riflesso.closeSubpath();
    p.fillPath(riflesso, QColor::fromRgbF(1, 1, 1, grado == 0 ? 0.12f : 0.55f));
    // 6. The stem.
    p.fillRect(QRectF(0.45 * w, 0.6 * h, 0.1 * w, 0.16 * h), metallo);
    // 7. The foot.
    QPainterPath piede;
    piede.addRoundedRect(QRectF(0.28 * w, 0.76 * h, 0.44 * w, 0.08 * h), 0.02 * w, 0.02 * w);
    p.fillPath(piede, metallo);
    // 8. The plinth.
    QPainterPath zoccolo;
    zoccolo.addRoundedRect(QRectF(0.2 * w, 0.84 * h, 0.6 * w, 0.12 * h), 0.03 * w, 0.03 * w);
    QLinearGradient grigio(QPointF(0, 0.84 * h), QPointF(0, 0.96 * h));
    grigio.setColorAt(0, QColor::fromRgbF(0.22f, 0.22f, 0.22f));
    grigio.setColorAt(1, QColor::fromRgbF(0.06f, 0.06f, 0.06f));
    p.fillPath(zoccolo, grigio);
    // 9. The sparkle, above grade 0 only.
    if (grado > 0) p.fillPath(Stellina::percorso(QPointF(0.5 * w, 0.3 * h), 0.12 * w), QColor::fromRgbF(1, 1, 1, 0.9f));
}

}  // namespace

QImage immagine(int grado, double dimensione) {
    const int lato = int(std::lround(2 * dimensione));
    QImage coppa(lato, lato, QImage::Format_ARGB32_Premultiplied);
    coppa.fill(Qt::transparent);
    {
        QPainter p(&coppa);
        disegnaCoppa(p, grado, lato);
    }
    QImage img(lato, lato, QImage::Format_RGBA8888_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // The glow of the middle colour above grade 0 (8 points), then the black shadow
    // (3 points, 3 points down); two pixels a point.
    if (grado > 0) {
        QColor alone = colori(grado).medio;
        alone.setAlphaF(0.6f);
        p.drawImage(0, 0, ombra(coppa, alone, 16, 0));
    }
    p.drawImage(0, 0, ombra(coppa, QColor::fromRgbF(0, 0, 0, 0.5f), 6, 6));
    p.drawImage(0, 0, coppa);
    p.end();
    img.setDevicePixelRatio(2);
    return img;
}

}  // namespace IconaTrofeo
