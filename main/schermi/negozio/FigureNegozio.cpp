/*
 * Paints the shop's rounded card in layers, each over the one before: flat base, colour wash,
 * white sheen, border. A layer whose property leaves nothing to draw is skipped, so a card with
 * default values paints nothing here.
 */
#include "FigureNegozio.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

void TelaCartaNegozio::disegna(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(r, raggio(), raggio());
    if (fondo().alpha() > 0) p.fillPath(forma, fondo());
    const auto strati = lavaggio();
    if (!strati.isEmpty()) {
        QLinearGradient g(r.topLeft(), orizzontale() ? r.topRight() : r.bottomLeft());
        // Three colours sit at 0, 0.5 and 1; a single one goes to 0, which avoids dividing by
        // zero.
        for (int i = 0; i < strati.size(); ++i)
            g.setColorAt(strati.size() == 1 ? 0 : double(i) / double(strati.size() - 1), strati[i].value<QColor>());
        p.fillPath(forma, g);
    }
    if (lucido() > 0) {
        QLinearGradient g(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.top() + finoLucido() * r.height()));
        g.setColorAt(0, QColor::fromRgbF(1, 1, 1, float(lucido())));
        g.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
        p.fillPath(forma, g);
    }
    const auto colori = bordo();
    if (!colori.isEmpty() && larghezzaBordo() > 0) {
        // Drawn inside the edge: half the line inwards from the rounded rectangle.
        const double m = larghezzaBordo() / 2;
        QPainterPath linea;
        // The radius shrinks with the inset so the curves stay parallel: radius 18 and width 2
        // give an inset of 1 and a radius of 17.
        linea.addRoundedRect(r.adjusted(m, m, -m, -m), std::max(0.0, raggio() - m), std::max(0.0, raggio() - m));
        QBrush pennello;
        if (colori.size() == 1) {
            pennello = colori[0].value<QColor>();
        } else {
            // At least two colours here, so the divisor below is not zero.
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            for (int i = 0; i < colori.size(); ++i) g.setColorAt(double(i) / double(colori.size() - 1), colori[i].value<QColor>());
            pennello = g;
        }
        p.strokePath(linea, QPen(pennello, larghezzaBordo()));
    }
}
