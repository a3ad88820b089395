/*
 * Paints a centred radial darkening over the item's whole rectangle, without taking mouse buttons.
 */
#include "Vignetta.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

Vignetta::Vignetta(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void Vignetta::paint(QPainter* p) {
    const double w = width(), h = height();
    const double esterno = 0.62 * std::max(w, h), interno = 0.45 * std::min(w, h);
    // An item with no size would otherwise divide zero by zero below.
    if (esterno <= 0) return;
    QRadialGradient g(QPointF(w / 2, h / 2), esterno);
    // At 1600 by 900 the clear disc reaches 405 of 992, a stop at about 0.41.
    g.setColorAt(std::clamp(interno / esterno, 0.0, 1.0), QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.65f));
    p->fillRect(QRectF(0, 0, w, h), g);
}
