#include "FigureNegozio.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>

#include "FigurePremi.h"

namespace {

QPainterPath tratto(const QPainterPath& linea, double larghezza) {
    QPainterPathStroker s;
    s.setWidth(larghezza);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(linea);
}

// A ticket: a rounded band with a half-round notch in each short side.
QPainterPath biglietto() {
    QPainterPath b;
    b.addRoundedRect(QRectF(6, 24, 88, 52), 9, 9);
    QPainterPath tacche;
    tacche.addEllipse(QPointF(6, 50), 9, 9);
    tacche.addEllipse(QPointF(94, 50), 9, 9);
    return b.subtracted(tacche);
}

}  // namespace

QPainterPath TelaSimboloNegozio::percorso(const QString& nome) {
    QPainterPath s;
    s.setFillRule(Qt::WindingFill);
    if (nome == QLatin1String("ticket.fill")) {
        s = biglietto();
        QPainterPath righe;
        for (double y : {38.0, 50.0, 62.0}) {
            righe.moveTo(64, y);
            righe.lineTo(64, y + 4);
        }
        s = s.subtracted(tratto(righe, 4));
    } else if (nome == QLatin1String("ticket")) {
        s = biglietto().subtracted(biglietto().translated(0, 0).intersected([] {
            QPainterPath dentro;
            dentro.addRoundedRect(QRectF(13, 31, 74, 38), 5, 5);
            QPainterPath tacche;
            tacche.addEllipse(QPointF(6, 50), 15, 15);
            tacche.addEllipse(QPointF(94, 50), 15, 15);
            return dentro.subtracted(tacche);
        }()));
    } else if (nome == QLatin1String("puzzlepiece.fill")) {
        s.addRoundedRect(QRectF(14, 30, 56, 56), 6, 6);
        s.addEllipse(QPointF(42, 24), 12, 12);
        s.addEllipse(QPointF(76, 58), 12, 12);
        s = s.simplified();
    } else if (nome == QLatin1String("diamond.fill")) {
        s.moveTo(50, 6);
        s.lineTo(90, 50);
        s.lineTo(50, 94);
        s.lineTo(10, 50);
        s.closeSubpath();
    } else if (nome == QLatin1String("circle.fill")) {
        s.addEllipse(QRectF(8, 8, 84, 84));
    } else if (nome == QLatin1String("creditcard.fill")) {
        s.addRoundedRect(QRectF(4, 18, 92, 64), 10, 10);
        QPainterPath banda;
        banda.addRect(QRectF(4, 32, 92, 12));
        QPainterPath chip;
        chip.addRoundedRect(QRectF(14, 58, 22, 10), 3, 3);
        s = s.subtracted(banda).subtracted(chip);
    } else if (nome == QLatin1String("checkmark.seal.fill")) {
        // A twelve-pointed rosette with a tick cut out of it.
        const int punte = 12;
        for (int i = 0; i < 2 * punte; ++i) {
            const double a = qDegreesToRadians(-90.0 + 180.0 * i / punte);
            const double r = i % 2 == 0 ? 46 : 38;
            const QPointF q(50 + r * std::cos(a), 50 + r * std::sin(a));
            if (i == 0)
                s.moveTo(q);
            else
                s.lineTo(q);
        }
        s.closeSubpath();
        QPainterPath segno;
        segno.moveTo(32, 51);
        segno.lineTo(45, 64);
        segno.lineTo(69, 38);
        s = s.subtracted(tratto(segno, 9));
    } else if (nome == QLatin1String("exclamationmark.triangle.fill")) {
        QPainterPath t;
        t.moveTo(50, 8);
        t.lineTo(95, 88);
        t.lineTo(5, 88);
        t.closeSubpath();
        s = tratto(t, 10).united(t);
        QPainterPath segno;
        segno.moveTo(50, 36);
        segno.lineTo(50, 62);
        QPainterPath punto;
        punto.addEllipse(QPointF(50, 76), 5.5, 5.5);
        s = s.subtracted(tratto(segno, 10)).subtracted(punto);
    } else if (nome == QLatin1String("chevron.left")) {
        QPainterPath linea;
        linea.moveTo(64, 14);
        linea.lineTo(32, 50);
        linea.lineTo(64, 86);
        s = tratto(linea, 16);
    } else {
        s = TelaSimboloPremio::percorso(nome);
    }
    return s;
}

void TelaSimboloNegozio::disegna(QPainter& p, const QRectF& r) {
    const QPainterPath s = percorso(nome());
    if (s.isEmpty()) return;
    p.setRenderHint(QPainter::Antialiasing);
    const double lato = std::min(r.width(), r.height());
    p.translate(r.center().x() - lato / 2, r.center().y() - lato / 2);
    p.scale(lato / 100.0, lato / 100.0);
    if (coloreBasso().isValid()) {
        const QRectF b = s.boundingRect();
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, colore());
        g.setColorAt(1, coloreBasso());
        p.fillPath(s, g);
    } else {
        p.fillPath(s, colore());
    }
}

void TelaCartaNegozio::disegna(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(r, raggio(), raggio());
    if (fondo().alpha() > 0) p.fillPath(forma, fondo());
    const auto strati = lavaggio();
    if (!strati.isEmpty()) {
        QLinearGradient g(r.topLeft(), orizzontale() ? r.topRight() : r.bottomLeft());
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
        linea.addRoundedRect(r.adjusted(m, m, -m, -m), std::max(0.0, raggio() - m), std::max(0.0, raggio() - m));
        QBrush pennello;
        if (colori.size() == 1) {
            pennello = colori[0].value<QColor>();
        } else {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            for (int i = 0; i < colori.size(); ++i) g.setColorAt(double(i) / double(colori.size() - 1), colori[i].value<QColor>());
            pennello = g;
        }
        p.strokePath(linea, QPen(pennello, larghezzaBordo()));
    }
}
