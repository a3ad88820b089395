/*
 * Paints the sign-in figures with QPainter. Each `disegna` works out its geometry from the
 * rectangle it receives and keeps no state between calls; colours, radius and thickness come from
 * the item's properties where it has them. The spinner and the mark scale with the shorter side,
 * while the card uses fixed radii for its corners and glow.
 */
#include "Glifo.h"

#include <QPainter>
#include <QQuickWindow>
#include <QtMath>

#include <cmath>

#include "Pittura.h"

void SimboloGoogle::disegna(QPainter& p, const QRectF& area) {
    const QPointF c = area.center();
    const double m = std::min(area.width(), area.height());
    // `r` is the middle of the stroke and `s` its width, so the ring spans 0.28 to 0.50 of `m` and
    // its outer edge just reaches the shorter side.
    const double r = 0.39 * m;
    const double s = 0.22 * m;
    const QColor blu = QColor::fromRgbF(0.26f, 0.52f, 0.96f);
    struct Arco {
        QColor colore;
        double da, a;
    };
    const Arco archi[] = {{blu, 0, 45},
                          {QColor::fromRgbF(0.2f, 0.66f, 0.33f), 45, 135},
                          {QColor::fromRgbF(0.98f, 0.74f, 0.02f), 135, 200},
                          {QColor::fromRgbF(0.92f, 0.26f, 0.21f), 200, 318}};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cerchio(c.x() - r, c.y() - r, 2 * r, 2 * r);
    for (const Arco& a : archi) {
        // Flat caps end each arc exactly at its angle, so neighbouring colours meet without
        // overlapping.
        QPen penna(a.colore, s, Qt::SolidLine, Qt::FlatCap);
        // The yellow arc, 135 to 200, becomes a start of -2160 and a span of -1040.
        p.setPen(penna);
        // Angles grow clockwise on screen; Qt's arcs grow anticlockwise, in 1/16 degree.
        p.drawArc(cerchio, qRound(-a.da * 16), qRound(-(a.a - a.da) * 16));
    }
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(QPointF(c.x(), c.y() - s / 2), QPointF(c.x() + r + s / 2, c.y() + s / 2)), blu);
    p.restore();
}

void Rotella::disegna(QPainter& p, const QRectF& r) {
    // Twelve spokes, fading behind the leading one; the item itself is turned by the view.
    const double l = std::min(r.width(), r.height());
    const QPointF c = r.center();
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        QColor col = m_colore;
        // Opacity runs from 0.15 for spoke 0 to 1 for spoke 11, the leading one.
        col.setAlphaF(float(0.15 + 0.85 * k / 11.0));
        QPen penna(col, 0.09 * l, Qt::SolidLine, Qt::RoundCap);
        p.setPen(penna);
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c + d * (0.24 * l), c + d * (0.44 * l));
    }
}

void Contorno::disegna(QPainter& p, const QRectF& r) {
    if (m_colori.isEmpty()) return;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const int n = static_cast<int>(m_colori.size());
    // Three colours land at 0, 0.5 and 1; a single one is placed at 0, which avoids dividing by
    // zero.
    for (int k = 0; k < n; ++k) g.setColorAt(n == 1 ? 0 : double(k) / (n - 1), m_colori[k].value<QColor>());
    Pittura::bordoInterno(p, r, m_raggio, QBrush(g), m_spessore);
}

// The card's shadow is the figure's own.
FondoCarta::FondoCarta(QQuickItem* parent) : Tela(parent) {
    setColoreOmbra(QColor::fromRgbF(0, 0, 0, 0.7f));
    setRaggioOmbra(28);
    setSpostamentoOmbra(QPointF(0, 12));
}

void FondoCarta::disegna(QPainter& p, const QRectF& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    const QPainterPath forma = Pittura::tondo(r, 26);
    // The glow: from radius 10 to 460 about (0.5, 0.2) of the card.
    const QPointF centro(r.left() + 0.5 * r.width(), r.top() + 0.2 * r.height());
    QRadialGradient alone(centro, 460);
    const QColor chiaro = QColor::fromRgbF(0.1f, 0.3f, 0.2f);
    const QColor scuro = QColor::fromRgbF(0.03f, 0.1f, 0.07f);
    alone.setColorAt(0, chiaro);
    alone.setColorAt(10.0 / 460, chiaro);
    alone.setColorAt(1, scuro);
    p.fillPath(forma, alone);
    // Beyond 22% of the height the gradient keeps its last, transparent colour, so filling the
    // whole shape changes only the top.
    QLinearGradient lucido(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.top() + 0.22 * r.height()));
    lucido.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.1f));
    lucido.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
    p.fillPath(forma, lucido);
}
