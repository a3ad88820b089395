#include "Materiale.h"

#include <QPainterPath>
#include <cmath>

#include "Disegni.h"

namespace Materiali {

MaterialePbr pbr(const QVariant& contenuto, double ruvido, double metallo) {
    MaterialePbr m;
    m.contenuto = contenuto;
    m.ruvido = ruvido;
    m.metallo = metallo;
    return m;
}

QColor nscol(double r, double g, double b) { return Disegni::colore(r, g, b, 1); }

const QImage& facciaMoneta() {
    static const QImage faccia = Disegni::immagine(256, 256, [](QPainter& p) {
        using Disegni::colore;
        p.setPen(Qt::NoPen);
        p.setBrush(colore(0.98, 0.78, 0.3));
        p.drawEllipse(QRectF(0, 0, 256, 256));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colore(0.75, 0.52, 0.12), 12));
        p.drawEllipse(QRectF(20, 20, 216, 216));
        p.setPen(QPen(colore(1.0, 0.93, 0.62), 4));
        p.drawEllipse(QRectF(30, 30, 196, 196));
        auto stella = [](double x, double y) {
            QPainterPath s;
            s.setFillRule(Qt::WindingFill);
            for (int k = 0; k < 10; ++k) {
                const double r = k % 2 == 0 ? 70 : 29.4;
                const double a = (90 + 36.0 * k) * M_PI / 180;
                const QPointF q(x + r * std::cos(a), y + r * std::sin(a));
                if (k == 0) s.moveTo(q); else s.lineTo(q);
            }
            s.closeSubpath();
            return s;
        };
        p.setPen(Qt::NoPen);
        p.fillPath(stella(132, 122), colore(0.7, 0.46, 0.08));
        p.fillPath(stella(126, 128), colore(1.0, 0.9, 0.55));
        p.fillPath(stella(128, 126), colore(0.99, 0.82, 0.38));
    });
    return faccia;
}

}  // namespace Materiali
