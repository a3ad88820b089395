// The wheel face: segments, sheen, edges, spokes, hub and the prize labels.
#include "FacciaRuota.h"

#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "Disegni.h"
#include "ImmaginiPronte.h"
#include "Premio.h"
#include "Profilo.h"
#include "Scrigno3D.h"

namespace {

// Builds the wheel's picture and keeps one per wheel kind. A request is answered from a local
// cache, else through the prepared-picture store, which calls the painting routine back only when
// neither its memory nor the bundle has the picture. Painting works in points on a canvas of three
// pixels a point and goes from back to front: segment fills, edges and glows, spokes, hub, rim
// shading, then labels. That order matters, because each layer covers the ends or overlaps of the
// one before. Segment colours and prizes are both picked by the segment index modulo 8, so the two
// lists must stay in step.
QColor rgb(double r, double g, double b, double a = 1) { return QColor::fromRgbF(float(r), float(g), float(b), float(a)); }

constexpr double gradi = M_PI / 180;

// Screen angles in degrees, y downwards: −90 is twelve o'clock and angles grow clockwise.
QPointF sulCerchio(QPointF c, double r, double theta) {
    return c + QPointF(r * std::cos(theta * gradi), r * std::sin(theta * gradi));
}

// Starting the path at the centre makes arcTo add the first radius by itself, and closing it adds
// the second. Both angles are negated to turn the clockwise convention into Qt's: t0 = −90, t1 =
// −67.5 becomes a start of 90 and a sweep of −22.5, the first segment right of twelve o'clock.
QPainterPath spicchio(QPointF c, double r, double t0, double t1) {
    QPainterPath p(c);
    // QPainterPath angles run counter-clockwise on screen.
    p.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -t0, -(t1 - t0));
    p.closeSubpath();
    return p;
}

QPainterPath stellina(QPointF c, double r) { return Disegni::scintilla(c, r, 0.22); }

// Bold text centred on its ink, narrowed where it would spill out of its segment.
void testo(QPainter& p, const QString& t, QPointF centro, double corpo, double largoMax, const QColor& colore) {
    // The text becomes a path so that its inked bounds, not its baseline and advance, decide the
    // centring.
    QPainterPath forma;
    forma.addText(0, 0, Disegni::carattere(corpo, true), t);
    const QRectF b = forma.boundingRect();
    p.save();
    p.translate(centro);
    // Transforms reach the glyphs in reverse order: ink centre to the origin, then the squeeze,
    // then the move to `centro`. The squeeze is therefore symmetrical and touches only the width:
    // ink 60 wide with a limit of 47.3 is scaled by about 0.79. Empty text has zero width and
    // skips the division.
    if (b.width() > largoMax) p.scale(largoMax / b.width(), 1);
    p.translate(-b.center());
    p.fillPath(forma, colore);
    p.restore();
}

// Text with the labels' two shadows: hard 2 points below, soft around.
void scritta(QPainter& p, const QString& t, QPointF centro, double corpo, double largoMax) {
    // Four faint copies shifted by 1.2 points overlap into a halo without any blur. The shifts
    // happen before the squeeze inside `testo`, so narrowed text keeps a halo of full width.
    for (const QPointF alone : {QPointF(-1.2, 0), QPointF(1.2, 0), QPointF(0, -1.2), QPointF(0, 1.2)})
        testo(p, t, centro + alone, corpo, largoMax, QColor(0, 0, 0, 70));
    testo(p, t, centro + QPointF(0, 2), corpo, largoMax, QColor(0, 0, 0, 205));
    testo(p, t, centro, corpo, largoMax, Qt::white);
}

void moneta(QPainter& p, QPointF c, double r) {
    // The gradient centre sits up and to the left, about 0.46 r from the middle, so the opposite
    // edge is 1.46 r away, past the 1.3 r radius, and gets the darkest gold.
    QRadialGradient g(c + QPointF(-0.3 * r, -0.35 * r), 1.3 * r);
    g.setColorAt(0, rgb(1, 0.95, 0.62));
    g.setColorAt(0.55, rgb(0.96, 0.74, 0.22));
    g.setColorAt(1, rgb(0.62, 0.4, 0.05));
    p.setPen(QPen(rgb(0.45, 0.28, 0.02), std::max(1.0, 0.12 * r)));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(rgb(1, 0.92, 0.6, 0.8), std::max(1.0, 0.1 * r)));
    // The inner ring is only an outline; with the gradient still set it would be filled again.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 0.62 * r, 0.62 * r);
}

void diamante(QPainter& p, QPointF c, double s) {
    // These are half sizes: the gem is s wide and 0.84 s tall, with its widest line above the
    // middle.
    const double w = 0.5 * s, h = 0.42 * s;
    QPainterPath gemma(c + QPointF(-w, -0.35 * h));
    gemma.lineTo(c + QPointF(-0.55 * w, -h));
    gemma.lineTo(c + QPointF(0.55 * w, -h));
    gemma.lineTo(c + QPointF(w, -0.35 * h));
    gemma.lineTo(c + QPointF(0, h));
    gemma.closeSubpath();
    QLinearGradient g(c + QPointF(0, -h), c + QPointF(0, h));
    g.setColorAt(0, rgb(0.75, 0.97, 1));
    g.setColorAt(0.5, rgb(0.25, 0.78, 1));
    g.setColorAt(1, rgb(0.05, 0.35, 0.75));
    p.setPen(QPen(rgb(0.02, 0.16, 0.4), std::max(1.0, 0.05 * s)));
    p.setBrush(g);
    p.drawPath(gemma);
    QPainterPath faccetta(c + QPointF(-w, -0.35 * h));
    faccetta.lineTo(c + QPointF(w, -0.35 * h));
    p.setPen(QPen(rgb(1, 1, 1, 0.7), std::max(1.0, 0.04 * s)));
    p.drawPath(faccetta);
}

// The piece of a cue: a short tapered length of butt with a metal ring.
void pezzoStecca(QPainter& p, QPointF c, double lungo) {
    p.save();
    p.translate(c);
    // With y downwards a negative angle lifts the right end. The gradients are defined after the
    // rotation, so the shading runs across the thickness of the piece and tilts with it.
    p.rotate(-28);
    const double h = 0.26 * lungo;
    QLinearGradient legno(QPointF(0, -h / 2), QPointF(0, h / 2));
    legno.setColorAt(0, rgb(0.55, 0.85, 1));
    legno.setColorAt(0.45, rgb(0.15, 0.45, 0.85));
    legno.setColorAt(1, rgb(0.04, 0.15, 0.4));
    p.setPen(QPen(rgb(0.02, 0.08, 0.2), std::max(1.0, 0.03 * lungo)));
    p.setBrush(legno);
    p.drawRoundedRect(QRectF(-lungo / 2, -h / 2, lungo, h), h / 3, h / 3);
    QLinearGradient oro(QPointF(0, -h / 2), QPointF(0, h / 2));
    oro.setColorAt(0, rgb(1, 0.95, 0.62));
    oro.setColorAt(1, rgb(0.62, 0.4, 0.05));
    p.setBrush(oro);
    p.drawRect(QRectF(lungo * 0.18, -h / 2, lungo * 0.12, h));
    p.restore();
}

// The label of one prize, drawn upright with its centre at the origin, for a wheel d
// points across (the painter counts in points).
void etichetta(QPainter& p, const Premio& premio, double d) {
    switch (premio.tipo) {
        case Premio::Tipo::monete: {
            const int64_t n = premio.quantita;
            // Longer numbers start from a smaller face so that the squeeze in `testo` distorts
            // them less. At d = 430, 950 gets about 26.7 points, 5000 about 24.1 and 12500 about
            // 19.4, all within 47.3 points of width.
            const double corpo = n < 1000 ? 0.062 * d : n < 10000 ? 0.056 * d : 0.045 * d;
            scritta(p, QLocale(QLocale::Italian).toString(qlonglong(n)), QPointF(0, -0.032 * d), corpo, 0.11 * d);
            // A little heap of coins: more of them for a richer prize.
            const int quante = n < 100 ? 1 : n < 300 ? 2 : n < 600 ? 3 : 4;
            const double r = 0.024 * d;
            // The row is centred on the label and odd coins are raised by 0.35 r. For 450 coins
            // `quante` is 3, at −0.9 r, 0 and 0.9 r with the middle one higher; the step is
            // shorter than a diameter, so each coin overlaps the previous one.
            for (int i = 0; i < quante; ++i)
                moneta(p, QPointF((i - (quante - 1) / 2.0) * 0.9 * r, 0.035 * d - (i % 2) * 0.35 * r), r);
            break;
        }
        case Premio::Tipo::diamanti:
            scritta(p, QStringLiteral("×%1").arg(premio.quantita), QPointF(0, -0.032 * d), 0.062 * d, 0.11 * d);
            diamante(p, QPointF(0, 0.04 * d), 0.085 * d);
            break;
        case Premio::Tipo::scrigno: {
            const double lato = 0.13 * d;
            const QImage s = Scrigno3D::immagine(premio.tipoScrigno);
            // The target rectangle fixes the size, so the chest picture is stretched to this
            // square whatever its own resolution.
            p.drawImage(QRectF(-lato / 2, -lato / 2, lato, lato), s);
            break;
        }
        case Premio::Tipo::pezzo: pezzoStecca(p, QPointF(0, 0), 0.135 * d); break;
        // These kinds leave their segment without a label.
        case Premio::Tipo::stecca:
        case Premio::Tipo::panno:
        case Premio::Tipo::volto: break;
    }
}

}  // namespace

namespace FacciaRuota {

// The tables are function statics, so the returned reference stays valid for the whole run.
const std::array<std::pair<QColor, QColor>, 8>& colori(bool mega) {
    static const std::array<std::pair<QColor, QColor>, 8> coppie{{
        {rgb(1.0, 0.3, 0.25), rgb(0.55, 0.03, 0.06)},
        {rgb(1.0, 0.82, 0.25), rgb(0.78, 0.42, 0.02)},
        {rgb(0.25, 0.9, 0.5), rgb(0.02, 0.4, 0.18)},
        {rgb(0.25, 0.7, 1.0), rgb(0.03, 0.22, 0.62)},
        {rgb(1.0, 0.58, 0.18), rgb(0.7, 0.2, 0.02)},
        {rgb(0.2, 0.9, 0.88), rgb(0.02, 0.38, 0.42)},
        {rgb(1.0, 0.38, 0.55), rgb(0.62, 0.04, 0.2)},
        {rgb(0.55, 0.85, 0.2), rgb(0.18, 0.42, 0.02)},
    }};
    // The order is tied to the prize lists: pairs 6 and 7 belong to the positions that `disegna`
    // gives a glow, while 0, 2 and 4 share one near-black.
    static const std::array<std::pair<QColor, QColor>, 8> megaCoppie{{
        {rgb(0.26, 0.27, 0.31), rgb(0.03, 0.03, 0.05)},
        {rgb(1.0, 0.82, 0.25), rgb(0.7, 0.38, 0.02)},
        {rgb(0.26, 0.27, 0.31), rgb(0.03, 0.03, 0.05)},
        {rgb(1.0, 0.58, 0.18), rgb(0.66, 0.18, 0.02)},
        {rgb(0.26, 0.27, 0.31), rgb(0.03, 0.03, 0.05)},
        {rgb(1.0, 0.82, 0.25), rgb(0.7, 0.38, 0.02)},
        {rgb(0.2, 0.92, 0.55), rgb(0.01, 0.36, 0.18)},
        {rgb(1.0, 0.3, 0.25), rgb(0.52, 0.02, 0.05)},
    }};
    return mega ? megaCoppie : coppie;
}

QImage disegna(double d, bool mega) {
    const int lato = int(std::lround(3 * d));
    QImage img(lato, lato, QImage::Format_RGBA8888_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // From here on all lengths are points: d = 430 gives 1290 pixels a side, and a pen of 2 is 6
    // pixels wide.
    p.scale(3, 3);
    const QPointF c(d / 2, d / 2);
    const double r = d / 2, a = 360.0 / spicchi;
    const auto& tinte = colori(mega);

    // 1. Segments and their sheen.
    for (int i = 0; i < spicchi; ++i) {
        // Segment 0 starts at twelve o'clock and runs clockwise to −67.5, since a is 22.5 degrees.
        const double t0 = i * a - 90, t1 = (i + 1) * a - 90;
        const auto& [chiaro, scuro] = tinte[size_t(i % 8)];
        QRadialGradient g(c, r);
        g.setColorAt(0.12, scuro);
        g.setColorAt(0.12 + 0.88 / 2, chiaro);
        QColor velato = chiaro;
        velato.setAlphaF(0.92f);
        g.setColorAt(1, velato);
        p.fillPath(spicchio(c, r, t0, t1), g);
        // The axis is fixed to the picture, from the centre straight up, and does not turn with
        // the segment. Below the centre the gradient stays at its transparent first stop, so the
        // sheen shows only on the upper half.
        QLinearGradient lucido(c, QPointF(d / 2, 0));
        lucido.setColorAt(0, QColor(255, 255, 255, 0));
        lucido.setColorAt(1, rgb(1, 1, 1, 0.16));
        p.fillPath(spicchio(c, 0.97 * r, t0, t0 + 0.45 * a), lucido);
    }
    // 2. Edges, and a glow with sparkles on the two richest prizes.
    for (int i = 0; i < spicchi; ++i) {
        // This needs a second pass: a glow is wider than its segment, and the fill of the next
        // segment would cut it off.
        const double t0 = i * a - 90, t1 = (i + 1) * a - 90;
        const QColor scuro = tinte[size_t(i % 8)].second;
        QPainterPath bordo;
        const double re = 0.965 * r, ri = 0.3 * r;
        // Moving to the arc's start first avoids a stray line from the picture's corner.
        bordo.arcMoveTo(QRectF(c.x() - re, c.y() - re, 2 * re, 2 * re), -(t0 + 1.2));
        bordo.arcTo(QRectF(c.x() - re, c.y() - re, 2 * re, 2 * re), -(t0 + 1.2), -((t1 - 1.2) - (t0 + 1.2)));
        // The inner arc runs backwards, so arcTo joins both radial sides. The inset is 4 degrees
        // here and 1.2 outside to keep the margin nearly even: at r = 215 that is about 4.5 and
        // 4.3 points.
        bordo.arcTo(QRectF(c.x() - ri, c.y() - ri, 2 * ri, 2 * ri), -(t1 - 4), (t1 - 4) - (t0 + 4));
        bordo.closeSubpath();
        p.strokePath(bordo, QPen(rgb(1, 1, 1, 0.3), 2.2));
        QColor ombra = scuro;
        ombra.setAlphaF(0.55f);
        p.strokePath(bordo.translated(0, 1.6), QPen(ombra, 1.4));
        // The choice goes by position, segments 6, 7, 14 and 15, not by the prize's value:
        // reordering a prize list does not move the glow.
        if (i % 8 >= 6) {
            // Unlike t0 and t1, m is in radians, and so are the `da` offsets below. The largest,
            // 0.1, is about 5.7 degrees, within the half segment of 11.25.
            const double m = (t0 + t1) / 2 * gradi;
            const QPointF q = c + 0.72 * r * QPointF(std::cos(m), std::sin(m));
            QRadialGradient alone(q, 0.24 * r);
            alone.setColorAt(0, rgb(1, 0.95, 0.6, 0.75));
            alone.setColorAt(1, QColor(255, 255, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(alone);
            p.drawEllipse(q, 0.24 * r, 0.24 * r);
            const struct { double da, dist, dim; } stelle[] = {{-0.07, 0.88, 0.03}, {0.08, 0.58, 0.022}, {0.1, 0.8, 0.018}};
            for (const auto& s : stelle)
                p.fillPath(stellina(c + s.dist * r * QPointF(std::cos(m + s.da), std::sin(m + s.da)), s.dim * r * 2),
                           rgb(1, 1, 1, 0.95));
        }
    }
    // 3. Spokes.
    for (int i = 0; i < spicchi; ++i) {
        const QPointF fine = sulCerchio(c, r, i * a - 90);
        // The dark line is 5 wide and the light one over it 2.4, which leaves a 1.3 point border
        // on each side.
        p.setPen(QPen(rgb(0.45, 0.28, 0.02), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, fine);
        p.setPen(QPen(rgb(1, 0.9, 0.55), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, fine);
    }
    // 4. Hub ticks and 5. the hub ring.
    for (int k = 0; k < 48; ++k) {
        // 48 steps of 7.5 degrees close the circle, and every third tick falls on a spoke.
        const double phi = 7.5 * k;
        const QPointF da = sulCerchio(c, 0.275 * r, phi), a2 = sulCerchio(c, 0.31 * r, phi);
        p.setPen(QPen(rgb(0.42, 0.25, 0.02), 4));
        p.drawLine(da, a2);
        p.setPen(QPen(rgb(1, 0.88, 0.5), 2));
        p.drawLine(da, a2);
    }
    p.setPen(QPen(rgb(1, 0.9, 0.55), 2));
    // Clears the brush left on the painter by the last glow.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 0.31 * r, 0.31 * r);
    // 6. Shading towards the rim.
    QRadialGradient ombra(c, r);
    ombra.setColorAt(0, QColor(0, 0, 0, 0));
    ombra.setColorAt(0.5, QColor(0, 0, 0, 0));
    ombra.setColorAt(1, rgb(0, 0, 0, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(ombra);
    // Painted before the labels, so the prizes are not darkened with the rim.
    p.drawEllipse(c, r, r);

    // The labels, each moved 0.315 d towards the rim and turned to its segment.
    const auto& premi = mega ? Profilo::spicchiMega() : Profilo::spicchiRuota();
    for (int i = 0; i < spicchi; ++i) {
        // Without the save and restore the rotations would add up from one label to the next.
        p.save();
        p.translate(c);
        // The half step aims at the middle of the segment: label 0 leans 11.25 degrees clockwise.
        // The shift that follows runs along the turned axis, so the bottom of each label faces the
        // hub.
        p.rotate((i + 0.5) * a);
        p.translate(0, -0.315 * d);
        // Both prize lists must hold at least eight entries.
        etichetta(p, premi[size_t(i % 8)], d);
        p.restore();
    }
    p.end();
    // Set after painting, because a painter opened on a picture with ratio 3 would already scale
    // by 3, on top of the explicit scale.
    img.setDevicePixelRatio(3);
    return img;
}

QImage immagine(double d, bool mega) {
    // This cache is needed besides the one in ImmaginiPronte: the ratio set below changes only
    // this copy, as QImage detaches on write, and the shared picture keeps its own. A prepared
    // picture 1290 pixels wide gets 1290 / 430 = 3.
    static QHash<bool, QImage> cache;
    if (auto it = cache.constFind(mega); it != cache.constEnd()) return it.value();
    QImage img = ImmaginiPronte::prendi(mega ? QStringLiteral("ruota-mega") : QStringLiteral("ruota"),
                                        [&] { return disegna(d, mega); });
    // A picture from the bundle comes without its scale: it spans d points all the same.
    if (!img.isNull() && d > 0) img.setDevicePixelRatio(img.width() / d);
    // A null picture is remembered too, so a failure is not tried again.
    cache.insert(mega, img);
    return img;
}

}  // namespace FacciaRuota
