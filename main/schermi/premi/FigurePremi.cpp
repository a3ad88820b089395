/*
 * Paints the prize wheel with its frame, bulbs, glint and pointer, and also the chest and trophy
 * icons, a halo and gradient text. Geometry helpers build the paths, and the canvas classes fill
 * them in their `disegna` methods. Angles are in degrees, clockwise on screen from the right, so
 * wheel code subtracts 90 to start at the top; a segment spans 22.5. The wheel face is painted
 * once per kind at high resolution and then reused as an image. The chest icon alone works in
 * stages: a type change asks for a polish, the polish fetches the picture, and the scene sync
 * hands it to the painting side.
 */
#include "FigurePremi.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <array>
#include <cmath>
#include <map>

#include "IconaTrofeo.h"
#include "ImmaginiPronte.h"
#include "Pittura.h"
#include "Ricompense.h"
#include "Scrigno3D.h"
#include "Stile.h"

using namespace Pittura;
using Stile::rgb;

namespace {

// With y pointing down, 0 is right, 90 is below and -90 is above: centre (100, 100), radius 50 and
// -90 give (100, 50).
QPointF polare(QPointF c, double raggio, double gradi) {
    const double a = qDegreesToRadians(gradi);
    return c + QPointF(raggio * std::cos(a), raggio * std::sin(a));
}

/// The arc from `da` to `a` degrees (clockwise on screen, y down) on the circle `raggio`.
void arco(QPainterPath& path, QPointF c, double raggio, double da, double a) {
    // `arcTo` wants the circle's bounding square and first draws a line from the current point to
    // the arc's start. From -90 to -67.5 it receives start 90 and sweep -22.5; an end smaller than
    // the start runs the arc backwards.
    const QRectF q(c.x() - raggio, c.y() - raggio, 2 * raggio, 2 * raggio);
    // QPainterPath counts angles anticlockwise with y up: negate them.
    path.arcTo(q, -da, -(a - da));
}

// Builds the face in layers, each over the last: wedges, outlines and sparkles, dividers, hub
// ticks, rim shade. Stroke widths are written for a face 430 wide and scaled by w / 430, so at
// 1290 pixels a 2.2 line becomes 6.6.
void disegnaFaccia(QPainter& p, double w, bool mega) {
    const QPointF c(w / 2, w / 2);
    const double r = w / 2, a = 22.5;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        // Eight colour pairs serve sixteen segments, so segment 8 repeats segment 0.
        const auto [chiaro, scuro] = FacciaRuota::colori(i % 8, mega);
        const double t0 = i * a - 90, t1 = (i + 1) * a - 90;
        QPainterPath cuneo(c);
        arco(cuneo, c, r, t0, t1);
        cuneo.closeSubpath();
        QRadialGradient g(c, r);
        // The dark tone holds to 12% of the radius, and the light one is full at 0.12 + 0.44 =
        // 0.56.
        g.setStops({{0.12, scuro}, {0.12 + 0.88 / 2, chiaro}, {1.0, alfa(chiaro, 0.92)}});
        p.fillPath(cuneo, g);
        QPainterPath lucido(c);
        // The gloss covers the first 45% of the segment, about 10.1 of its 22.5 degrees, and stops
        // just short of the rim.
        arco(lucido, c, 0.97 * r, t0, t0 + 0.45 * a);
        lucido.closeSubpath();
        // This gradient points from the centre to the top of the picture for every segment instead
        // of turning with it, so the gloss is strongest near the top.
        p.fillPath(lucido, lineare(c, QPointF(w / 2, 0), {QColor(255, 255, 255, 0), alfa(Qt::white, 0.16)}));
    }
    // A second pass is needed because a halo is wider than its segment: its radius is 0.24 r,
    // while the segment's half width there is about 0.14 r. In a single pass the next wedge would
    // cover part of it.
    for (int i = 0; i < 16; ++i) {
        const auto [chiaro, scuro] = FacciaRuota::colori(i % 8, mega);
        const double t0 = i * a - 90, t1 = (i + 1) * a - 90;
        QPainterPath bordo;
        // The inset is 1.2 degrees at the outer arc and 4 at the inner one, which is nearly the
        // same distance: about 0.020 r and 0.021 r.
        bordo.moveTo(polare(c, 0.965 * r, t0 + 1.2));
        arco(bordo, c, 0.965 * r, t0 + 1.2, t1 - 1.2);
        bordo.lineTo(polare(c, 0.3 * r, t1 - 4));
        // The inner arc goes from the larger angle to the smaller, so the outline returns to its
        // start without crossing itself.
        arco(bordo, c, 0.3 * r, t1 - 4, t0 + 4);
        bordo.closeSubpath();
        p.strokePath(bordo, QPen(alfa(Qt::white, 0.3), 2.2 * w / 430));
        // A darker, thinner copy shifted slightly down gives the light outline an engraved edge.
        p.strokePath(bordo.translated(0, 1.6 * w / 430), QPen(alfa(scuro, 0.55), 1.4 * w / 430));
        if (FacciaRuota::brilla(i)) {
            const double m = qDegreesToRadians((t0 + t1) / 2);
            const QPointF q = c + 0.72 * r * QPointF(std::cos(m), std::sin(m));
            QRadialGradient alone(q, 0.24 * r);
            alone.setColorAt(0, rgb(1, 0.95, 0.6, 0.75));
            alone.setColorAt(1, QColor(255, 242, 153, 0));
            p.setBrush(alone);
            p.drawEllipse(q, 0.24 * r, 0.24 * r);
            p.setBrush(Qt::NoBrush);
            // Each row holds an angle offset in radians from the segment's middle, a distance and
            // a size, the last two as fractions of the radius. With r = 645 the first star sits
            // about 568 from the centre with size 19.35.
            const std::array<std::array<double, 3>, 3> stelle{{{-0.07, 0.88, 0.03}, {0.08, 0.58, 0.022}, {0.1, 0.8, 0.018}}};
            for (const auto& s : stelle) {
                const QPointF sc = c + s[1] * r * QPointF(std::cos(m + s[0]), std::sin(m + s[0]));
                p.fillPath(Stellina::percorso(sc, s[2] * r), alfa(Qt::white, 0.95));
            }
        }
    }
    // A wide dark line goes under a narrower bright one, leaving 1.3 units of dark edge on each
    // side. They come after the wedges so that they cover the joins.
    for (int i = 0; i < 16; ++i) {
        const QPointF fine = polare(c, r, i * a - 90);
        p.setPen(QPen(rgb(0.45, 0.28, 0.02), 5 * w / 430, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c, fine);
        p.setPen(QPen(rgb(1, 0.9, 0.55), 2.4 * w / 430, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c, fine);
    }
    // 48 ticks at 7.5 degrees make a full turn, and every third one falls on a divider. No -90 is
    // needed, since 90 is itself twelve steps.
    for (int k = 0; k < 48; ++k) {
        const double f = 7.5 * k;
        p.setPen(QPen(rgb(0.42, 0.25, 0.02), 4 * w / 430, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(polare(c, 0.275 * r, f), polare(c, 0.31 * r, f));
        p.setPen(QPen(rgb(1, 0.88, 0.5), 2 * w / 430, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(polare(c, 0.275 * r, f), polare(c, 0.31 * r, f));
    }
    p.setPen(QPen(rgb(1, 0.9, 0.55), 2 * w / 430));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 0.31 * r, 0.31 * r);
    // The gold pen has to go before the shade, or the last ellipse would get an outline.
    p.setPen(Qt::NoPen);
    QRadialGradient ombra(c, r);
    // The shade is clear up to half the radius and then darkens towards the rim, over everything
    // painted so far.
    ombra.setStops({{0, QColor(0, 0, 0, 0)}, {0.5, QColor(0, 0, 0, 0)}, {1, alfa(Qt::black, 0.35)}});
    p.setBrush(ombra);
    p.drawEllipse(c, r, r);
}

}  // namespace

namespace FacciaRuota {

std::pair<QColor, QColor> colori(int k, bool mega) {
    // A row holds the light and dark colours of the normal wheel, then those of the mega wheel,
    // three components each.
    static const std::array<std::array<double, 12>, 8> tabella{{
        {1.0, 0.3, 0.25, 0.55, 0.03, 0.06, 0.26, 0.27, 0.31, 0.03, 0.03, 0.05},
        {1.0, 0.82, 0.25, 0.78, 0.42, 0.02, 1.0, 0.82, 0.25, 0.7, 0.38, 0.02},
        {0.25, 0.9, 0.5, 0.02, 0.4, 0.18, 0.26, 0.27, 0.31, 0.03, 0.03, 0.05},
        {0.25, 0.7, 1.0, 0.03, 0.22, 0.62, 1.0, 0.58, 0.18, 0.66, 0.18, 0.02},
        {1.0, 0.58, 0.18, 0.7, 0.2, 0.02, 0.26, 0.27, 0.31, 0.03, 0.03, 0.05},
        {0.2, 0.9, 0.88, 0.02, 0.38, 0.42, 1.0, 0.82, 0.25, 0.7, 0.38, 0.02},
        {1.0, 0.38, 0.55, 0.62, 0.04, 0.2, 0.2, 0.92, 0.55, 0.01, 0.36, 0.18},
        {0.55, 0.85, 0.2, 0.18, 0.42, 0.02, 1.0, 0.3, 0.25, 0.52, 0.02, 0.05},
    }};
    // The double remainder also brings negative numbers into range: -1 gives 7, and 9 gives 1.
    const auto& t = tabella[static_cast<size_t>(((k % 8) + 8) % 8)];
    const size_t o = mega ? 6 : 0;
    return {rgb(t[o], t[o + 1], t[o + 2]), rgb(t[o + 3], t[o + 4], t[o + 5])};
}

// Uses the same angles as the painted face, so a highlight lies exactly on its segment: index 3
// runs from -22.5 to 0 degrees. The radius comes from the width alone, so the rectangle should be
// square.
QPainterPath spicchio(int indice, const QRectF& r) {
    QPainterPath path(r.center());
    const double raggio = r.width() / 2;
    path.lineTo(polare(r.center(), raggio, indice * 22.5 - 90));
    arco(path, r.center(), raggio, indice * 22.5 - 90, (indice + 1) * 22.5 - 90);
    path.closeSubpath();
    return path;
}

QImage immagine(double d, bool mega) {
    static std::map<bool, QImage> cache;
    // The key is the kind of wheel alone, so `d` has an effect only the first time a kind is
    // requested.
    if (auto it = cache.find(mega); it != cache.end()) return it->second;
    const QImage pronta = ImmaginiPronte::prendi(mega ? QStringLiteral("ruota-mega") : QStringLiteral("ruota"), [&] {
        // Three pixels per unit: a diameter of 430 gives an image 1290 pixels wide.
        const int lato = static_cast<int>(std::lround(d * 3));
        QImage im(lato, lato, QImage::Format_RGBA8888_Premultiplied);
        // A new QImage has undefined contents, and the corners outside the circle are never
        // painted, so they must be cleared here.
        im.fill(Qt::transparent);
        QPainter p(&im);
        disegnaFaccia(p, lato, mega);
        return im;
    });
    cache[mega] = pronta;
    return pronta;
}

}  // namespace FacciaRuota

namespace Ruota {

QPainterPath lancetta(const QRectF& r) {
    const double w = r.width();
    // The round head is as wide as the rectangle and touches its top; what is left below the
    // circle is for the point.
    const QPointF c(r.center().x(), r.top() + w / 2);
    QPainterPath path;
    // In a 40 by 60 rectangle the head's centre is (20, 20) and the outline starts near (2.7, 30).
    // The arc ends at 390 instead of 30 because 30 would give a sweep of -120, along the bottom.
    path.moveTo(polare(c, w / 2, 150));
    // From 150° over the top (through 270°) to 30°: 240 degrees clockwise on screen.
    arco(path, c, w / 2, 150, 390);
    path.lineTo(QPointF(r.center().x(), r.bottom()));
    path.closeSubpath();
    return path;
}

// The two legs mirror each other about the middle, close together at the top and spread at the
// foot. All measures are fractions of the rectangle except the base's corner radius, which stays
// 8.
QPainterPath cavalletto(const QRectF& r) {
    const double x0 = r.left(), y0 = r.top(), y1 = r.bottom(), W = r.width(), H = r.height();
    QPainterPath path;
    path.moveTo(x0 + 0.40 * W, y0);
    path.lineTo(x0 + 0.47 * W, y0);
    path.lineTo(x0 + 0.16 * W, y1 - 0.12 * H);
    path.lineTo(x0 + 0.05 * W, y1 - 0.12 * H);
    path.closeSubpath();
    path.moveTo(x0 + 0.53 * W, y0);
    path.lineTo(x0 + 0.60 * W, y0);
    path.lineTo(x0 + 0.95 * W, y1 - 0.12 * H);
    path.lineTo(x0 + 0.84 * W, y1 - 0.12 * H);
    path.closeSubpath();
    path.addRoundedRect(QRectF(x0, y1 - 0.13 * H, W, 0.13 * H), 8, 8);
    return path;
}

}  // namespace Ruota

namespace IconaScrignoImmagine {
QImage immagine(int tipo) {
    // A number out of range takes the nearest type: -1 becomes 0 and 7 becomes 2.
    return Scrigno3D::immagine(tipoScrigno::tutti[static_cast<size_t>(std::clamp(tipo, 0, 2))]);
}
}  // namespace IconaScrignoImmagine

void TelaFacciaRuota::disegna(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The face is always requested at 430 and scaled into the item, so a repaint only draws an
    // image.
    p.drawImage(r, FacciaRuota::immagine(430, mega()));
}

void TelaSpicchio::disegna(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(FacciaRuota::spicchio(indice(), r), colore());
}

// Stacks filled discs from large to small, each leaving a ring of the one before. The rim at dd +
// 76 and the backing at dd + 40 leave a band 18 wide. The order of the steps is therefore part of
// the shape.
void TelaCorniceRuota::disegna(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = r.center();
    const double dd = d();
    const auto disco = [&](double diametro) {
        return QRectF(c.x() - diametro / 2, c.y() - diametro / 2, diametro, diametro);
    };
    // 1. The easel hanging below the wheel.
    const double hc = 64 + dd / 2;
    // The easel starts at the wheel's centre, where the later discs hide its top, and ends 64
    // below the face: a diameter of 430 makes it 279 high.
    const QRectF fc(c.x() - 0.31 * dd, c.y() + hc / 2 - hc / 2, 0.62 * dd, hc);
    const QRectF zona = r.adjusted(-20, -20, 20, 20);
    conOmbra(p, zona, alfa(Qt::black, 0.6), 8, QPointF(0, 6), [&](QPainter& q) {
        const QPainterPath cav = Ruota::cavalletto(fc.translated(0, hc / 2 - hc / 2 + 0));
        q.fillPath(cav, lineare(QPointF(fc.left(), 0), QPointF(fc.right(), 0),
                                {rgb(0.55, 0.33, 0.04), rgb(1, 0.88, 0.5), rgb(0.62, 0.38, 0.05)}));
        q.strokePath(cav, QPen(rgb(0.35, 0.2, 0.02), 1.5));
    });
    // 2. The cast shadow.
    soloOmbra(p, zona, alfa(Qt::black, 0.6), 20, QPointF(0, 14), [&](QPainter& q) {
        q.setPen(Qt::NoPen);
        q.setBrush(Qt::black);
        q.drawEllipse(disco(dd + 80));
    });
    p.setPen(Qt::NoPen);
    // 3. The rim.
    p.setBrush(conicaOraria(c, -30, {{0, rgb(1, 0.95, 0.7)}, {0.25, rgb(0.72, 0.48, 0.08)}, {0.5, rgb(1, 0.86, 0.45)},
                                     {0.75, rgb(0.55, 0.34, 0.04)}, {1, rgb(1, 0.95, 0.7)}}));
    // The sweep begins and ends on the same colour, so no seam shows where it closes.
    p.drawEllipse(disco(dd + 76));
    // 4. Its bevel.
    p.setBrush(Qt::NoBrush);
    // Insetting by half the pen's width of 3 keeps the bevel inside the rim.
    const QRectF bordo = disco(dd + 76).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(QBrush(verticale(bordo, {alfa(Qt::white, 0.8), QColor(0, 0, 0, 0), alfa(Qt::black, 0.45)})), 3));
    p.drawEllipse(bordo);
    p.setPen(Qt::NoPen);
    // 6. Screws level with the middle of each segment at rest.
    for (int i = 0; i < 16; ++i) {
        // Diameter dd + 58 is midway between dd + 40 and dd + 76, so the screws sit in the middle
        // of the visible band. The extra 11.25 degrees is half a segment.
        const QPointF v = polare(c, (dd + 58) / 2, i * 22.5 + 11.25 - 90);
        QRadialGradient g(v + QPointF(-1.2, -1.2), 5);
        g.setColorAt(0, rgb(1, 0.95, 0.75));
        g.setColorAt(1, Stile::oroScuro());
        p.setBrush(g);
        p.drawEllipse(v, 4.5, 4.5);
        p.setPen(QPen(rgb(0.35, 0.2, 0.02), 1.2));
        // The slot turns 22.5 degrees per screw, as the screw's position does, so it keeps the
        // same angle to the radius.
        const double a = qDegreesToRadians(i * 22.5 + 45.0);
        p.drawLine(v - 2.8 * QPointF(std::cos(a), std::sin(a)), v + 2.8 * QPointF(std::cos(a), std::sin(a)));
        // Clears the slot's pen; otherwise the next screw and the discs after the loop would be
        // outlined.
        p.setPen(Qt::NoPen);
    }
    // 7. The bulbs' backing and 9. the gold ring under the face.
    p.setBrush(verticale(disco(dd + 40), {rgb(0.35, 0.06, 0.06), rgb(0.12, 0.01, 0.02)}));
    p.drawEllipse(disco(dd + 40));
    p.setBrush(verticale(disco(dd + 12), {rgb(0.5, 0.3, 0.03), rgb(1, 0.92, 0.6)}));
    p.drawEllipse(disco(dd + 12));
}

void TelaLampadine::disegna(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPointF c = r.center();
    // Bulb centres lie 14 inside the shorter side, which leaves room for a halo of radius 13.
    const double diametro = std::min(r.width(), r.height()) - 28;
    const auto f = static_cast<int64_t>(passo());
    for (int i = 0; i < numero(); ++i) {
        const bool acceso = ricompense::lampadinaAccesa(f, i, festa());
        // The 7.5 degrees move the first bulb off the top; with 24 bulbs, 15 degrees apart, that
        // is half a gap. A count of 0 skips the loop, so the division never sees it.
        const QPointF b = polare(c, diametro / 2, i * 360.0 / numero() + 7.5 - 90);
        if (acceso) {
            QRadialGradient alone(b, 13);
            alone.setColorAt(0, rgb(1, 0.85, 0.4, 0.85));
            alone.setColorAt(1, QColor(255, 217, 102, 0));
            p.setBrush(alone);
            p.drawEllipse(b, 13, 13);
        }
        QRadialGradient g(b, 7);
        g.setColorAt(0, acceso ? QColor(Qt::white) : rgb(0.75, 0.6, 0.3));
        g.setColorAt(1, acceso ? rgb(1, 0.85, 0.4) : rgb(0.45, 0.3, 0.1));
        p.setBrush(g);
        p.drawEllipse(b, 6, 6);
    }
}

void TelaRiflesso::disegna(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    // The inset of 8 is half the pen's width, so the stroke's outer edge just reaches the
    // rectangle.
    const QRectF anello = r.adjusted(8, 8, -8, -8);
    // Only the part from 0.42 to 0.58 of the turn is visible, about 58 degrees, brightest opposite
    // the start of the sweep.
    p.setPen(QPen(QBrush(conicaOraria(r.center(), 0, {{0, QColor(255, 255, 255, 0)}, {0.42, QColor(255, 255, 255, 0)},
                                                       {0.5, alfa(Qt::white, 0.85)}, {0.58, QColor(255, 255, 255, 0)},
                                                       {1, QColor(255, 255, 255, 0)}})),
                  16));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(anello);
}

void TelaLancetta::disegna(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath forma = Ruota::lancetta(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.fillPath(forma, verticale(r, {rgb(1, 0.35, 0.3), rgb(0.6, 0.05, 0.08)}));
    QPen bordo(rgb(1, 0.88, 0.5), 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // The default miter limit of a QPen is 2, which can cut off a sharp tip; 10 leaves room for
    // the point.
    bordo.setMiterLimit(10);
    p.strokePath(forma, bordo);
    const QPointF pomo = r.center() - QPointF(0, 9);
    // The highlight is moved up and left of the knob's centre, so the knob looks lit from that
    // side.
    QRadialGradient g(pomo + QPointF(-2.4, -3.2), 10);
    g.setColorAt(0.1, rgb(1, 0.95, 0.7));
    g.setColorAt(1, Stile::oroScuro());
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(pomo, 8, 8);
}

// The first picture is fetched at the first polish, once the icon is in a window.
TelaIconaScrigno::TelaIconaScrigno(QQuickItem* parent) : Tela(parent) { polish(); }

// Runs the fetch only for a new type; a change of another property, such as `spento`, keeps the
// picture already held.
void TelaIconaScrigno::cambiato() {
    if (tipo() != m_tipoPreso) polish();
}

void TelaIconaScrigno::updatePolish() {
    Tela::updatePolish();
    // A polish can come with the type unchanged, for instance when it changed and went back before
    // the polish ran. Several changes in between lead to one fetch, of the latest type.
    if (tipo() == m_tipoPreso) return;
    m_immagine = IconaScrignoImmagine::immagine(tipo());
    m_tipoPreso = tipo();
    update();
}

// Two image members keep the threads apart: the GUI side may replace `m_immagine` later while
// painting reads only the copy taken here. The copy comes before the base call so that any
// painting it starts sees the new picture.
QSGNode* TelaIconaScrigno::updatePaintNode(QSGNode* nodo, UpdatePaintNodeData* dati) {
    // The GUI thread waits while the scene syncs.
    m_immagineDipinta = m_immagine;
    return Tela::updatePaintNode(nodo, dati);
}

void TelaIconaScrigno::disegna(QPainter& p, const QRectF& r) {
    // Painting must use this copy and not `m_immagine`, which belongs to the GUI side. Until a
    // picture has arrived it is null, and drawing a null image does nothing.
    const QImage& im = m_immagineDipinta;
    const double lato = std::min(r.width(), r.height());
    const QRectF q(r.center().x() - lato / 2, r.center().y() - lato / 2, lato, lato);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    inGrigio(p, q, spento(), [&](QPainter& pp) { pp.drawImage(q, im); });
}

void TelaTrofeo::disegna(QPainter& p, const QRectF& r) {
    const double lato = std::min(r.width(), r.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is requested at the side it will be drawn with, the shorter one, and centred in
    // the rectangle.
    p.drawImage(QRectF(r.center().x() - lato / 2, r.center().y() - lato / 2, lato, lato),
                IconaTrofeo::immagine(grado(), lato));
}

void TelaAlone::disegna(QPainter& p, const QRectF& r) {
    const double raggio = std::min(r.width(), r.height()) / 2;
    QRadialGradient g(r.center(), raggio);
    g.setColorAt(0, colore());
    // The outer stop is the same colour with alpha 0, so only the opacity falls towards the edge.
    QColor fine = colore();
    fine.setAlphaF(0);
    g.setColorAt(1, fine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r.center(), raggio, raggio);
}

void TelaScrittaSfumata::disegna(QPainter& p, const QRectF& r) {
    const QFont f = faccia();
    const QFontMetricsF m(f);
    // Top left corner of the centred text. Nothing wraps or shrinks it, so text wider than the
    // rectangle runs over equally on both sides.
    const QPointF inizio(r.center().x() - m.horizontalAdvance(testo()) / 2, r.center().y() - m.height() / 2);
    QLinearGradient g(inizio, inizio + QPointF(0, m.height()));
    g.setColorAt(0, sopra());
    g.setColorAt(1, colore());
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(f);
    // The gradient acts as the pen's brush, since text is painted with the pen; it spans exactly
    // one line height.
    p.setPen(QPen(QBrush(g), 1));
    // `drawText` places the baseline, so the ascent is added to the top: with centre 50, ascent 20
    // and height 25, the top is 37.5 and the baseline 57.5.
    p.drawText(inizio + QPointF(0, m.ascent()), testo());
}
