// Vector symbols of the timed events and their figure.
#include "FigureGioco.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>

#include "Disegni.h"
#include "IconaTrofeo.h"

namespace FigureGioco {

namespace {

QPainterPath cerchio(QPointF c, double r) {
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// A thick round-capped segment as a filled outline.
QPainterPath tratto(QPointF a, QPointF b, double spessore) {
    QPainterPath linea(a);
    linea.lineTo(b);
    QPainterPathStroker s;
    s.setWidth(spessore);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(linea);
}

// Softens the corners of a sharp outline by growing it with a round join.
QPainterPath arrotonda(const QPainterPath& p, double raggio) {
    QPainterPathStroker s;
    s.setWidth(2 * raggio);
    s.setJoinStyle(Qt::RoundJoin);
    return p.united(s.createStroke(p)).simplified();
}

// The figures' sparkle.
QPainterPath scintilla(QPointF c, double r) { return Disegni::scintilla(c, r, 0.18); }

QPainterPath occhioBarrato() {
    QPainterPath occhio(QPointF(3, 52));
    occhio.cubicTo(QPointF(22, 22), QPointF(78, 22), QPointF(97, 52));
    occhio.cubicTo(QPointF(78, 82), QPointF(22, 82), QPointF(3, 52));
    occhio.closeSubpath();
    occhio = occhio.subtracted(cerchio({50, 52}, 20)).united(cerchio({50, 52}, 12));
    // The stroke through it, with a clear gap on either side.
    const QPointF a(14, 12), b(86, 92);
    return occhio.subtracted(tratto(a, b, 19)).united(tratto(a, b, 9)).simplified();
}

QPainterPath fulmine() {
    QPainterPath p(QPointF(60, 3));
    p.lineTo(18, 58);
    p.lineTo(46, 58);
    p.lineTo(38, 97);
    p.lineTo(82, 40);
    p.lineTo(54, 40);
    p.closeSubpath();
    return arrotonda(p, 3);
}

QPainterPath lunaStelle() {
    const QPainterPath luna = cerchio({42, 58}, 38).subtracted(cerchio({68, 38}, 33));
    return luna.united(scintilla({76, 16}, 13)).united(scintilla({91, 44}, 8)).simplified();
}

QPainterPath cronometro() {
    QPainterPath p = cerchio({50, 58}, 38);
    QPainterPath pulsante;
    pulsante.addRoundedRect(QRectF(38, 4, 24, 10), 4, 4);
    pulsante.addRect(QRectF(45, 12, 10, 10));
    p = p.united(pulsante);
    // The side button, turned 45 degrees towards the upper right.
    QTransform giro;
    giro.translate(50, 58);
    giro.rotate(45);
    giro.translate(-50, -58);
    QPainterPath lato;
    lato.addRoundedRect(QRectF(45, 10, 10, 14), 3, 3);
    p = p.united(giro.map(lato));
    // The hand and its hub, cut out of the face.
    p = p.subtracted(tratto({50, 58}, {50, 32}, 8)).subtracted(cerchio({50, 58}, 7.5));
    return p.simplified();
}

}  // namespace

QPainterPath simbolo(EventoSpeciale::Regola regola) {
    switch (regola) {
        case EventoSpeciale::Regola::senzaGuida: return occhioBarrato();
        case EventoSpeciale::Regola::lampo: return fulmine();
        case EventoSpeciale::Regola::notte9: return lunaStelle();
        case EventoSpeciale::Regola::corsa: break;
    }
    return cronometro();
}

QImage torneo() { return IconaTrofeo::immagine(3, latoTorneo); }

QImage evento(const EventoSpeciale& e) {
    const QPainterPath forma = simbolo(e.regola);
    QImage img = Disegni::immagine(2 * latoEvento, 2 * latoEvento, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        // Back to y downwards, in points.
        p.translate(0, 2 * latoEvento);
        p.scale(2, -2);
        // 44 points of symbol in the 64-point figure, a little above centre for the shadow.
        const double scala = 0.44;
        const QPointF angolo((latoEvento - 100 * scala) / 2, (latoEvento - 100 * scala) / 2 - 1.5);
        QTransform t;
        t.translate(angolo.x(), angolo.y());
        t.scale(scala, scala);
        p.fillPath(t.map(forma).translated(0, 3), QColor::fromRgbF(0, 0, 0, 0.55f));
        p.fillPath(t.map(forma), QColor::fromRgbF(1, 1, 1, 0.95f));
    });
    img.setDevicePixelRatio(2);
    return img;
}

}  // namespace FigureGioco
