/*
 * Turns a symbol's name into a fillable outline, a cached coverage mask or a painted picture. The
 * catalogue pairs names with drawing functions that work in fractions of a square or in a 100 ×
 * 100 box; percorso fits a centred square into the rectangle and calls the function it finds.
 * maschera rasterises that outline in white and keeps it in a store guarded by a mutex, which is
 * not held while drawing. TelaSimbolo::disegna tints the mask and lays it on whole device pixels,
 * or fills the outline directly under transforms the mask cannot serve.
 */
#include "Simboli.h"

#include <QCache>
#include <QFont>
#include <QMutex>
#include <QPainter>
#include <QPainterPathStroker>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "FigureGioco.h"
#include "Pittura.h"
#include "Stellina.h"
#include "Stile.h"

namespace {

using Tratti = std::vector<std::vector<QPointF>>;

// Each inner list becomes its own subpath. The points go through mappa first, so the same loop
// serves drawings in box units and drawings in fractions of a square's side.
QPainterPath polilinee(const Tratti& tratti, bool chiuse,
                       const std::function<QPointF(QPointF)>& mappa) {
    QPainterPath p;
    for (const auto& tratto : tratti) {
        bool primo = true;
        for (QPointF v : tratto) {
            primo ? p.moveTo(mappa(v)) : p.lineTo(mappa(v));
            primo = false;
        }
        if (chiuse) p.closeSubpath();
    }
    return p;
}

// Polylines in a 100 × 100 box.
QPainterPath L100(const Tratti& tratti, bool chiuse = false) {
    return polilinee(tratti, chiuse, [](QPointF v) { return v; });
}

// A regular star of `punte` points about `c`, its first tip straight up.
QPainterPath stella(QPointF c, double fuori, double dentro, int punte = 5) {
    QPainterPath s;
    for (int k = 0; k < 2 * punte; ++k) {
        // Tips and notches alternate every half step. With five points k = 0 is a tip at -90
        // degrees, k = 1 a notch at -54 and k = 2 a tip at -18; y grows downwards, so -90 points
        // up.
        const double a = -M_PI / 2 + k * M_PI / punte;
        const double r = k % 2 ? dentro : fuori;
        const QPointF v(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        k == 0 ? s.moveTo(v) : s.lineTo(v);
    }
    s.closeSubpath();
    return s;
}

// The square a symbol is drawn in: points by fractions of its side, strokes by fractions
// of its side, and drawings made in a 100 × 100 box carried into it.
struct Quadro {
    // Top left corner of the square, in the caller's coordinates.
    QPointF o;
    // Side of the square; percorso refuses a side that is not above zero before building one of
    // these.
    double l;
    double spessore;  // the caller's stroke for line symbols, 0 for their own

    // With o at (10, 20) and l = 50, P(0.5, 0.2) is (35, 30). Values outside 0 to 1 are allowed
    // and land outside the square.
    QPointF P(double x, double y) const { return o + QPointF(x * l, y * l); }
    QRectF R(double x0, double y0, double x1, double y1) const { return QRectF(P(x0, y0), P(x1, y1)); }
    // Returns the area the stroke covers, not the line itself, so that strokes can be united with
    // or cut from filled shapes and the whole symbol painted with one fill.
    QPainterPath tratto(const QPainterPath& linee, double frazione, Qt::PenCapStyle capo = Qt::RoundCap) const {
        QPainterPathStroker s;
        s.setWidth(frazione * l);
        s.setCapStyle(capo);
        s.setJoinStyle(Qt::RoundJoin);
        return s.createStroke(linee);
    }
    // Both weights are fractions of the side. Only the symbols built by segno ask for this, so the
    // caller's stroke leaves the outline of the others unchanged.
    double peso(double propria) const { return spessore > 0 ? spessore : propria; }
    // Polylines through points given in fractions of the side; closed when `chiuse`.
    QPainterPath L(const Tratti& tratti, bool chiuse = false) const {
        return polilinee(tratti, chiuse, [this](QPointF v) { return P(v.x(), v.y()); });
    }
    // The transform calls act on points in reverse order: a point is scaled first and moved
    // afterwards. With o at (4, 4) and l = 24, the box's centre (50, 50) becomes (12, 12) and then
    // (16, 16).
    QPainterPath cento(const QPainterPath& p) const {
        QTransform m;
        m.translate(o.x(), o.y());
        m.scale(l / 100, l / 100);
        return m.map(p);
    }
    // The centre is already in the caller's coordinates, as P returns it, while the radius is
    // still a fraction of the side.
    QPainterPath disco(QPointF c, double r) const {
        QPainterPath d;
        d.addEllipse(c, r * l, r * l);
        return d;
    }
    // A regular star of `punte` points about `c`, radii in fractions of the side.
    QPainterPath stella(QPointF c, double fuori, double dentro, int punte = 5) const {
        // The leading :: picks the free function. Without it the name would find this member
        // again, which would call itself without end.
        return ::stella(c, fuori * l, dentro * l, punte);
    }
};

// The counterpart of Quadro::tratto for drawings in the 100 × 100 box: the width is in box units,
// because Quadro::cento later scales the finished outline, stroke included.
QPainterPath trattoCento(const QPainterPath& linee, double larghezza, Qt::PenCapStyle capo = Qt::RoundCap) {
    QPainterPathStroker t;
    t.setWidth(larghezza);
    t.setCapStyle(capo);
    t.setJoinStyle(Qt::RoundJoin);
    return t.createStroke(linee);
}

// The disc has radius 48 and so keeps a margin of 2 in the box. The shape is cut out as a real
// hole through which the background shows.
QPainterPath cerchioMeno(const QPainterPath& dentro) {
    QPainterPath c;
    c.addEllipse(QPointF(50, 50), 48, 48);
    return c.subtracted(dentro);
}

// Shared by the circle and the shield, which cut it out; moving a point here changes both.
QPainterPath spuntaCento() {
    QPainterPath v = L100({{{27, 52}, {43, 68}, {74, 34}}});
    return trattoCento(v, 11);
}

// A ticket: a rounded band with a half-round notch in each short side.
QPainterPath biglietto() {
    QPainterPath b;
    b.addRoundedRect(QRectF(6, 24, 88, 52), 9, 9);
    QPainterPath tacche;
    // The circles are centred on the band's short sides, x = 6 and x = 6 + 88 = 94, so half of
    // each lies over the band and is cut away. Moving the band means moving these too.
    tacche.addEllipse(QPointF(6, 50), 9, 9);
    tacche.addEllipse(QPointF(94, 50), 9, 9);
    return b.subtracted(tacche);
}

// The box and the cone overlap between x = 0.22 and 0.26, so the union is one piece without a
// seam. The cone ends at 0.46, which leaves the right half for the waves or the cross.
QPainterPath altoparlante(const Quadro& q) {
    QPainterPath a;
    a.addRoundedRect(q.R(0.06, 0.36, 0.26, 0.64), 0.03 * q.l, 0.03 * q.l);
    QPainterPath cono = q.L({{{0.22, 0.36}, {0.46, 0.16}, {0.46, 0.84}, {0.22, 0.64}}}, true);
    return a.united(cono);
}

// A note: the head (centre and radii), the stem (corners) and the flag (a start and two
// curves back to the stem), all in fractions of the side.
QPainterPath nota(const Quadro& q, std::array<double, 4> testa, std::array<double, 4> asta,
                  const std::vector<QPointF>& bandiera) {
    QPainterPath t;
    t.addEllipse(q.P(testa[0], testa[1]), testa[2] * q.l, testa[3] * q.l);
    QPainterPath a;
    a.addRect(q.R(asta[0], asta[1], asta[2], asta[3]));
    // Indices 0 to 6 are read without a size check, so bandiera must hold at least seven points:
    // the start, then two control points and an end for each of the two curves.
    auto B = [&](int k) { return q.P(bandiera[k].x(), bandiera[k].y()); };
    QPainterPath b;
    b.moveTo(B(0));
    b.cubicTo(B(1), B(2), B(3));
    b.cubicTo(B(4), B(5), B(6));
    b.closeSubpath();
    return t.united(a).united(b);
}

using Disegno = std::function<QPainterPath(const Quadro&)>;

// The map is built on the first call and never changed afterwards, so the reference stays valid
// and can be read from several threads; the language makes the first build of a local static safe
// against simultaneous calls.
const std::map<QString, Disegno>& catalogo() {
    static const std::map<QString, Disegno> c = [] {
        std::map<QString, Disegno> d;
        // The rule is captured by value because the returned function is stored in the map and
        // runs long after this call has ended. The game's drawing is carried from the 100 × 100
        // box into the square.
        auto evento = [](EventoSpeciale::Regola regola) {
            return [regola](const Quadro& q) { return q.cento(FigureGioco::simbolo(regola)); };
        };

        // ---- lines --------------------------------------------------------------------
        // A line symbol: its strokes, their own weight, and whether the outline is simplified.
        auto segno = [](Tratti tratti, double propria, bool semplice) -> Disegno {
            return [tratti, propria, semplice](const Quadro& q) {
                // At a side of 40, the cross's own 0.16 gives a stroke 6.4 wide; a caller's stroke
                // of 0.1 replaces it and gives 4.
                const QPainterPath s = q.tratto(q.L(tratti), q.peso(propria));
                return semplice ? s.simplified() : s;
            };
        };
        d[QStringLiteral("xmark")] = segno({{{0.2, 0.2}, {0.8, 0.8}}, {{0.8, 0.2}, {0.2, 0.8}}}, 0.16, true);
        d[QStringLiteral("checkmark")] = segno({{{0.16, 0.54}, {0.4, 0.78}, {0.86, 0.24}}}, 0.16, true);
        d[QStringLiteral("chevron.left")] = segno({{{0.64, 0.14}, {0.3, 0.5}, {0.64, 0.86}}}, 0.16, true);
        d[QStringLiteral("chevron.right")] = segno({{{0.36, 0.14}, {0.7, 0.5}, {0.36, 0.86}}}, 0.16, false);
        d[QStringLiteral("line.diagonal")] = segno({{{0.14, 0.86}, {0.86, 0.14}}}, 0.1, false);
        d[QStringLiteral("checklist")] = [](const Quadro& q) {
            QPainterPath segni, righe;
            // The rows lie at y = 0.2, 0.5 and 0.8. Ticks and lines are gathered in separate paths
            // because they are stroked at different weights, 0.08 and 0.09.
            for (int k = 0; k < 3; ++k) {
                const double y = 0.2 + 0.3 * k;
                segni.moveTo(q.P(0.06, y));
                segni.lineTo(q.P(0.14, y + 0.08));
                segni.lineTo(q.P(0.3, y - 0.1));
                righe.moveTo(q.P(0.44, y));
                righe.lineTo(q.P(0.94, y));
            }
            return q.tratto(segni, 0.08).united(q.tratto(righe, 0.09));
        };
        d[QStringLiteral("questionmark")] = [](const Quadro& q) {
            QPainterPath v;
            v.moveTo(q.P(0.3, 0.32));
            v.cubicTo(q.P(0.3, 0.08), q.P(0.7, 0.08), q.P(0.7, 0.3));
            v.cubicTo(q.P(0.7, 0.46), q.P(0.5, 0.46), q.P(0.5, 0.64));
            QPainterPath f = q.tratto(v, 0.14);
            // The dot covers y = 0.77 to 0.95. The hook ends at 0.64 plus a round cap of 0.07,
            // that is at 0.71, so a gap of 0.06 stays open; a heavier stroke would close it.
            f.addEllipse(q.P(0.5, 0.86), 0.09 * q.l, 0.09 * q.l);
            return f.simplified();
        };

        // ---- people, locks, stars, flames, trophies ------------------------------------------
        d[QStringLiteral("person.fill")] = [](const Quadro& q) {
            QPainterPath testa;
            testa.addEllipse(q.P(0.5, 0.28), 0.2 * q.l, 0.2 * q.l);
            QPainterPath busto;
            // The shoulders are the upper part of an ellipse that runs down to 1.3, beyond the
            // square. The intersection with the rectangle below cuts it flat at 0.94.
            busto.addEllipse(q.R(0.1, 0.56, 0.9, 1.3));
            QPainterPath taglio;
            taglio.addRect(q.R(0, 0, 1, 0.94));
            return testa.united(busto.intersected(taglio));
        };
        d[QStringLiteral("person.2.fill")] = [](const Quadro& q) {
            // The factor s shrinks the head's radius and the shoulders, while the head's centre at
            // 0.3, the top of the shoulders at 0.54 and the base at 0.9 stay fixed, so both people
            // stand on one line.
            auto persona = [&](double cx, double s) {
                QPainterPath testa;
                testa.addEllipse(q.P(cx, 0.3), 0.15 * s * q.l, 0.15 * s * q.l);
                QPainterPath busto;
                busto.addEllipse(q.R(cx - 0.27 * s, 0.54, cx + 0.27 * s, 0.54 + 0.7 * s));
                QPainterPath taglio;
                taglio.addRect(q.R(0, 0, 1, 0.9));
                return testa.united(busto.intersected(taglio));
            };
            const QPainterPath davanti = persona(0.38, 1);
            QPainterPathStroker alone;
            alone.setWidth(0.1 * q.l);
            // The stroke is centred on the front figure's outline, so half of its 0.1 falls
            // outside. Cutting figure and stroke together leaves a gap of 0.05, without which the
            // two people would merge into one blot.
            const QPainterPath dietro = persona(0.7, 0.85).subtracted(davanti.united(alone.createStroke(davanti)));
            return davanti.united(dietro);
        };
        d[QStringLiteral("lock.fill")] = [](const Quadro& q) {
            QPainterPath arco;
            arco.moveTo(q.P(0.3, 0.5));
            arco.lineTo(q.P(0.3, 0.32));
            // Qt counts arc angles anticlockwise from three o'clock, so a start at 180 with a
            // sweep of -180 goes from the left over the top to the right. The legs end at 0.5,
            // inside the body that begins at 0.44, which hides their flat ends.
            arco.arcTo(q.R(0.3, 0.12, 0.7, 0.52), 180, -180);
            arco.lineTo(q.P(0.7, 0.5));
            QPainterPath corpo;
            corpo.addRoundedRect(q.R(0.16, 0.44, 0.84, 0.94), 0.1 * q.l, 0.1 * q.l);
            QPainterPathStroker sottile;
            sottile.setWidth(0.11 * q.l);
            sottile.setCapStyle(Qt::FlatCap);
            return corpo.united(sottile.createStroke(arco));
        };
        // A five-pointed star reaches a full radius upwards but only about 0.81 of it downwards.
        // With its centre at 0.54 it runs from y = 0.04 to about 0.94, which keeps it near the
        // middle of the square.
        d[QStringLiteral("star.fill")] = [](const Quadro& q) { return q.stella(q.P(0.5, 0.54), 0.5, 0.21); };
        d[QStringLiteral("star.circle.fill")] = [](const Quadro& q) {
            return q.disco(q.P(0.5, 0.5), 0.47).subtracted(q.stella(q.P(0.5, 0.53), 0.31, 0.13));
        };
        d[QStringLiteral("sparkles")] = [](const Quadro& q) {
            QPainterPath s;
            s.addPath(Stellina::percorso(q.P(0.4, 0.56), 0.4 * q.l));
            s.addPath(Stellina::percorso(q.P(0.8, 0.2), 0.18 * q.l));
            s.addPath(Stellina::percorso(q.P(0.82, 0.82), 0.14 * q.l));
            return s;
        };
        d[QStringLiteral("flame.fill")] = [](const Quadro& q) {
            QPainterPath s;
            // Each curve starts where the one before it ended, and the last returns to this tip.
            // Moving an end point therefore reshapes two curves, and moving the tip means changing
            // both places.
            s.moveTo(q.P(0.5, 0.02));
            s.cubicTo(q.P(0.58, 0.25), q.P(0.88, 0.4), q.P(0.86, 0.66));
            s.cubicTo(q.P(0.84, 0.88), q.P(0.68, 0.98), q.P(0.5, 0.98));
            s.cubicTo(q.P(0.3, 0.98), q.P(0.14, 0.86), q.P(0.14, 0.64));
            s.cubicTo(q.P(0.14, 0.46), q.P(0.26, 0.36), q.P(0.32, 0.3));
            s.cubicTo(q.P(0.34, 0.42), q.P(0.4, 0.5), q.P(0.46, 0.52));
            s.cubicTo(q.P(0.42, 0.34), q.P(0.44, 0.18), q.P(0.5, 0.02));
            s.closeSubpath();
            return s;
        };
        d[QStringLiteral("trophy.fill")] = [](const Quadro& q) {
            QPainterPath coppa;
            coppa.moveTo(q.P(0.24, 0.1));
            coppa.lineTo(q.P(0.76, 0.1));
            coppa.cubicTo(q.P(0.76, 0.42), q.P(0.66, 0.58), q.P(0.5, 0.6));
            coppa.cubicTo(q.P(0.34, 0.58), q.P(0.24, 0.42), q.P(0.24, 0.1));
            coppa.closeSubpath();
            QPainterPath anse;
            // The handles are whole ellipses. Their inner sides fall within the cup and vanish in
            // the union, so only the outer loops show.
            anse.addEllipse(q.R(0.08, 0.14, 0.34, 0.42));
            anse.addEllipse(q.R(0.66, 0.14, 0.92, 0.42));
            QPainterPath f = coppa.united(q.tratto(anse, 0.07));
            f.addRect(q.R(0.45, 0.58, 0.55, 0.78));
            f.addRoundedRect(q.R(0.28, 0.78, 0.72, 0.92), 0.03 * q.l, 0.03 * q.l);
            return f.simplified();
        };
        d[QStringLiteral("crown.fill")] = [](const Quadro& q) {
            QPainterPath s = q.L({{{0.08, 0.3}, {0.3, 0.52}, {0.5, 0.18}, {0.7, 0.52}, {0.92, 0.3}, {0.82, 0.78}, {0.18, 0.78}}}, true);
            s.addRect(q.R(0.18, 0.83, 0.82, 0.92));
            return s;
        };

        // ---- sound and music ----------------------------------------------------------------
        d[QStringLiteral("speaker.wave.2.fill")] = [](const Quadro& q) {
            QPainterPath onde;
            // From 50 degrees a sweep of -100 runs from upper right to lower right, bulging away
            // from the cone. arcMoveTo opens a new piece at the arc's start; with arcTo alone a
            // straight line would join one wave to the next.
            onde.arcMoveTo(q.R(0.38, 0.3, 0.78, 0.7), 50);
            onde.arcTo(q.R(0.38, 0.3, 0.78, 0.7), 50, -100);
            onde.arcMoveTo(q.R(0.3, 0.14, 1.0, 0.86), 48);
            onde.arcTo(q.R(0.3, 0.14, 1.0, 0.86), 48, -96);
            return altoparlante(q).united(q.tratto(onde, 0.085));
        };
        d[QStringLiteral("speaker.slash.fill")] = [](const Quadro& q) {
            QPainterPath x = q.L({{{0.6, 0.36}, {0.88, 0.64}}, {{0.88, 0.36}, {0.6, 0.64}}});
            return altoparlante(q).united(q.tratto(x, 0.09));
        };
        d[QStringLiteral("music.note")] = [](const Quadro& q) {
            // The stem ends at 0.76, the height of the head's centre, and its right side at 0.52
            // lies next to the head's right edge at 0.34 + 0.17 = 0.51. The two overlap, so the
            // union leaves no gap.
            return nota(q, {0.34, 0.76, 0.17, 0.13}, {0.44, 0.14, 0.52, 0.76},
                        {{0.44, 0.12}, {0.56, 0.2}, {0.78, 0.28}, {0.74, 0.52}, {0.7, 0.38}, {0.6, 0.34}, {0.52, 0.34}});
        };
        d[QStringLiteral("music.note.list")] = [](const Quadro& q) {
            const QPainterPath righe = q.L({{{0.08, 0.22}, {0.5, 0.22}}, {{0.08, 0.44}, {0.5, 0.44}}, {{0.08, 0.66}, {0.36, 0.66}}});
            return q.tratto(righe, 0.08).united(
                nota(q, {0.66, 0.78, 0.13, 0.1}, {0.73, 0.16, 0.79, 0.78},
                     {{0.73, 0.14}, {0.82, 0.2}, {0.98, 0.26}, {0.94, 0.44}, {0.9, 0.34}, {0.84, 0.32}, {0.79, 0.32}}));
        };

        // ---- places, things, arrows -----------------------------------------------------------
        d[QStringLiteral("building.columns.fill")] = [](const Quadro& q) {
            QPainterPath f;
            f.setFillRule(Qt::WindingFill);
            f.moveTo(q.P(0.5, 0.06));
            f.lineTo(q.P(0.94, 0.3));
            f.lineTo(q.P(0.06, 0.3));
            f.closeSubpath();
            f.addRect(q.R(0.1, 0.34, 0.9, 0.4));
            for (int k = 0; k < 4; ++k) {
                // Columns 0.1 wide begin at 0.16, 0.36, 0.56 and 0.76. The last ends at 0.86,
                // still beneath the beam that spans 0.1 to 0.9.
                const double x = 0.16 + k * 0.2;
                f.addRect(q.R(x, 0.43, x + 0.1, 0.8));
            }
            f.addRect(q.R(0.06, 0.83, 0.94, 0.94));
            return f.simplified();
        };
        d[QStringLiteral("circle.grid.3x3.fill")] = [](const Quadro& q) {
            QPainterPath f;
            // The centres are 0.17, 0.5 and 0.83 with radius 0.14, so the dots fill 0.03 to 0.97
            // and stay 0.05 apart.
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) f.addEllipse(q.P(0.17 + 0.33 * a, 0.17 + 0.33 * b), 0.14 * q.l, 0.14 * q.l);
            return f;
        };
        d[QStringLiteral("arrow.up.right.circle.fill")] = [](const Quadro& q) {
            QPainterPath cerchio;
            cerchio.addEllipse(q.R(0.02, 0.02, 0.98, 0.98));
            QPainterPath freccia = q.L({{{0.33, 0.67}, {0.68, 0.32}}, {{0.4, 0.3}, {0.7, 0.3}, {0.7, 0.6}}});
            return cerchio.subtracted(q.tratto(freccia, 0.1));
        };
        d[QStringLiteral("pause.fill")] = [](const Quadro& q) {
            QPainterPath s;
            s.addRoundedRect(q.R(0.2, 0.1, 0.4, 0.9), 0.05 * q.l, 0.05 * q.l);
            s.addRoundedRect(q.R(0.6, 0.1, 0.8, 0.9), 0.05 * q.l, 0.05 * q.l);
            return s;
        };
        d[QStringLiteral("cpu")] = [](const Quadro& q) {
            QPainterPath corpo;
            corpo.addRoundedRect(q.R(0.2, 0.2, 0.8, 0.8), 0.08 * q.l, 0.08 * q.l);
            QPainterPath cuore;
            cuore.addRoundedRect(q.R(0.35, 0.35, 0.65, 0.65), 0.04 * q.l, 0.04 * q.l);
            QPainterPath piedini;
            // Three pins stand on each side. Their round caps add 0.03: outside they reach 0.03
            // from the square's edge, inside they sink into the body and stop at 0.23, short of
            // the core's hole at 0.35.
            for (double t : {0.33, 0.5, 0.67}) {
                piedini.moveTo(q.P(t, 0.06));
                piedini.lineTo(q.P(t, 0.2));
                piedini.moveTo(q.P(t, 0.8));
                piedini.lineTo(q.P(t, 0.94));
                piedini.moveTo(q.P(0.06, t));
                piedini.lineTo(q.P(0.2, t));
                piedini.moveTo(q.P(0.8, t));
                piedini.lineTo(q.P(0.94, t));
            }
            return corpo.subtracted(cuore).united(q.tratto(piedini, 0.06));
        };
        d[QStringLiteral("wifi.slash")] = [](const Quadro& q) {
            QPainterPath archi;
            // Both arcs share the centre (0.5, 0.84). Running from 138 down to 42 degrees keeps
            // them symmetric about the vertical.
            for (double r : {0.62, 0.4}) {
                archi.arcMoveTo(q.R(0.5 - r, 0.84 - r, 0.5 + r, 0.84 + r), 138);
                archi.arcTo(q.R(0.5 - r, 0.84 - r, 0.5 + r, 0.84 + r), 138, -96);
            }
            QPainterPath segno = q.tratto(archi, 0.11).united(q.disco(q.P(0.5, 0.82), 0.09));
            QPainterPath barra;
            barra.moveTo(q.P(0.12, 0.1));
            barra.lineTo(q.P(0.88, 0.9));
            // A gap round the slash keeps it readable over the arcs.
            segno = segno.subtracted(q.tratto(barra, 0.22));
            // The bar must be added after the gap is cut, or the cut would remove it as well. It
            // refills 0.09 of the 0.22, which leaves 0.065 clear on either side.
            return segno.united(q.tratto(barra, 0.09)).simplified();
        };
        auto busta = [](const Quadro& q, bool bollino) {
            QPainterPath b;
            b.addRoundedRect(q.R(0.06, 0.2, 0.94, 0.82), 0.09 * q.l, 0.09 * q.l);
            QPainterPath lembo = q.L({{{0.1, 0.26}, {0.5, 0.56}, {0.9, 0.26}}});
            b = b.subtracted(q.tratto(lembo, 0.07));
            // The badge is a disc of 0.14 set in a hole of 0.2 with the same centre, so a ring of
            // 0.06 separates it from the envelope. Its right edge reaches 0.86 + 0.14 = 1, the
            // limit of the square.
            if (bollino) b = b.subtracted(q.disco(q.P(0.86, 0.22), 0.2)).united(q.disco(q.P(0.86, 0.22), 0.14));
            return b.simplified();
        };
        // busta is copied into the lambda because it is local to the function that fills the map,
        // while the stored drawing lives on.
        d[QStringLiteral("envelope.fill")] = [busta](const Quadro& q) { return busta(q, false); };
        d[QStringLiteral("envelope.badge.fill")] = [busta](const Quadro& q) { return busta(q, true); };
        d[QStringLiteral("tray.full.fill")] = [](const Quadro& q) {
            QPainterPath vassoio = q.L({{{0.05, 0.58}, {0.18, 0.3}, {0.82, 0.3}, {0.95, 0.58}, {0.95, 0.86}, {0.05, 0.86}}}, true);
            QPainterPath incavo;
            // With its round caps the groove spans 0.07 to 0.93, while the tray is 0.05 to 0.95
            // wide at this height. The thin strips left at the sides hold rim and base together in
            // one piece.
            incavo.moveTo(q.P(0.1, 0.58));
            incavo.lineTo(q.P(0.34, 0.58));
            incavo.quadTo(q.P(0.5, 0.72), q.P(0.66, 0.58));
            incavo.lineTo(q.P(0.9, 0.58));
            vassoio = vassoio.subtracted(q.tratto(incavo, 0.06));
            QPainterPath fogli;
            fogli.addRoundedRect(q.R(0.26, 0.08, 0.74, 0.14), 0.03 * q.l, 0.03 * q.l);
            fogli.addRoundedRect(q.R(0.22, 0.19, 0.78, 0.25), 0.03 * q.l, 0.03 * q.l);
            return vassoio.united(fogli).simplified();
        };
        d[QStringLiteral("calendar")] = [](const Quadro& q) {
            QPainterPath foglio;
            foglio.addRoundedRect(q.R(0.08, 0.14, 0.92, 0.9), 0.12 * q.l, 0.12 * q.l);
            QPainterPath dentro;
            dentro.addRect(q.R(0.16, 0.34, 0.84, 0.82));
            foglio = foglio.subtracted(dentro);
            // The cells go in after the window has been cut, since the cut would take them away.
            // They span x = 0.24 to 0.76 and y = 0.44 to 0.74, inside the window's 0.16 to 0.84
            // and 0.34 to 0.82.
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c) {
                    QPainterPath g;
                    g.addRoundedRect(q.R(0.24 + c * 0.2, 0.44 + r * 0.18, 0.36 + c * 0.2, 0.56 + r * 0.18), 0.02 * q.l,
                                     0.02 * q.l);
                    foglio = foglio.united(g);
                }
            QPainterPath anelli;
            anelli.addRoundedRect(q.R(0.26, 0.06, 0.34, 0.24), 0.04 * q.l, 0.04 * q.l);
            anelli.addRoundedRect(q.R(0.66, 0.06, 0.74, 0.24), 0.04 * q.l, 0.04 * q.l);
            return foglio.united(anelli).simplified();
        };
        d[QStringLiteral("checkmark.icloud.fill")] = [](const Quadro& q) {
            QPainterPath nuvola = q.disco(q.P(0.36, 0.56), 0.2).united(q.disco(q.P(0.56, 0.44), 0.26)).united(
                q.disco(q.P(0.76, 0.6), 0.17));
            QPainterPath base;
            // The three discs end at y = 0.76, 0.7 and 0.77. This bar reaches 0.78 and gives the
            // cloud one flat bottom.
            base.addRoundedRect(q.R(0.12, 0.52, 0.92, 0.78), 0.13 * q.l, 0.13 * q.l);
            QPainterPath spunta = q.L({{{0.4, 0.58}, {0.5, 0.67}, {0.67, 0.46}}});
            return nuvola.united(base).subtracted(q.tratto(spunta, 0.07)).simplified();
        };
        d[QStringLiteral("xmark.seal.fill")] = [](const Quadro& q) {
            QPainterPath x = q.L({{{0.36, 0.36}, {0.64, 0.64}}, {{0.64, 0.36}, {0.36, 0.64}}});
            return q.stella(q.P(0.5, 0.5), 0.48, 0.4, 12).subtracted(q.tratto(x, 0.08)).simplified();
        };
        d[QStringLiteral("chart.line.uptrend.xyaxis")] = [](const Quadro& q) {
            QPainterPath assi = q.L({{{0.1, 0.08}, {0.1, 0.9}, {0.92, 0.9}}});
            QPainterPath linea = q.L({{{0.2, 0.74}, {0.42, 0.5}, {0.58, 0.62}, {0.86, 0.26}}});
            QPainterPath punta = q.L({{{0.92, 0.18}, {0.9, 0.4}, {0.72, 0.26}}}, true);
            return q.tratto(assi, 0.07).united(q.tratto(linea, 0.08)).united(punta).simplified();
        };
        d[QStringLiteral("circle.inset.filled")] = [](const Quadro& q) {
            const QPointF c = q.P(0.5, 0.5);
            // The operations run from the outside in: the disc of 0.47 becomes a ring by losing
            // 0.38, and then the inner disc of 0.28 is added. Adding it before the cut would lose
            // it.
            return q.disco(c, 0.47).subtracted(q.disco(c, 0.38)).united(q.disco(c, 0.28));
        };

        // ---- the event rules: the game's own drawings -------------------------------------------
        d[QStringLiteral("eye.slash.fill")] = evento(EventoSpeciale::Regola::senzaGuida);
        d[QStringLiteral("bolt.fill")] = evento(EventoSpeciale::Regola::lampo);
        d[QStringLiteral("moon.stars.fill")] = evento(EventoSpeciale::Regola::notte9);
        d[QStringLiteral("stopwatch.fill")] = evento(EventoSpeciale::Regola::corsa);

        // ---- drawn in a 100 × 100 box: rewards, missions, the shop --------------------------------
        auto cento = [](QPainterPath (*f)()) { return [f](const Quadro& q) { return q.cento(f()); }; };
        d[QStringLiteral("gift.fill")] = cento([] {
            QPainterPath s;
            s.setFillRule(Qt::WindingFill);
            s.addRect(QRectF(10, 32, 80, 20));
            s.addRect(QRectF(16, 56, 68, 40));
            QPainterPath nastro;
            nastro.addRect(QRectF(45, 32, 10, 64));
            // The ribbon is a slot from x = 45 to 55 through lid and box. The bow is added
            // afterwards and ends at y = 30, above the lid's top at 32.
            s = s.subtracted(nastro);
            QPainterPath fiocco;
            fiocco.addEllipse(QRectF(24, 8, 26, 22));
            fiocco.addEllipse(QRectF(50, 8, 26, 22));
            QPainterPath buchi;
            buchi.addEllipse(QRectF(31, 14, 12, 10));
            buchi.addEllipse(QRectF(57, 14, 12, 10));
            s.addPath(fiocco.subtracted(buchi));
            return s;
        });
        d[QStringLiteral("clock.fill")] = cento([] {
            QPainterPath lancette;
            lancette.addRoundedRect(QRectF(45, 18, 10, 38), 5, 5);
            lancette.addRoundedRect(QRectF(45, 46, 30, 10), 5, 5);
            return cerchioMeno(lancette);
        });
        d[QStringLiteral("checkmark.circle.fill")] = cento([] { return cerchioMeno(spuntaCento()); });
        d[QStringLiteral("play.fill")] = cento([] {
            QPainterPath s = L100({{{24, 10}, {88, 50}, {24, 90}}}, true);
            return s;
        });
        d[QStringLiteral("2.circle.fill")] = cento([] {
            QPainterPath due;
            due.addText(0, 0, Stile::titolo(70), QStringLiteral("2"));
            const QRectF b = due.boundingRect();
            // The digit is set at the origin and then moved by the centre of its real bounds, so
            // it is centred whatever the font's metrics. Bounds centred on (19, -25) would move by
            // (31, 75).
            return cerchioMeno(due.translated(50 - b.center().x(), 50 - b.center().y()));
        });
        d[QStringLiteral("checkmark.shield.fill")] = cento([] {
            QPainterPath scudo;
            scudo.moveTo(50, 4);
            scudo.lineTo(88, 18);
            // The left side mirrors the right about x = 50, with 88 against 12 and 72 against 28.
            // A change to one curve needs its match in the other.
            scudo.cubicTo(88, 60, 72, 84, 50, 96);
            scudo.cubicTo(28, 84, 12, 60, 12, 18);
            scudo.closeSubpath();
            return scudo.subtracted(spuntaCento());
        });
        d[QStringLiteral("burst.fill")] = cento([] {
            // Filled even-odd: where the two stars overlap the burst is open.
            QPainterPath s = stella(QPointF(50, 50), 50, 27.5);
            QTransform t;
            // Points meet these steps in reverse: the box's centre goes to the origin, the star
            // turns by 18 degrees, and the centre goes back. Without the two shifts it would swing
            // round the box's corner.
            t.translate(50, 50);
            t.rotate(18);
            t.translate(-50, -50);
            s.addPath(t.map(stella(QPointF(50, 50), 46, 46 * 0.55)));
            return s;
        });
        d[QStringLiteral("arrow.triangle.2.circlepath")] = cento([] {
            QPainterPath anello;
            // The two arcs cover 20 to 170 and 200 to 350 degrees, leaving gaps of 30. They end
            // near y = 44 on the left and y = 56 on the right, where the bases of the arrowheads
            // lie.
            anello.arcMoveTo(QRectF(14, 14, 72, 72), 20);
            anello.arcTo(QRectF(14, 14, 72, 72), 20, 150);
            anello.arcMoveTo(QRectF(14, 14, 72, 72), 200);
            anello.arcTo(QRectF(14, 14, 72, 72), 200, 150);
            QPainterPathStroker t;
            t.setWidth(11);
            QPainterPath s;
            s.setFillRule(Qt::WindingFill);
            s.addPath(t.createStroke(anello));
            s.moveTo(2, 44);
            s.lineTo(28, 44);
            s.lineTo(15, 62);
            s.closeSubpath();
            s.moveTo(98, 56);
            s.lineTo(72, 56);
            s.lineTo(85, 38);
            s.closeSubpath();
            return s;
        });
        d[QStringLiteral("shippingbox.fill")] = cento([] {
            QPainterPath s = L100({{{50, 6}, {90, 24}, {90, 76}, {50, 94}, {10, 76}, {10, 24}}}, true);
            // The cut lines are the box's inner edges, drawn from the corners to the middle and
            // down; they divide the hexagon into a top and two sides.
            QPainterPath linee = L100({{{10, 24}, {50, 42}, {90, 24}}, {{50, 42}, {50, 94}}});
            QPainterPathStroker t;
            t.setWidth(5);
            return s.subtracted(t.createStroke(linee));
        });
        d[QStringLiteral("circle.hexagongrid.fill")] = cento([] {
            QPainterPath s;
            s.setFillRule(Qt::WindingFill);
            // The rows hold 3, 2 and 3 dots. The middle one is shifted by 14, half the spacing of
            // 28, so its dots at x = 36 and 64 sit between those at 22, 50 and 78.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3 - (r % 2); ++c) s.addEllipse(QPointF(22 + c * 28 + (r % 2) * 14, 24 + r * 26), 12, 12);
            return s;
        });
        d[QStringLiteral("ticket.fill")] = cento([] {
            QPainterPath righe;
            // Each dash is 4 long and its round caps add 2 at both ends, so the first covers y =
            // 36 to 44 and the next starts at 48: dashes of 8 with gaps of 4.
            for (double y : {38.0, 50.0, 62.0}) {
                righe.moveTo(64, y);
                righe.lineTo(64, y + 4);
            }
            return biglietto().subtracted(trattoCento(righe, 4));
        });
        d[QStringLiteral("ticket")] = cento([] {
            QPainterPath dentro;
            dentro.addRoundedRect(QRectF(13, 31, 74, 38), 5, 5);
            QPainterPath tacche;
            tacche.addEllipse(QPointF(6, 50), 15, 15);
            tacche.addEllipse(QPointF(94, 50), 15, 15);
            // Cuts the inside out of the ticket and leaves a rim. The inner rectangle is inset by
            // 7, and the notches are widened from 9 to 15 so that the rim also follows them, 6
            // wide.
            return biglietto().subtracted(biglietto().intersected(dentro.subtracted(tacche)));
        });
        d[QStringLiteral("puzzlepiece.fill")] = cento([] {
            QPainterPath s;
            // The knobs overlap the body by 6. Winding fill counts those overlaps as solid, and
            // simplified() then merges the pieces; the default even-odd rule would turn them into
            // holes.
            s.setFillRule(Qt::WindingFill);
            s.addRoundedRect(QRectF(14, 30, 56, 56), 6, 6);
            s.addEllipse(QPointF(42, 24), 12, 12);
            s.addEllipse(QPointF(76, 58), 12, 12);
            return s.simplified();
        });
        d[QStringLiteral("diamond.fill")] = cento([] {
            QPainterPath s = L100({{{50, 6}, {90, 50}, {50, 94}, {10, 50}}}, true);
            return s;
        });
        d[QStringLiteral("circle.fill")] = cento([] {
            QPainterPath s;
            s.addEllipse(QRectF(8, 8, 84, 84));
            return s;
        });
        d[QStringLiteral("creditcard.fill")] = cento([] {
            QPainterPath s;
            s.addRoundedRect(QRectF(4, 18, 92, 64), 10, 10);
            QPainterPath banda;
            banda.addRect(QRectF(4, 32, 92, 12));
            QPainterPath chip;
            chip.addRoundedRect(QRectF(14, 58, 22, 10), 3, 3);
            return s.subtracted(banda).subtracted(chip);
        });
        d[QStringLiteral("checkmark.seal.fill")] = cento([] {
            // A twelve-pointed rosette with a tick cut out of it.
            const QPainterPath s = stella(QPointF(50, 50), 46, 38, 12);
            QPainterPath segno = L100({{{32, 51}, {45, 64}, {69, 38}}});
            return s.subtracted(trattoCento(segno, 9));
        });
        d[QStringLiteral("exclamationmark.triangle.fill")] = cento([] {
            QPainterPath t = L100({{{50, 8}, {95, 88}, {5, 88}}}, true);
            QPainterPath segno;
            segno.moveTo(50, 36);
            segno.lineTo(50, 62);
            QPainterPath punto;
            punto.addEllipse(QPointF(50, 76), 5.5, 5.5);
            // The round-joined stroke softens the corners and grows the triangle by 5, from x = 5
            // and 95 to the box's edges at 0 and 100. The mark is cut last, so the added stroke
            // cannot cover it.
            return trattoCento(t, 10).united(t).subtracted(trattoCento(segno, 10)).subtracted(punto);
        });
        return d;
    }();
    return c;
}

// The masks made so far, by name, stroke, side and offset, up to 16 MiB.
struct Deposito {
    // Needed for lookups too, because QCache::object also updates the order of recent use.
    QMutex guardia;
    // The cache owns its images, counts their cost in bytes and drops the least recently used ones
    // when the total would pass the limit.
    QCache<QString, QImage> maschere{16 << 20};
};

Deposito& deposito() {
    static Deposito d;
    return d;
}

}  // namespace

namespace Simboli {

// Gives an empty path for an unknown name or a side that is not positive; the negated test also
// catches a NaN side. A rectangle of 100 × 60 at the origin gives a side of 60 and a square that
// starts at (20, 0).
QPainterPath percorso(const QString& nome, const QRectF& r, double spessore) {
    const double l = std::min(r.width(), r.height());
    const auto& c = catalogo();
    const auto it = c.find(nome);
    if (it == c.end() || !(l > 0)) return {};
    return it->second(Quadro{QPointF(r.center().x() - l / 2, r.center().y() - l / 2), l, spessore});
}

QStringList nomi() {
    QStringList n;
    for (const auto& [nome, disegno] : catalogo()) n << nome;
    return n;
}

// The factors apply from left to right: the square's corner goes to the origin, then comes the
// scale, then the offset in pixels. For a square at (10, 20), scale 2 and offset (0.5, 0.25), the
// point (12, 21) ends at (4.5, 2.25).
QTransform posa(const QRectF& quadro, double scala, QPointF scarto) {
    return QTransform::fromTranslate(-quadro.left(), -quadro.top()) * QTransform::fromScale(scala, scala) *
           QTransform::fromTranslate(scarto.x(), scarto.y());
}

QImage maschera(const QString& nome, double spessore, const QRectF& quadro, double scala, QPointF scarto) {
    // The key must name whatever changes the pixels. Offsets are rounded to 1/64 of a pixel, so
    // 0.5 and 0.505 both give 32 and share a mask. The height is left out because quadro is taken
    // to be square.
    const QString chiave = QStringLiteral("%1|%2|%3,%4,%5|%6|%7,%8")
                               .arg(nome)
                               .arg(spessore)
                               .arg(quadro.left())
                               .arg(quadro.top())
                               .arg(quadro.width())
                               .arg(scala)
                               .arg(std::lround(scarto.x() * 64))
                               .arg(std::lround(scarto.y() * 64));
    Deposito& d = deposito();
    {
        // The lock covers the lookup and is released before drawing, so a slow symbol does not
        // hold up other threads. Two threads may then draw the same mask; the later insert simply
        // replaces the earlier one.
        const QMutexLocker chiusa(&d.guardia);
        // The image is copied out under the lock. The copy shares its pixels by reference count
        // and stays valid if the cache drops its own.
        if (const QImage* m = d.maschere.object(chiave)) return *m;
    }
    const double pixel = quadro.width() * scala;
    // The offset widens the picture: 24 pixels at an offset of 0.25 need 25. The minimum of 1
    // keeps the image from being empty for tiny symbols.
    const int w = std::max(1, int(std::ceil(scarto.x() + pixel))), h = std::max(1, int(std::ceil(scarto.y() + pixel)));
    QImage m(w, h, QImage::Format_ARGB32_Premultiplied);
    m.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is copied into the cache.
        QPainter p(&m);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The outline is made where a direct fill would make it, and carried onto the
        // picture's pixels.
        p.setTransform(posa(quadro, scala, scarto));
        p.fillPath(percorso(nome, quadro, spessore), Qt::white);
    }
    const QMutexLocker chiusa(&d.guardia);
    // The cache takes ownership of the new image. The cost is capped at the cache's whole limit
    // because QCache discards an object that costs more: 3000 × 3000 pixels take 36,000,000 bytes
    // but count as 16,777,216, which pushes the others out.
    d.maschere.insert(chiave, new QImage(m), int(std::min<qsizetype>(m.sizeInBytes(), 16 << 20)));
    return m;
}

}  // namespace Simboli

void TelaSimbolo::disegna(QPainter& p, const QRectF& r) {
    const double l = std::min(r.width(), r.height());
    if (!(l > 0) || m_nome.isEmpty()) return;
    const QRectF quadro(r.center().x() - l / 2, r.center().y() - l / 2, l, l);
    // A visible lower colour switches the gradient on; otherwise the fill is flat. The middle
    // colour counts only together with it.
    const bool basso = m_coloreBasso.isValid() && m_coloreBasso.alpha() > 0;
    const bool mezzo = basso && m_coloreMezzo.isValid() && m_coloreMezzo.alpha() > 0;
    // The limits are the bounds of the drawn outline, not the square, so the gradient runs its
    // full range over the visible shape. They must be in the coordinates of the painter that uses
    // the brush.
    auto pennello = [&](const QRectF& limiti) -> QBrush {
        if (!basso) return m_colore;
        QLinearGradient g(limiti.topLeft(), limiti.bottomLeft());
        g.setColorAt(0, m_colore);
        if (mezzo) g.setColorAt(0.5, m_coloreMezzo);
        g.setColorAt(1, m_coloreBasso);
        return g;
    };
    const QTransform t = p.deviceTransform();
    // Under a turn or an uneven scale the outline is filled as it is.
    if (t.type() > QTransform::TxScale || std::abs(t.m11() - t.m22()) > 1e-9 || t.m11() <= 0) {
        const QPainterPath s = Simboli::percorso(m_nome, quadro, m_spessore);
        p.setPen(Qt::NoPen);
        p.fillPath(s, pennello(s.boundingRect()));
        return;
    }
    // The mask is laid on whole device pixels: it keeps the fraction of a pixel where the
    // square starts, so it covers the same pixels a direct fill would.
    const QRectF dove = t.mapRect(quadro);
    // Rounding down keeps the offset from 0 to just under 1 on negative positions too: 10.25
    // splits into 10 and 0.25, and -0.25 into -1 and 0.75.
    const QPointF origine(std::floor(dove.left()), std::floor(dove.top()));
    const QPointF scarto = dove.topLeft() - origine;
    const QImage m = Simboli::maschera(m_nome, m_spessore, quadro, t.m11(), scarto);
    QImage tinta(m.size(), QImage::Format_ARGB32_Premultiplied);
    tinta.fill(Qt::transparent);
    {
        QPainter q(&tinta);
        // The gradient is laid out in the picture's own pixels, so the outline's bounds go through
        // the same placement the mask used. A flat colour needs no bounds and skips building the
        // outline.
        const QRectF limiti = basso ? Simboli::posa(quadro, t.m11(), scarto)
                                          .mapRect(Simboli::percorso(m_nome, quadro, m_spessore).boundingRect())
                                    : QRectF();
        q.fillRect(tinta.rect(), pennello(limiti));
        // DestinationIn keeps the colour already painted and multiplies it by the mask's alpha.
        // Colour therefore stays out of the cache key, and one mask serves any tint.
        q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        q.drawImage(0, 0, m);
    }
    p.save();
    // What the painter applies after its world transform: t is world times this, so removing the
    // world part leaves it. With a world scale of 2 and a total of 3, it is 1.5.
    const QTransform dispositivo = p.worldTransform().inverted() * t;
    // The inverse cancels that remaining part, so the total becomes a plain shift to origine and
    // one picture pixel covers one device pixel without resampling.
    p.setWorldTransform(QTransform::fromTranslate(origine.x(), origine.y()) * dispositivo.inverted());
    p.drawImage(QPointF(0, 0), tinta);
    p.restore();
}
