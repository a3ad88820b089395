/*
 * Steps round the centre in eighths of a turn and joins the points into one closed outline.
 */
#include "Stellina.h"

#include <cmath>

namespace Stellina {

QPainterPath percorso(QPointF centro, double raggio) {
    QPainterPath p;
    for (int k = 0; k < 8; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 4;
        // With raggio 10 the tips lie 10 out and the notches between them 2.8.
        const double d = k % 2 == 0 ? raggio : 0.28 * raggio;
        const QPointF v(centro.x() + d * std::cos(a), centro.y() + d * std::sin(a));
        if (k == 0)
            p.moveTo(v);
        else
            p.lineTo(v);
    }
    p.closeSubpath();
    return p;
}

}  // namespace Stellina
