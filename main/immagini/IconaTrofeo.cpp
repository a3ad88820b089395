// The trophy cup: bowl, handles, stem and plinth in the metal of its grade, a star on the
// bowl, over a soft shadow.
#include "IconaTrofeo.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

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

// The cup's outline in a 100 × 100 box, y downwards.
QPainterPath coppa() {
    QPainterPath ciotola(QPointF(24, 14));
    ciotola.lineTo(76, 14);
    ciotola.cubicTo(76, 44, 66, 58, 50, 62);
    ciotola.cubicTo(34, 58, 24, 44, 24, 14);
    ciotola.closeSubpath();
    QPainterPath manici;
    for (const int lato : {-1, 1}) {
        QPainterPath m;
        const double x0 = 50 + lato * 26;
        m.moveTo(x0, 20);
        m.cubicTo(x0 + lato * 20, 18, x0 + lato * 18, 44, x0 - lato * 6, 48);
        QPainterPathStroker s;
        s.setWidth(6);
        s.setCapStyle(Qt::RoundCap);
        manici = manici.united(s.createStroke(m));
    }
    QPainterPath stelo;
    stelo.addRect(QRectF(45, 60, 10, 14));
    QPainterPath nodo;
    nodo.addEllipse(QPointF(50, 66), 8, 4);
    QPainterPath base;
    base.addRoundedRect(QRectF(32, 74, 36, 8), 2, 2);
    base.addRoundedRect(QRectF(26, 81, 48, 9), 2.5, 2.5);
    return ciotola.united(manici).united(stelo).united(nodo).united(base).simplified();
}

QPainterPath stella(QPointF c, double r) {
    QPainterPath s;
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? 0.45 * r : r;
        const QPointF q = c + QPointF(rr * std::cos(a), rr * std::sin(a));
        k ? s.lineTo(q) : s.moveTo(q);
    }
    s.closeSubpath();
    return s;
}

}  // namespace

QImage immagine(int grado, double dimensione) {
    const int lato = int(std::lround(2 * dimensione));
    const Colori c = colori(grado);
    const QPainterPath forma = coppa();
    QTransform t;
    t.scale(lato / 100.0, lato / 100.0);

    // The shadow: the cup in black, blurred by shrinking and growing, 3 points lower.
    QImage sagoma(lato, lato, QImage::Format_ARGB32_Premultiplied);
    sagoma.fill(Qt::transparent);
    {
        QPainter p(&sagoma);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(t.map(forma).translated(0, 0.045 * lato), QColor(0, 0, 0, 120));
    }
    const int piccolo = std::max(4, lato / 10);
    const QImage ombra = sagoma.scaled(piccolo, piccolo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .scaled(lato, lato, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage img(lato, lato, QImage::Format_RGBA8888_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, ombra);
    p.setTransform(t);
    // Polished metal: light on the left, dark on the right edge.
    QLinearGradient metallo(QPointF(24, 0), QPointF(76, 0));
    metallo.setColorAt(0, c.medio);
    metallo.setColorAt(0.3, c.chiaro);
    metallo.setColorAt(0.65, c.medio);
    metallo.setColorAt(1, c.scuro);
    p.setPen(QPen(c.scuro, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(metallo);
    p.drawPath(forma);
    // The rim of the bowl, the star and a gleam.
    p.setPen(Qt::NoPen);
    p.setBrush(c.chiaro);
    p.drawEllipse(QRectF(24, 11, 52, 6));
    p.setBrush(c.scuro);
    p.drawEllipse(QRectF(27, 12.5, 46, 3));
    p.setBrush(c.chiaro);
    p.setPen(QPen(c.scuro, 1.4));
    p.drawPath(stella(QPointF(50, 34), 11));
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(31, 20), QPointF(33, 38));
    p.end();
    img.setDevicePixelRatio(2);
    return img;
}

}  // namespace IconaTrofeo
