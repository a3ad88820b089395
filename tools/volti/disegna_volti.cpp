// disegna_volti DIR: draws every face portrait as DIR/<id>.png, 256 × 256, a flat-shaded
// sticker on its own coloured disc; everything outside the disc is transparent.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QLinearGradient>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>

namespace {

using P = QPainterPath;
// Side of the square canvas in pixels, and the axis of specchio(), which sends x to L - x. The
// faces place their features with plain numbers meant for a 256 canvas, such as an ear at (66,
// 70), so a new L alone would move the mirror line and the image edge but rescale nothing.
constexpr double L = 256.0;
// Half of L, used both as the x and y of the centre and as the radius of the background disc. It
// has to stay L / 2, or the halves made by specchio() no longer meet on the line x = C.
constexpr double C = 128.0;

// ---- shapes ---------------------------------------------------------------------------

P ell(double x, double y, double rx, double ry) {
    P p;
    // Centre and radii, not corner and size: ell(128, 142, 88, 78) covers x 40 to 216 and y 64 to
    // 220.
    p.addEllipse(QPointF(x, y), rx, ry);
    return p;
}

// Takes the top left corner and the size, unlike ell(), which takes the centre. With r at half the
// shorter side the ends become half circles, as in rett(30, 222, 196, 60, 30).
P rett(double x, double y, double w, double h, double r) {
    P p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

P poli(std::initializer_list<QPointF> punti) {
    P p;
    p.addPolygon(QPolygonF(QList<QPointF>(punti)));
    // addPolygon() leaves the outline open. Filling would close it anyway, but a stroked rim would
    // lack its last side.
    p.closeSubpath();
    return p;
}

// Turns a shape about the point c, in degrees, clockwise on screen for positive values because y
// grows downwards: with 90 a point 10 to the right of c lands 10 below it.
P ruota(const P& f, double gradi, QPointF c) {
    QTransform t;
    // QTransform applies the last call to the points first: they move so that c is the origin,
    // turn, and move back. In the opposite order the shape would swing about some other point and
    // land elsewhere.
    t.translate(c.x(), c.y());
    t.rotate(gradi);
    t.translate(-c.x(), -c.y());
    return t.map(f);
}

// Reflects left and right about the middle of the canvas: x becomes 256 - x, so a centre at (66,
// 70) goes to (190, 70). A tilt is reversed as well, which is what a matching right ear or eye
// needs.
P specchio(const P& f) { return QTransform(-1, 0, 0, 1, L, 0).map(f); }
// The shape and its mirror image as one path. Mirroring happens before painting, so forma() still
// lights both halves from above left. forma() also measures the pair as a whole: two ears of
// radius 30 at x 66 and 190 span 184, giving a shade offset of 14.7 where a single ear would get
// 4.8.
P coppia(const P& f) { return f.united(specchio(f)); }

// A tapered stripe: wide at a, sharp at b, bowed to one side.
P striscia(QPointF a, QPointF b, double largo, double curva = 0.15) {
    // Builds the stripe from its axis: d runs from a to b, n is its length and o the unit normal.
    // The points a and b must differ, since n is a divisor. For a stripe going straight down o
    // points left; for one going right it points down, and a positive curva bows the stripe that
    // way.
    const QPointF d = b - a;
    const double n = std::hypot(d.x(), d.y());
    const QPointF o(-d.y() / n, d.x() / n);
    const QPointF m = (a + b) / 2 + o * (n * curva);
    P p;
    // Both edges start half of largo away from a and end exactly in b, which makes the point. For
    // a = (128, 56), b = (128, 104), largo 20 and curva 0 the wide end runs from x 118 to 138, and
    // the control points sit at x 123 and 133 at half height.
    p.moveTo(a + o * largo / 2);
    p.quadTo(m + o * largo / 4, b);
    p.quadTo(m - o * largo / 4, a - o * largo / 2);
    p.closeSubpath();
    return p;
}

// ---- paint ----------------------------------------------------------------------------

// A shape in its base tone, a darker crescent below right, a lighter one above left and a
// darker rim.
void forma(QPainter& p, const P& f, QColor c, double ombra = 0.08, double rim = 3.5) {
    const QRectF b = f.boundingRect();
    // The offset that sets the width of both crescents, taken from the longer side of the bounding
    // box and at least 4 so that small shapes still show some relief. A head of 176 by 156 with
    // ombra 0.08 gives d = 14.08.
    const double d = std::max(4.0, std::max(b.width(), b.height()) * ombra);
    p.setPen(Qt::NoPen);
    p.fillPath(f, c);
    // Taking away a copy moved up and left leaves just the band along the lower right edge. With d
    // = 14.08 the copy moves by (-14.08, -15.49).
    p.fillPath(f.subtracted(f.translated(-d, -d * 1.1)), c.darker(128));
    QColor luce = c.lighter(128);
    luce.setAlpha(170);
    // The same trick with a copy moved down and right leaves the upper left band. It moves about
    // half as far, so the light is narrower than the shade, and its alpha lets the base tone
    // through.
    p.fillPath(f.subtracted(f.translated(d * 0.45, d * 0.55)), luce);
    // The rim comes last because it hides the outer edges of the crescents. It is centred on the
    // outline, so half of its width lies outside the shape; a rim of 0 leaves it out, which suits
    // patches lying inside a larger shape.
    if (rim > 0) p.strokePath(f, QPen(c.darker(175), rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void piatta(QPainter& p, const P& f, QColor c) {
    // forma() and piatta() leave the painter without a pen. Code that then draws with
    // drawEllipse() or drawArc() has to set its own pen after calling them, not before.
    p.setPen(Qt::NoPen);
    p.fillPath(f, c);
}

void tratto(QPainter& p, const P& f, QColor c, double w) {
    // The pen is passed to strokePath() and the path is not filled, so open lines such as mouths
    // and brows can be collected in one path. The line is centred on the path, w / 2 to each side,
    // with round ends reaching a little beyond the end points.
    p.strokePath(f, QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void lucido(QPainter& p, double x, double y, double rx, double ry, int alfa = 200, double gradi = -30) {
    // The ellipse turns about its own centre, so x and y stay the centre whatever the angle. The
    // default of -30 lifts its right end.
    piatta(p, ruota(ell(x, y, rx, ry), gradi, {x, y}), QColor(255, 255, 255, alfa));
}

// A shiny dark eye.
void puntino(QPainter& p, double x, double y, double rx, double ry, QColor c = QColor(0x22, 0x1a, 0x17)) {
    piatta(p, ell(x, y, rx, ry), c);
    // The glint sits up and to the left in proportion to the eye: for a 9 by 11 eye at (96, 128)
    // it is centred near (93.3, 124.2). The faces pass the two eye centres separately instead of
    // mirroring one eye, so both glints fall on the same side.
    piatta(p, ell(x - rx * 0.3, y - ry * 0.35, rx * 0.38, ry * 0.34), QColor(255, 255, 255, 235));
}

// An eye with white, coloured iris and pupil.
void occhio(QPainter& p, const P& bianco, QPointF c, double r, QColor iride, bool fessura = false) {
    // The eye is built in layers: white, iris, shade, pupil, glint, outline. `bianco` is the lid
    // opening and `c` the iris centre; they are independent, so a caller who mirrors the opening
    // must mirror the centre by hand too.
    forma(p, bianco, QColor(0xfb, 0xfb, 0xf7), 0.05, 2.5);
    p.save();
    // The clip lets the lids cut an iris larger than the opening. The one in pantera() has radius
    // 11 at y 128, so it spans 117 to 139, while its lids leave about 119.5 to 137.5 at the
    // middle. The clip replaces an earlier one instead of narrowing it, and the restore() below
    // brings the earlier one back.
    p.setClipPath(bianco);
    piatta(p, ell(c.x(), c.y(), r, r), iride);
    // A darker crescent on the bottom of the iris: a low ellipse reaching 1.05 r below the centre,
    // less a circle that covers down to 0.8 r.
    piatta(p, ell(c.x(), c.y() + r * 0.35, r, r * 0.7).subtracted(ell(c.x(), c.y() - r * 0.2, r, r)), iride.darker(130));
    // The slit is a tall narrow ellipse, 2.24 by 7.2 for r = 8, and nearly fills the iris in
    // height; the round pupil takes about half of its radius.
    if (fessura) piatta(p, ell(c.x(), c.y(), r * 0.28, r * 0.9), QColor(0x15, 0x10, 0x10));
    else piatta(p, ell(c.x(), c.y(), r * 0.52, r * 0.52), QColor(0x15, 0x10, 0x10));
    p.restore();
    // Drawn after the clip is gone, and offset up and left in both eyes like the glint of
    // puntino().
    piatta(p, ell(c.x() - r * 0.35, c.y() - r * 0.4, r * 0.26, r * 0.24), QColor(255, 255, 255, 240));
    // The outline is drawn a second time because the iris, shade and pupil may have covered the
    // inner half of the rim that forma() drew.
    tratto(p, bianco, QColor(0x2a, 0x20, 0x1c), 2.5);
}

// The coloured disc behind a face, lighter above left, with a soft dark edge.
void sfondo(QPainter& p, QColor c) {
    // The gradient centre is (96, 83.2) and its radius 185.6. The farthest point of the disc lies
    // about 183 away, so the darkest tone is just about reached at the lower right. The disc
    // covers the entire drawing area of a face, so this has to be the first call of a face
    // function.
    QRadialGradient g(QPointF(C * 0.75, C * 0.65), C * 1.45);
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(0.6, c);
    g.setColorAt(1, c.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(C, C), C, C);
}

// A glow behind the rarer faces.
void alone(QPainter& p, QPointF c, double r, QColor col) {
    QRadialGradient g(c, r);
    QColor a = col;
    // The alpha is set here for the three stops, so the one in `col` is ignored. It falls to 0
    // exactly at r, the radius of the ellipse drawn below, so the glow ends without an edge. What
    // is painted later covers it, so the call goes before the shape it should surround.
    a.setAlpha(200);
    g.setColorAt(0, a);
    a.setAlpha(90);
    g.setColorAt(0.55, a);
    a.setAlpha(0);
    g.setColorAt(1, a);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void stelle(QPainter& p, std::initializer_list<QPointF> punti, double r = 2.2) {
    for (const QPointF& s : punti) piatta(p, ell(s.x(), s.y(), r, r), QColor(255, 255, 255, 210));
}

// ---- faces ----------------------------------------------------------------------------

const QColor NERO(0x24, 0x1c, 0x1a);

void palla8(QPainter& p) {
    sfondo(p, QColor(0x2e, 0x8b, 0x57));
    const P palla = ell(C, C + 2, 98, 98);
    // The shadow goes under the ball and is shifted down and right. It reaches x 230 and y 236
    // against 226 and 228 for the ball, so just a thin crescent of it shows.
    piatta(p, ell(C + 6, C + 12, 96, 96), QColor(0, 0, 0, 70));
    QRadialGradient g(QPointF(C - 35, C - 40), 150);
    g.setColorAt(0, QColor(0x5a, 0x5a, 0x66));
    g.setColorAt(0.35, QColor(0x22, 0x22, 0x28));
    g.setColorAt(1, QColor(0x06, 0x06, 0x08));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawPath(palla);
    // The white spot and its figure, turned a little towards the light.
    const QPointF m(C - 12, C - 10);
    // Rim 0, because a dark outline would make the spot look like a separate object on the ball.
    forma(p, ell(m.x(), m.y(), 46, 44), QColor(0xfa, 0xf7, 0xee), 0.05, 0);
    const QPen penna(QColor(0x14, 0x14, 0x18), 10, Qt::SolidLine, Qt::RoundCap);
    // Set after forma(), which leaves the painter with no pen. The brush is cleared as well,
    // otherwise the loops of the figure would be filled with the ball's gradient.
    p.setPen(penna);
    p.setBrush(Qt::NoBrush);
    // The figure is two stroked ellipses. The line of the upper one ends 3 above m and that of the
    // lower one starts 1 below it; a gap of 4 under a pen 10 wide makes them merge into one waist.
    p.drawEllipse(QPointF(m.x(), m.y() - 14), 12, 11);
    p.drawEllipse(QPointF(m.x(), m.y() + 14), 15, 13);
    lucido(p, C - 50, C - 56, 24, 12, 150, -40);
    lucido(p, C + 58, C + 54, 8, 4, 60, -40);
}

void orso(QPainter& p) {
    sfondo(p, QColor(0x6c, 0xb8, 0xe0));
    const QColor bruno(0x9a, 0x62, 0x36), chiaro(0xe6, 0xbf, 0x8c);
    const P orecchio = ell(66, 70, 30, 30);
    // Ears first, head afterwards: the head covers the inner part of the ears, so they seem to
    // grow from behind it. The order of the calls is the only depth there is in these drawings.
    forma(p, coppia(orecchio), bruno);
    piatta(p, coppia(ell(66, 70, 16, 16)), chiaro.darker(110));
    forma(p, ell(C, 142, 88, 78), bruno);
    forma(p, ell(C, 172, 40, 32), chiaro, 0.06, 2.5);
    puntino(p, 96, 128, 9, 11);
    puntino(p, 160, 128, 9, 11);
    P naso;
    naso.moveTo(112, 152);
    naso.cubicTo(112, 142, 144, 142, 144, 152);
    naso.cubicTo(144, 162, 132, 168, 128, 168);
    naso.cubicTo(124, 168, 112, 162, 112, 152);
    forma(p, naso, NERO, 0.1, 0);
    lucido(p, 122, 150, 6, 3, 200, -10);
    // Two separate strokes in one path, thanks to the second moveTo(): the stem under the nose and
    // the smile. A quadTo() curve goes only halfway to its control point, so with ends at 182 and
    // the control at 194 the smile is lowest at 188.
    P bocca;
    bocca.moveTo(C, 168);
    bocca.lineTo(C, 180);
    bocca.moveTo(112, 182);
    bocca.quadTo(C, 194, 144, 182);
    tratto(p, bocca, NERO, 4);
    // The cheeks are translucent, so they tint the fur and its shading instead of hiding them.
    piatta(p, coppia(ell(76, 160, 13, 8)), QColor(0xff, 0x80, 0x80, 90));
}

void coniglio(QPainter& p) {
    sfondo(p, QColor(0x7f, 0xcf, 0xb8));
    const QColor pelo(0xf3, 0xef, 0xea), rosa(0xf4, 0x9a, 0xb0);
    // The ear turns about a point near its root, (98, 110), not about its middle, so the tip
    // swings outwards while the base stays under the head.
    const P orecchio = ruota(ell(98, 66, 20, 54), -12, {98, 110});
    forma(p, coppia(orecchio), pelo);
    // The same angle and pivot as the outer ear; if one of the two calls changes alone, the pink
    // slides out of the middle of the ear.
    piatta(p, coppia(ruota(ell(98, 70, 10, 40), -12, {98, 110})), rosa);
    forma(p, ell(C, 156, 76, 66), pelo);
    // The two cheeks are joined before painting. Painted one after the other, the second would lay
    // its rim and shade across the first.
    forma(p, ell(114, 184, 20, 16).united(ell(142, 184, 20, 16)), QColor(0xff, 0xff, 0xff), 0.06, 2);
    piatta(p, rett(119, 194, 18, 22, 5), QColor(0xff, 0xff, 0xff));
    tratto(p, rett(119, 194, 18, 22, 5), QColor(0xb8, 0xb0, 0xa8), 2.5);
    P linea;
    // One line down the middle splits the single white rectangle into two teeth.
    linea.moveTo(C, 196);
    linea.lineTo(C, 214);
    tratto(p, linea, QColor(0xb8, 0xb0, 0xa8), 2);
    P naso;
    naso.moveTo(118, 166);
    naso.quadTo(C, 160, 138, 166);
    naso.quadTo(C, 184, 118, 166);
    forma(p, naso, rosa.darker(105), 0.1, 0);
    puntino(p, 100, 146, 9, 11);
    puntino(p, 156, 146, 9, 11);
    piatta(p, coppia(ell(82, 176, 12, 8)), QColor(0xff, 0x7f, 0x9c, 110));
}

void panda(QPainter& p) {
    sfondo(p, QColor(0x8b, 0xc3, 0x4a));
    const QColor nero(0x2b, 0x2a, 0x2e), bianco(0xf7, 0xf6, 0xf2);
    forma(p, coppia(ell(68, 70, 28, 28)), nero);
    forma(p, ell(C, 140, 88, 78), bianco);
    // Tilted clockwise, the left patch leans its top towards the nose, and coppia() gives the
    // right one the opposite tilt.
    const P macchia = ruota(ell(94, 132, 21, 29), 38, {94, 132});
    forma(p, coppia(macchia), nero, 0.06, 0);
    // Here puntino() gets a pale colour and serves as the light part of the eye on the dark patch.
    // The pupils are laid on top by the coppia() below, and the visible glints have to be added
    // after them.
    puntino(p, 97, 130, 8, 9, QColor(0xf7, 0xf6, 0xf2));
    puntino(p, 159, 130, 8, 9, QColor(0xf7, 0xf6, 0xf2));
    piatta(p, coppia(ell(98, 131, 4.5, 5)), nero);
    lucido(p, 96, 128, 2, 2, 255);
    lucido(p, 158, 128, 2, 2, 255);
    P naso;
    naso.moveTo(114, 160);
    naso.cubicTo(114, 150, 142, 150, 142, 160);
    naso.cubicTo(142, 168, 132, 172, C, 172);
    naso.cubicTo(124, 172, 114, 168, 114, 160);
    forma(p, naso, nero, 0.1, 0);
    lucido(p, 123, 157, 5, 2.5);
    P bocca;
    bocca.moveTo(C, 172);
    bocca.lineTo(C, 180);
    bocca.moveTo(114, 180);
    // Two shallow curves meeting at the foot of the stem, (128, 180), instead of one smile.
    bocca.quadTo(121, 188, C, 180);
    bocca.quadTo(135, 188, 142, 180);
    tratto(p, bocca, nero, 3.5);
    piatta(p, coppia(ell(72, 166, 12, 7)), QColor(0xff, 0x8a, 0x9a, 100));
}

void scimmia(QPainter& p) {
    sfondo(p, QColor(0xff, 0xc8, 0x3d));
    const QColor bruno(0x7a, 0x4a, 0x2b), viso(0xf0, 0xc8, 0x9c);
    forma(p, coppia(ell(46, 134, 26, 28)), bruno);
    piatta(p, coppia(ell(46, 134, 14, 16)), viso.darker(110));
    forma(p, ell(C, 128, 80, 82), bruno);
    P ciuffo;
    ciuffo.moveTo(110, 52);
    ciuffo.quadTo(118, 28, 136, 34);
    ciuffo.quadTo(124, 40, 130, 50);
    ciuffo.quadTo(142, 34, 154, 44);
    ciuffo.quadTo(140, 46, 146, 56);
    ciuffo.closeSubpath();
    forma(p, ciuffo, bruno, 0.08, 2.5);
    // Two eye areas and a muzzle merged into a single outline, so that the rim and the shade
    // follow the outer contour and no seams cross the face.
    const P faccia = ell(106, 122, 30, 32).united(ell(150, 122, 30, 32)).united(ell(C, 164, 48, 38));
    forma(p, faccia, viso, 0.06);
    puntino(p, 106, 124, 9, 11);
    puntino(p, 150, 124, 9, 11);
    P ciglia;
    ciglia.moveTo(92, 106);
    ciglia.quadTo(106, 98, 118, 106);
    ciglia.moveTo(138, 106);
    ciglia.quadTo(150, 98, 164, 106);
    tratto(p, ciglia, bruno.darker(130), 4);
    piatta(p, coppia(ell(121, 152, 3.5, 5)), bruno.darker(160));
    P bocca;
    bocca.moveTo(106, 172);
    bocca.quadTo(C, 194, 150, 172);
    tratto(p, bocca, bruno.darker(160), 4.5);
}

void gufo(QPainter& p) {
    sfondo(p, QColor(0x5b, 0x47, 0x8e));
    stelle(p, {{50, 60}, {205, 70}, {214, 170}, {40, 180}});
    const QColor bruno(0x8d, 0x63, 0x42), piume(0xd9, 0xbc, 0x94);
    P corpo = ell(C, 148, 86, 86);
    // The ear tufts join the body before it is painted and before it becomes the clip of the
    // feathers. The right triangle is written out as the mirror of the left: 52, 60, 104 become
    // 204, 196, 152.
    corpo = corpo.united(poli({{52, 112}, {60, 38}, {104, 76}})).united(poli({{204, 112}, {196, 38}, {152, 76}}));
    forma(p, corpo, bruno);
    // Breast feathers.
    p.save();
    // The pale belly reaches y 258 while the body ends at 234, so it is cut along the body's
    // outline.
    p.setClipPath(corpo);
    piatta(p, ell(C, 214, 60, 44), piume.darker(105));
    for (int r = 0; r < 2; ++r)
        for (int i = -2; i <= 2; ++i) {
            P v;
            // The second row is shifted by half of the spacing of 20, like roof tiles: the marks
            // of the first row are centred at x 88 to 168 on y 196, those of the second at 98 to
            // 178 on y 212.
            const double x = C + i * 20 + (r ? 10 : 0), y = 196 + r * 16;
            v.moveTo(x - 8, y);
            v.quadTo(x, y + 9, x + 8, y);
            tratto(p, v, bruno, 3);
        }
    p.restore();
    forma(p, coppia(ell(96, 122, 36, 36)), piume, 0.05);
    const QColor giallo(0xff, 0xc1, 0x2e);
    // The eyes are painted one at a time, not through coppia(), so that forma() sizes the shade
    // for one eye of 50 (the minimum of 4) and not for a pair spanning 114.
    for (double x : {96.0, 160.0}) {
        forma(p, ell(x, 122, 25, 25), giallo, 0.06, 2.5);
        puntino(p, x, 122, 13, 13, NERO);
    }
    P ciglio;
    ciglio.moveTo(62, 88);
    ciglio.quadTo(100, 92, 124, 112);
    ciglio.lineTo(132, 112);
    ciglio.quadTo(156, 92, 194, 88);
    tratto(p, ciglio, bruno.darker(150), 5);
    P becco;
    becco.moveTo(116, 140);
    becco.quadTo(C, 134, 140, 140);
    becco.quadTo(136, 164, C, 176);
    becco.quadTo(120, 164, 116, 140);
    forma(p, becco, QColor(0xf5, 0x8a, 0x1f), 0.1, 2.5);
}

// A closed head outline, symmetric about x = C: from the top (C, 78) to the right cheek, the chin,
// the left cheek and back. `larga` is half the width and `mento` the y of the chin, so
// testaCanide(94, 212) has its cheeks at x 34 and 222. The cheeks stay at y 150 whatever the
// arguments. The left curves repeat the right ones with opposite signs, so a change to one side
// needs the same change on the other.
P testaCanide(double larga, double mento) {
    P t;
    t.moveTo(C, 78);
    t.cubicTo(C + 50, 78, C + larga - 6, 104, C + larga, 150);
    t.cubicTo(C + larga - 24, 170, C + 34, mento - 10, C, mento);
    t.cubicTo(C - 34, mento - 10, C - larga + 24, 170, C - larga, 150);
    t.cubicTo(C - larga + 6, 104, C - 50, 78, C, 78);
    t.closeSubpath();
    return t;
}

void volpe(QPainter& p) {
    sfondo(p, QColor(0x3c, 0xae, 0xa3));
    const QColor arancio(0xf2, 0x7a, 0x1a), scuro(0x4a, 0x2c, 0x1a);
    P orecchio;
    orecchio.moveTo(60, 124);
    orecchio.quadTo(50, 72, 64, 32);
    orecchio.quadTo(100, 46, 118, 88);
    orecchio.closeSubpath();
    forma(p, coppia(orecchio), arancio);
    P dentro;
    dentro.moveTo(70, 108);
    dentro.quadTo(64, 76, 68, 48);
    dentro.quadTo(92, 62, 104, 90);
    dentro.closeSubpath();
    piatta(p, coppia(dentro), scuro);
    const P testa = testaCanide(94, 212);
    forma(p, testa, arancio);
    // The white areas are cut to the head as a path, not by a painter clip. forma() works out its
    // crescents from the path it receives, so the shading follows the jaw as well.
    const P guance = testa.intersected(ell(84, 190, 60, 46).united(ell(172, 190, 60, 46)));
    forma(p, guance, QColor(0xfb, 0xf6, 0xee), 0.05, 0);
    P occ;
    occ.moveTo(84, 136);
    occ.quadTo(100, 120, 116, 134);
    occ.quadTo(100, 146, 84, 136);
    piatta(p, coppia(occ), NERO);
    lucido(p, 104, 132, 3.5, 3.5, 240);
    lucido(p, 152, 132, 3.5, 3.5, 240);
    forma(p, ell(C, 200, 14, 10), NERO, 0.1, 0);
    lucido(p, 123, 197, 5, 2.5);
}

void lupo(QPainter& p) {
    sfondo(p, QColor(0x2e, 0x3b, 0x8c));
    alone(p, {C, 40}, 34, QColor(0xff, 0xf3, 0xc4));
    piatta(p, ell(C, 40, 20, 20), QColor(0xff, 0xf3, 0xc4));
    // A second disc in a lightened background blue, shifted right and up, hides most of the moon
    // and leaves a crescent at the lower left.
    piatta(p, ell(C + 10, 34, 18, 18), QColor(0x2e, 0x3b, 0x8c).lighter(112));
    stelle(p, {{40, 70}, {60, 206}, {224, 196}, {200, 24}});
    const QColor grigio(0x8c, 0x97, 0xa4), chiaro(0xde, 0xe3, 0xe8);
    P orecchio;
    orecchio.moveTo(58, 120);
    orecchio.lineTo(64, 30);
    orecchio.quadTo(100, 54, 114, 86);
    orecchio.closeSubpath();
    forma(p, coppia(orecchio), grigio);
    piatta(p, coppia(poli({{70, 104}, {72, 52}, {100, 88}})), QColor(0x55, 0x5d, 0x68));
    // Not const: the fur is merged into the outline before forma(), so head and ruff get one
    // continuous rim. The pale muzzle further down is then cut to this enlarged outline.
    P testa = testaCanide(98, 214);
    // A ruff of fur on the cheeks.
    testa = testa.united(poli({{30, 150}, {44, 120}, {50, 178}})).united(poli({{226, 150}, {212, 120}, {206, 178}}));
    forma(p, testa, grigio);
    forma(p, ell(C, 182, 36, 38).intersected(testa), chiaro, 0.05, 0);
    piatta(p, coppia(poli({{C - 4, 84}, {C - 14, 120}, {C - 2, 132}})), QColor(0x6a, 0x74, 0x80));
    P occ;
    occ.moveTo(82, 134);
    occ.quadTo(100, 118, 118, 130);
    occ.quadTo(100, 146, 82, 134);
    // The right eye needs two mirrored arguments: specchio() for the opening, and a centre worked
    // out by hand, 256 - 102 = 154. Drawing the eyes in two calls keeps both glints at the upper
    // left.
    occhio(p, occ, {102, 132}, 8, QColor(0xf4, 0xc4, 0x20), true);
    occhio(p, specchio(occ), {154, 132}, 8, QColor(0xf4, 0xc4, 0x20), true);
    // The inner ends of the brows are lower than the outer ones, 124 against 118, which gives the
    // frown. The right brow is the left one with x replaced by 256 - x.
    P ciglio;
    ciglio.moveTo(80, 118);
    ciglio.lineTo(120, 124);
    ciglio.moveTo(176, 118);
    ciglio.lineTo(136, 124);
    tratto(p, ciglio, QColor(0x3e, 0x44, 0x4c), 6);
    P naso;
    naso.moveTo(112, 170);
    naso.quadTo(C, 160, 144, 170);
    naso.quadTo(140, 184, C, 186);
    naso.quadTo(116, 184, 112, 170);
    forma(p, naso, NERO, 0.1, 0);
    lucido(p, 122, 168, 5, 2.5);
    P bocca;
    bocca.moveTo(C, 186);
    bocca.lineTo(C, 198);
    bocca.moveTo(112, 200);
    bocca.quadTo(C, 208, 144, 200);
    tratto(p, bocca, QColor(0x3e, 0x44, 0x4c), 3.5);
}

void tigre(QPainter& p) {
    sfondo(p, QColor(0x3f, 0x9a, 0x48));
    const QColor arancio(0xfb, 0x8c, 0x16), bianco(0xfb, 0xf6, 0xee);
    forma(p, coppia(ell(64, 74, 26, 26)), arancio);
    piatta(p, coppia(ell(64, 76, 13, 13)), bianco);
    const P testa = ell(C, 138, 92, 80);
    forma(p, testa, arancio);
    p.save();
    // The side stripes start at x 30, outside the head, whose left edge is at 36. The clip trims
    // their wide ends along the head, so they seem to wrap around it. The muzzle and eyes come
    // after restore() and lie over the stripes.
    p.setClipPath(testa);
    const QColor nero(0x22, 0x1c, 0x1a);
    piatta(p, striscia({C, 56}, {C, 104}, 20, 0), nero);
    piatta(p, coppia(striscia({104, 58}, {110, 94}, 14, 0.05)), nero);
    // y is the height of the wide end; the sharp tip lies 4 lower. The points of the left stripes
    // look inwards, and coppia() adds the right ones.
    for (double y : {118.0, 142.0, 166.0}) piatta(p, coppia(striscia({30, y}, {72, y + 4}, 16, 0.06)), nero);
    p.restore();
    forma(p, ell(106, 172, 28, 22).united(ell(150, 172, 28, 22)).united(ell(C, 190, 22, 18)), bianco, 0.05);
    occhio(p, ell(98, 132, 14, 12), {100, 132}, 9, QColor(0xe0, 0xa0, 0x10));
    occhio(p, ell(158, 132, 14, 12), {156, 132}, 9, QColor(0xe0, 0xa0, 0x10));
    P naso;
    naso.moveTo(112, 156);
    naso.lineTo(144, 156);
    naso.quadTo(C, 178, C, 172);
    naso.quadTo(C, 178, 112, 156);
    forma(p, naso, QColor(0xe8, 0x6a, 0x7a), 0.1, 2);
    P bocca;
    bocca.moveTo(C, 170);
    bocca.lineTo(C, 182);
    bocca.moveTo(112, 184);
    bocca.quadTo(C, 192, 144, 184);
    tratto(p, bocca, nero, 3.5);
    for (double y : {168.0, 178.0}) {
        P b;
        b.moveTo(86, y);
        // The end height makes the whiskers fan out: the one starting at 168 rises to 164, the one
        // starting at 178 drops to 182.
        b.lineTo(58, y - 4 + (y - 168) * 0.8);
        tratto(p, coppia(b), QColor(0x55, 0x4a, 0x40), 2);
    }
}

void aquila(QPainter& p) {
    sfondo(p, QColor(0x5a, 0xae, 0xf0));
    piatta(p, ell(60, 200, 40, 14), QColor(255, 255, 255, 120));
    piatta(p, ell(200, 64, 34, 11), QColor(255, 255, 255, 120));
    const QColor bruno(0x5d, 0x40, 0x37), bianco(0xf8, 0xf7, 0xf3);
    // The body goes far below the disc, down to y 328; ritratto() cuts off what lies outside.
    forma(p, ell(C - 6, 250, 108, 78), bruno);
    P piume = ell(112, 118, 64, 66);
    // The zigzag along the bottom gives ragged neck feathers. It is merged with the round head
    // before painting, so that no rim separates the two.
    piume = piume.united(poli({{52, 140}, {60, 200}, {84, 182}, {96, 210}, {116, 188}, {134, 214}, {150, 186}, {168, 198}, {172, 140}}));
    forma(p, piume, bianco, 0.07);
    // This head is seen from the side and looks right, so beak, eye and brow are drawn once and
    // nothing is mirrored.
    P becco;
    becco.moveTo(150, 98);
    becco.cubicTo(196, 92, 222, 120, 216, 162);
    becco.cubicTo(212, 170, 204, 170, 202, 160);
    becco.cubicTo(198, 150, 184, 150, 168, 156);
    becco.cubicTo(158, 158, 148, 150, 146, 138);
    becco.closeSubpath();
    forma(p, becco, QColor(0xfb, 0xc0, 0x2d), 0.08);
    P taglio;
    taglio.moveTo(150, 134);
    taglio.quadTo(176, 138, 196, 148);
    tratto(p, taglio, QColor(0xb0, 0x7a, 0x10), 3);
    occhio(p, ell(130, 110, 13, 12), {133, 111}, 9, QColor(0xf2, 0xb0, 0x14));
    P ciglio;
    ciglio.moveTo(108, 98);
    ciglio.quadTo(132, 88, 156, 100);
    ciglio.lineTo(150, 92);
    ciglio.quadTo(130, 84, 108, 98);
    tratto(p, ciglio, QColor(0x6a, 0x6a, 0x70), 5);
}

void robot(QPainter& p) {
    sfondo(p, QColor(0xff, 0x8a, 0x5c));
    const QColor metallo(0xb8, 0xc6, 0xd0), scuro(0x37, 0x47, 0x4f), luce(0x40, 0xe6, 0xf6);
    forma(p, rett(96, 196, 64, 40, 8), metallo.darker(125));
    forma(p, rett(30, 222, 196, 60, 30), metallo.darker(110));
    // The antenna starts at y 62, inside the head that begins at y 58 and is painted later, so its
    // foot is hidden.
    P antenna;
    antenna.moveTo(C, 62);
    antenna.lineTo(C, 34);
    tratto(p, antenna, scuro, 6);
    alone(p, {C, 28}, 22, QColor(0xff, 0x40, 0x40));
    forma(p, ell(C, 28, 10, 10), QColor(0xf4, 0x38, 0x36), 0.1, 2.5);
    forma(p, coppia(rett(36, 104, 22, 50, 8)), metallo.darker(120));
    const P testa = rett(54, 58, 148, 142, 30);
    forma(p, testa, metallo, 0.06);
    for (double x : {98.0, 158.0}) {
        // The dark socket has radius 23 and the glow 22, so the light stays within the socket. The
        // lens goes on last, or the glow would wash over it.
        piatta(p, ell(x, 116, 23, 23), scuro);
        alone(p, {x, 116}, 22, luce);
        forma(p, ell(x, 116, 14, 14), luce, 0.08, 0);
        lucido(p, x - 5, 111, 5, 3.5, 240);
    }
    const P bocca = rett(86, 154, 84, 26, 9);
    piatta(p, bocca, scuro);
    for (int i = 1; i < 6; ++i) {
        P l;
        // The bars stand at x 100, 114, 128, 142 and 156. They divide the mouth, 84 wide from x
        // 86, into six equal cells of 14; i starts at 1 because the left edge needs no bar.
        l.moveTo(86 + i * 14, 158);
        l.lineTo(86 + i * 14, 176);
        tratto(p, l, luce, 3);
    }
    for (QPointF v : {QPointF(70, 74), QPointF(186, 74), QPointF(70, 184), QPointF(186, 184)}) {
        piatta(p, ell(v.x(), v.y(), 5, 5), metallo.darker(150));
        lucido(p, v.x() - 1.5, v.y() - 1.5, 2, 1.5, 220);
    }
}

void leone(QPainter& p) {
    sfondo(p, QColor(0x39, 0x49, 0xab));
    const QColor criniera(0xb5, 0x5d, 0x1c), giallo(0xf6, 0xb9, 0x3f), crema(0xfb, 0xec, 0xcf);
    P c = ell(C, 134, 92, 92);
    // Fourteen round tufts of radius 24, centred 90 from the middle and about 25.7 degrees apart,
    // reach out to 114 and give the mane a scalloped edge. They are merged into one path so that
    // the rim runs only along the outside.
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14;
        c = c.united(ell(C + std::cos(a) * 90, 134 + std::sin(a) * 90, 24, 24));
    }
    forma(p, c, criniera);
    p.save();
    p.setClipPath(c);
    for (int i = 0; i < 14; ++i) {
        // The half step puts the strands between the tufts. A strand starts wide at distance 112
        // and narrows to a point at 74. The notches of the mane lie at about 101, so the clip
        // trims the wide ends, and the points stop short of the head painted next.
        const double a = (i + 0.5) * 2 * M_PI / 14;
        piatta(p, striscia({C + std::cos(a) * 112, 134 + std::sin(a) * 112}, {C + std::cos(a) * 74, 134 + std::sin(a) * 74}, 10, 0),
               criniera.darker(125));
    }
    p.restore();
    forma(p, coppia(ell(84, 78, 18, 18)), giallo);
    piatta(p, coppia(ell(84, 79, 9, 9)), giallo.darker(130));
    forma(p, ell(C, 140, 66, 64), giallo);
    forma(p, ell(112, 170, 22, 17).united(ell(144, 170, 22, 17)).united(ell(C, 186, 16, 12)), crema, 0.05);
    occhio(p, ell(104, 132, 11, 10), {105, 132}, 7, QColor(0x8a, 0x5a, 0x20));
    occhio(p, ell(152, 132, 11, 10), {151, 132}, 7, QColor(0x8a, 0x5a, 0x20));
    P ciglio;
    ciglio.moveTo(90, 118);
    ciglio.quadTo(104, 112, 118, 120);
    ciglio.moveTo(138, 120);
    ciglio.quadTo(152, 112, 166, 118);
    tratto(p, ciglio, criniera.darker(140), 4.5);
    P naso;
    naso.moveTo(114, 154);
    naso.quadTo(C, 148, 142, 154);
    naso.quadTo(C, 176, C, 170);
    naso.quadTo(C, 176, 114, 154);
    forma(p, naso, QColor(0x6b, 0x3a, 0x2a), 0.1, 2);
    P bocca;
    bocca.moveTo(C, 168);
    bocca.lineTo(C, 178);
    bocca.moveTo(114, 180);
    bocca.quadTo(C, 190, 142, 180);
    tratto(p, bocca, QColor(0x6b, 0x3a, 0x2a), 3.5);
}

void ninja(QPainter& p) {
    sfondo(p, QColor(0xf5, 0xb0, 0x20));
    const QColor nero(0x2a, 0x2e, 0x38), rosso(0xd8, 0x2c, 0x2c), pelle(0xf1, 0xc2, 0x8a);
    forma(p, ell(C, 262, 112, 80), nero);
    // The headband's tails, behind the hood.
    P coda;
    coda.moveTo(184, 84);
    coda.cubicTo(206, 70, 214, 50, 232, 52);
    coda.cubicTo(220, 64, 212, 84, 190, 100);
    coda.closeSubpath();
    P coda2;
    coda2.moveTo(186, 94);
    coda2.cubicTo(214, 94, 222, 84, 240, 96);
    coda2.cubicTo(222, 102, 212, 112, 186, 108);
    coda2.closeSubpath();
    forma(p, coda, rosso, 0.1, 2.5);
    forma(p, coda2, rosso, 0.1, 2.5);
    const P testa = ell(C, 136, 84, 90);
    forma(p, testa, nero, 0.06);
    p.save();
    p.setClipPath(testa);
    // The band is a straight strip from x 30 to 226, wider than the hood, which spans 44 to 212.
    // The clip makes its ends follow the curve of the hood, and without a rim it shows no cut
    // outline there.
    forma(p, rett(30, 70, 196, 26, 4), rosso, 0.08, 0);
    piatta(p, rett(30, 77, 196, 3, 1), rosso.lighter(125));
    p.restore();
    // The knot comes after restore() and after the tails, so it covers the place where they join
    // the band.
    forma(p, ell(192, 88, 12, 12), rosso, 0.1, 2.5);
    const P fessura = rett(58, 104, 140, 44, 20);
    forma(p, fessura, pelle, 0.05, 2.5);
    P occ;
    occ.moveTo(80, 126);
    occ.quadTo(98, 114, 118, 126);
    occ.quadTo(98, 138, 80, 126);
    occhio(p, occ, {100, 126}, 8, QColor(0x4a, 0x36, 0x28));
    occhio(p, specchio(occ), {156, 126}, 8, QColor(0x4a, 0x36, 0x28));
    P ciglio;
    ciglio.moveTo(76, 108);
    ciglio.lineTo(118, 116);
    ciglio.moveTo(180, 108);
    ciglio.lineTo(138, 116);
    tratto(p, ciglio, NERO, 6);
}

void astronauta(QPainter& p) {
    sfondo(p, QColor(0x1f, 0x2a, 0x78));
    stelle(p, {{40, 70}, {60, 40}, {212, 60}, {224, 120}, {36, 150}, {200, 200}}, 2);
    stelle(p, {{92, 26}, {180, 34}, {30, 110}}, 1.4);
    const QColor bianco(0xee, 0xf1, 0xf4), arancio(0xff, 0x8f, 0x2e);
    forma(p, rett(40, 204, 176, 70, 34), bianco.darker(108));
    forma(p, rett(76, 192, 104, 26, 12), QColor(0x9e, 0xa9, 0xb4));
    forma(p, coppia(rett(36, 108, 20, 42, 8)), arancio);
    forma(p, ell(C, 126, 82, 80), bianco, 0.06);
    P visiera;
    visiera.moveTo(62, 120);
    visiera.cubicTo(62, 76, 194, 76, 194, 120);
    visiera.cubicTo(194, 166, 164, 176, C, 176);
    visiera.cubicTo(92, 176, 62, 166, 62, 120);
    // The visor is filled by hand because forma() takes a single colour, not a gradient. Pen and
    // brush are set first, since the earlier calls leave the painter without a pen.
    QLinearGradient g(QPointF(C, 84), QPointF(C, 176));
    g.setColorAt(0, QColor(0x1a, 0x2c, 0x6a));
    g.setColorAt(1, QColor(0x06, 0x0a, 0x22));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(visiera);
    // Planet, ring, stars and streak are reflections, so they are clipped to the visor. The frame
    // is stroked after restore(); under the clip its outer half would be cut away, and it also
    // covers the edges of the reflections.
    p.save();
    p.setClipPath(visiera);
    // The reflection of a planet and of the light.
    forma(p, ell(160, 150, 18, 18), arancio.darker(105), 0.1, 0);
    piatta(p, ruota(ell(160, 150, 28, 5), -20, {160, 150}), QColor(0xff, 0xd0, 0x80, 160));
    stelle(p, {{100, 150}, {120, 162}, {176, 112}}, 1.6);
    P riflesso;
    riflesso.moveTo(76, 118);
    riflesso.cubicTo(78, 96, 104, 88, 128, 88);
    riflesso.cubicTo(108, 94, 90, 104, 88, 124);
    riflesso.closeSubpath();
    piatta(p, riflesso, QColor(255, 255, 255, 190));
    p.restore();
    tratto(p, visiera, QColor(0x9e, 0xa9, 0xb4), 6);
    forma(p, ell(C, 58, 9, 9), arancio, 0.1, 2);
}

void pantera(QPainter& p) {
    sfondo(p, QColor(0x8a, 0x5c, 0xd0));
    const QColor nero(0x26, 0x24, 0x2c);
    P orecchio;
    orecchio.moveTo(44, 110);
    orecchio.quadTo(40, 54, 70, 44);
    orecchio.quadTo(96, 50, 112, 72);
    orecchio.closeSubpath();
    forma(p, coppia(orecchio), nero, 0.08);
    // The inner ear is cut to the ear while both are still the left half, and mirrored afterwards,
    // so it cannot spill over the curved edge on either side.
    piatta(p, coppia(ell(72, 70, 12, 12).intersected(orecchio)), QColor(0x6a, 0x4a, 0x5a));
    forma(p, ell(C, 140, 90, 78), nero, 0.07);
    lucido(p, 86, 90, 22, 8, 50, -30);
    forma(p, ell(110, 176, 26, 20).united(ell(146, 176, 26, 20)), QColor(0x3a, 0x38, 0x42), 0.05, 0);
    P occ;
    occ.moveTo(78, 130);
    occ.quadTo(98, 110, 120, 128);
    occ.quadTo(98, 146, 78, 130);
    occhio(p, occ, {100, 128}, 11, QColor(0xc6, 0xf0, 0x20), true);
    occhio(p, specchio(occ), {156, 128}, 11, QColor(0xc6, 0xf0, 0x20), true);
    P naso;
    naso.moveTo(114, 160);
    naso.quadTo(C, 154, 142, 160);
    naso.quadTo(C, 180, C, 176);
    naso.quadTo(C, 180, 114, 160);
    forma(p, naso, QColor(0x8a, 0x4c, 0x62), 0.1, 0);
    P bocca;
    bocca.moveTo(C, 174);
    bocca.lineTo(C, 184);
    bocca.moveTo(112, 188);
    bocca.quadTo(C, 196, 144, 188);
    tratto(p, bocca, QColor(0x10, 0x10, 0x14), 3.5);
    for (double y : {172.0, 182.0}) {
        P b;
        b.moveTo(90, y);
        // The whiskers spread outwards: the upper one goes from 172 up to 164, the lower one from
        // 182 down to 186.
        b.lineTo(48, y - 8 + (y - 172) * 1.2);
        tratto(p, coppia(b), QColor(255, 255, 255, 150), 2);
    }
}

void toro(QPainter& p) {
    sfondo(p, QColor(0xf0, 0x6a, 0x3a));
    const QColor bruno(0x6d, 0x45, 0x33), muso(0xd9, 0xa0, 0x88), corno(0xf5, 0xe6, 0xc8);
    P corna;
    corna.moveTo(80, 84);
    corna.cubicTo(54, 90, 38, 72, 48, 42);
    corna.cubicTo(56, 60, 70, 62, 92, 62);
    corna.closeSubpath();
    forma(p, coppia(corna), corno, 0.08);
    // Outer and inner ear share the angle of 20 degrees but turn about their own centres, which
    // differ slightly.
    forma(p, coppia(ruota(ell(54, 118, 28, 13), 20, {54, 118})), bruno);
    piatta(p, coppia(ruota(ell(52, 119, 17, 6), 20, {52, 119})), muso.darker(115));
    P testa;
    testa.moveTo(C, 56);
    testa.cubicTo(190, 56, 196, 100, 182, 140);
    testa.cubicTo(172, 170, 160, 190, C, 190);
    testa.cubicTo(96, 190, 84, 170, 74, 140);
    testa.cubicTo(60, 100, 66, 56, C, 56);
    forma(p, testa, bruno);
    P ciuffo;
    ciuffo.moveTo(100, 62);
    ciuffo.quadTo(112, 84, C, 82);
    ciuffo.quadTo(144, 84, 156, 62);
    ciuffo.quadTo(C, 48, 100, 62);
    piatta(p, ciuffo, bruno.darker(135));
    forma(p, ell(C, 182, 54, 38), muso, 0.06);
    piatta(p, coppia(ruota(ell(110, 180, 8, 12), -20, {110, 180})), bruno.darker(150));
    // drawArc() uses the painter's own pen, so it is set here, after the last forma() and
    // piatta(). The angles count in sixteenths of a degree, anticlockwise from the right: 200 to
    // 340 is the lower part of the ring, open at the top as if it passed through the nose. The
    // thin second arc, 220 to 260, is a glint at its lower left.
    p.setPen(QPen(QColor(0xf2, 0xc0, 0x30), 6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(112, 190, 32, 32), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(0xff, 0xe8, 0x80), 2));
    p.drawArc(QRectF(112, 189, 32, 32), 220 * 16, 40 * 16);
    occhio(p, ell(102, 120, 12, 10), {103, 121}, 7, QColor(0x4a, 0x2a, 0x1a));
    occhio(p, ell(154, 120, 12, 10), {153, 121}, 7, QColor(0x4a, 0x2a, 0x1a));
    P ciglio;
    ciglio.moveTo(86, 102);
    ciglio.lineTo(116, 112);
    ciglio.moveTo(170, 102);
    ciglio.lineTo(140, 112);
    tratto(p, ciglio, QColor(0x2a, 0x1a, 0x12), 6);
}

void squalo(QPainter& p) {
    sfondo(p, QColor(0x2a, 0x9d, 0xd8));
    // These are outlines only, so the water shows through the bubbles.
    for (QPointF b : {QPointF(46, 80), QPointF(60, 56), QPointF(212, 176)}) tratto(p, ell(b.x(), b.y(), 6, 6), QColor(255, 255, 255, 150), 2.5);
    const QColor grigio(0x6f, 0x86, 0x96), bianco(0xf2, 0xf4, 0xf5);
    P pinna;
    pinna.moveTo(96, 74);
    pinna.cubicTo(110, 50, 130, 30, 160, 24);
    pinna.cubicTo(150, 44, 150, 60, 162, 78);
    pinna.closeSubpath();
    forma(p, pinna, grigio.darker(110));
    const P corpo = ell(C, 142, 96, 80);
    forma(p, corpo, grigio);
    forma(p, corpo.intersected(ell(C, 196, 84, 64)), bianco, 0.05, 0);
    P bocca;
    bocca.moveTo(70, 156);
    bocca.cubicTo(100, 166, 156, 166, 186, 156);
    bocca.cubicTo(176, 196, 150, 212, C, 212);
    bocca.cubicTo(106, 212, 80, 196, 70, 156);
    piatta(p, bocca, QColor(0x8e, 0x1c, 0x2a));
    piatta(p, ell(C, 204, 30, 12).intersected(bocca), QColor(0xd0, 0x4a, 0x5a));
    p.save();
    p.setClipPath(bocca);
    for (int i = 0; i < 7; ++i) {
        // The upper teeth are 18 wide but stand 16 apart, so neighbours overlap by 2 and leave no
        // gap at the roots. Their bases lie on y 156, while the lip sags to 163.5 in the middle;
        // the clip cuts the roots along that curve.
        const double x = 80 + i * 16;
        piatta(p, poli({{x - 2, 156}, {x + 16, 156}, {x + 7, 176}}), QColor(0xfc, 0xfc, 0xf8));
    }
    for (int i = 0; i < 5; ++i) {
        // The lower teeth point up to y 196 and are rooted at 214, just below the lowest point of
        // the mouth at 212, so the clip trims them along the lower lip.
        const double x = 90 + i * 16;
        piatta(p, poli({{x, 214}, {x + 16, 214}, {x + 8, 196}}), QColor(0xfc, 0xfc, 0xf8));
    }
    p.restore();
    // Stroked after restore(), so the line has its full width and hides the cut ends of the teeth.
    tratto(p, bocca, QColor(0x4a, 0x10, 0x18), 3);
    puntino(p, 74, 124, 10, 11, NERO);
    puntino(p, 182, 124, 10, 11, NERO);
    P ciglio;
    ciglio.moveTo(60, 106);
    ciglio.lineTo(94, 116);
    ciglio.moveTo(196, 106);
    ciglio.lineTo(162, 116);
    tratto(p, ciglio, grigio.darker(170), 5);
    for (double dx : {0.0, 9.0}) {
        P g;
        g.moveTo(46 + dx, 140);
        g.quadTo(42 + dx, 152, 48 + dx, 164);
        tratto(p, coppia(g), grigio.darker(150), 3);
    }
}

void pirata(QPainter& p) {
    sfondo(p, QColor(0x1e, 0x7f, 0xc0));
    const QColor pelle(0xee, 0xb6, 0x86), barba(0x4e, 0x34, 0x2e), nero(0x26, 0x24, 0x28), oro(0xf5, 0xc2, 0x2b);
    forma(p, coppia(ell(70, 146, 12, 16)), pelle);
    forma(p, ell(C, 146, 60, 66), pelle);
    // The upper edge of the beard sags from the cheeks at y 146 towards 176 in the middle, which
    // leaves the face free above it. The moustache and mouth are painted over it afterwards.
    P b;
    b.moveTo(68, 146);
    b.cubicTo(70, 200, 100, 222, C, 222);
    b.cubicTo(156, 222, 186, 200, 188, 146);
    b.cubicTo(176, 170, 160, 176, C, 176);
    b.cubicTo(96, 176, 80, 170, 68, 146);
    forma(p, b, barba, 0.06);
    P baffi;
    baffi.moveTo(C, 164);
    baffi.cubicTo(110, 156, 96, 170, 90, 176);
    baffi.cubicTo(104, 172, 116, 176, C, 174);
    baffi.cubicTo(140, 176, 152, 172, 166, 176);
    baffi.cubicTo(160, 170, 146, 156, C, 164);
    forma(p, baffi, barba.darker(120), 0.08, 0);
    P bocca;
    bocca.moveTo(114, 186);
    bocca.quadTo(C, 194, 142, 184);
    tratto(p, bocca, QColor(0x2a, 0x16, 0x12), 3.5);
    // An outline with no fill, so it reads as a ring hanging from the ear.
    tratto(p, ell(182, 170, 7, 9), oro, 3.5);
    // Eye patch and its strap.
    P cinghia;
    // The strap crosses the face from the left temple to the right side and goes under the patch,
    // which is painted next and hides the middle of the line.
    cinghia.moveTo(70, 104);
    cinghia.lineTo(186, 148);
    tratto(p, cinghia, nero, 5);
    forma(p, ell(152, 136, 17, 15), nero, 0.08, 0);
    puntino(p, 104, 134, 8, 10);
    P ciglio;
    ciglio.moveTo(90, 118);
    ciglio.quadTo(104, 112, 118, 120);
    tratto(p, ciglio, barba, 5);
    forma(p, ell(C, 152, 10, 8), pelle.darker(118), 0.1, 0);
    // The hat.
    P cappello;
    // The hat comes after the face and the strap, so it covers the top of the head, which begins
    // at y 80. Brim line, skull and bones are then laid on it from back to front.
    cappello.moveTo(28, 112);
    cappello.cubicTo(40, 20, 216, 20, 228, 112);
    cappello.cubicTo(190, 92, 66, 92, 28, 112);
    cappello.closeSubpath();
    forma(p, cappello, nero, 0.05);
    P orlo;
    orlo.moveTo(34, 104);
    orlo.cubicTo(70, 86, 186, 86, 222, 104);
    tratto(p, orlo, oro, 4);
    forma(p, ell(C, 62, 13, 12), QColor(0xf6, 0xf4, 0xee), 0.08, 0);
    piatta(p, rett(122, 70, 12, 8, 2), QColor(0xf6, 0xf4, 0xee));
    piatta(p, coppia(ell(123, 62, 3.6, 4)), nero);
    P ossa;
    ossa.moveTo(106, 72);
    ossa.lineTo(150, 88);
    ossa.moveTo(150, 72);
    ossa.lineTo(106, 88);
    tratto(p, ossa, QColor(0xf6, 0xf4, 0xee), 4);
}

void vichingo(QPainter& p) {
    sfondo(p, QColor(0x7c, 0xc8, 0xee));
    const QColor pelle(0xf2, 0xc0, 0x96), barba(0xe0, 0x6a, 0x1e), acciaio(0x9a, 0xa8, 0xb4), corno(0xf4, 0xe8, 0xd0);
    P corno1;
    corno1.moveTo(76, 104);
    corno1.cubicTo(46, 102, 34, 76, 46, 44);
    corno1.cubicTo(54, 68, 70, 74, 88, 78);
    corno1.closeSubpath();
    forma(p, coppia(corno1), corno, 0.08);
    forma(p, ell(C, 140, 58, 56), pelle);
    P b;
    b.moveTo(70, 140);
    b.cubicTo(58, 190, 90, 236, C, 238);
    b.cubicTo(166, 236, 198, 190, 186, 140);
    b.cubicTo(176, 162, 160, 166, C, 166);
    b.cubicTo(96, 166, 80, 162, 70, 140);
    forma(p, b, barba, 0.06);
    p.save();
    // Keeps the strands of hair inside the beard; restore() lifts the clip before the moustache,
    // which overlaps the edge of the beard.
    p.setClipPath(b);
    for (double x : {104.0, 128.0, 152.0}) {
        P l;
        l.moveTo(x, 186);
        l.quadTo(x + 4, 206, x, 226);
        tratto(p, l, barba.darker(130), 3);
    }
    p.restore();
    P baffi;
    baffi.moveTo(C, 166);
    baffi.cubicTo(108, 156, 90, 168, 80, 186);
    baffi.cubicTo(98, 176, 114, 178, C, 176);
    baffi.cubicTo(142, 178, 158, 176, 176, 186);
    baffi.cubicTo(166, 168, 148, 156, C, 166);
    forma(p, baffi, barba.lighter(112), 0.08, 2);
    puntino(p, 106, 136, 8, 9);
    puntino(p, 150, 136, 8, 9);
    forma(p, ell(C, 154, 11, 9), pelle.darker(118), 0.1, 0);
    piatta(p, coppia(ell(92, 156, 10, 6)), QColor(0xff, 0x7a, 0x70, 100));
    // Helmet with rim, studs and nose guard.
    P elmo;
    elmo.moveTo(62, 118);
    elmo.cubicTo(58, 50, 198, 50, 194, 118);
    elmo.closeSubpath();
    forma(p, elmo, acciaio, 0.06);
    forma(p, rett(58, 106, 140, 16, 7), QColor(0xa8, 0x7a, 0x3a), 0.1, 2.5);
    // Six studs at 72, 94.4 and so on up to 184. The first and last are equally far from the
    // middle, since 72 + 184 = 256; a different count needs a different step to stay centred.
    for (int i = 0; i < 6; ++i) piatta(p, ell(72 + i * 22.4, 114, 3, 3), QColor(0xf5, 0xd4, 0x80));
    // Painted after the nose and the rim, because the guard hangs from the helmet and passes in
    // front of the nose.
    forma(p, rett(121, 106, 14, 44, 5), acciaio.darker(110), 0.1, 2.5);
    lucido(p, 96, 76, 16, 6, 140, -25);
}

void alieno(QPainter& p) {
    sfondo(p, QColor(0x4a, 0x1f, 0x8c));
    alone(p, {C, 124}, 118, QColor(0x9c, 0xff, 0x6a));
    stelle(p, {{40, 80}, {216, 90}, {200, 210}, {56, 196}}, 1.8);
    const QColor verde(0x8b, 0xd2, 0x4a);
    P testa;
    testa.moveTo(C, 34);
    testa.cubicTo(216, 34, 226, 128, 172, 186);
    testa.cubicTo(152, 210, 104, 210, 84, 186);
    testa.cubicTo(30, 128, 40, 34, C, 34);
    forma(p, testa, verde);
    const P occ = ruota(ell(92, 130, 32, 18), 32, {92, 130});
    for (const P& o : {occ, specchio(occ)}) {
        // The gradient is rebuilt for each eye from the centre of its own outline, a little lower,
        // so the two eyes shade alike. A single gradient over coppia(occ) would have one centre
        // between them.
        QRadialGradient g(o.boundingRect().center() + QPointF(0, 4), 34);
        g.setColorAt(0, QColor(0x28, 0x18, 0x40));
        g.setColorAt(1, QColor(0x08, 0x06, 0x10));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(o);
        tratto(p, o, verde.darker(180), 2.5);
    }
    // lucido() is not mirrored here, so the highlights of the right eye get the opposite angle by
    // hand, -32 for 32, to follow the tilt of that eye.
    lucido(p, 84, 120, 11, 6, 230, 32);
    lucido(p, 148, 120, 11, 6, 230, -32);
    lucido(p, 102, 142, 4, 3, 180, 32);
    lucido(p, 166, 142, 4, 3, 180, -32);
    piatta(p, coppia(ell(122, 164, 2.5, 3.5)), verde.darker(170));
    P bocca;
    bocca.moveTo(116, 184);
    bocca.quadTo(C, 190, 140, 184);
    tratto(p, bocca, verde.darker(180), 3.5);
}

void teschio(QPainter& p) {
    sfondo(p, QColor(0x2a, 0x26, 0x30));
    alone(p, {C, 120}, 126, QColor(0xd0, 0x20, 0x30));
    const QColor osso(0xf3, 0xee, 0xde), buio(0x1e, 0x14, 0x18);
    P cranio = ell(C, 112, 82, 78).united(rett(84, 150, 88, 68, 22));
    // Two ellipses carve hollows between cheekbone and jaw. This happens on the path before
    // forma(), so the rim and shade follow the hollows too.
    cranio = cranio.subtracted(coppia(ell(62, 172, 16, 20)));
    forma(p, cranio, osso, 0.06);
    P orbita;
    orbita.moveTo(74, 118);
    orbita.cubicTo(74, 98, 112, 96, 118, 116);
    orbita.cubicTo(122, 134, 108, 148, 94, 148);
    orbita.cubicTo(80, 148, 74, 134, 74, 118);
    piatta(p, coppia(orbita), buio);
    // The glow goes on top of the black sockets, and the small bright pupils on top of the glow;
    // painted earlier, the glow would be covered by the sockets.
    alone(p, {98, 126}, 14, QColor(0xff, 0x30, 0x30));
    alone(p, {158, 126}, 14, QColor(0xff, 0x30, 0x30));
    piatta(p, coppia(ell(98, 126, 4, 4)), QColor(0xff, 0xb0, 0xa0));
    P naso;
    naso.moveTo(C, 144);
    naso.quadTo(136, 162, 138, 168);
    naso.quadTo(C, 164, 118, 168);
    naso.quadTo(120, 162, C, 144);
    piatta(p, naso, buio);
    P denti;
    denti.moveTo(96, 190);
    denti.lineTo(160, 190);
    for (int i = 0; i < 5; ++i) {
        // Five upright lines split the row from x 96 to 160 into six equal teeth, at 106.7, 117.3,
        // 128, 138.7 and 149.3. The 64.0 keeps the division fractional; in whole numbers the steps
        // would be 10, 21, 32, 42 and 53 and the teeth uneven.
        denti.moveTo(96 + (i + 1) * 64.0 / 6, 180);
        denti.lineTo(96 + (i + 1) * 64.0 / 6, 204);
    }
    tratto(p, denti, QColor(0x5a, 0x50, 0x48), 3.5);
    P crepa;
    crepa.moveTo(150, 40);
    crepa.lineTo(144, 56);
    crepa.lineTo(154, 64);
    crepa.lineTo(148, 78);
    tratto(p, crepa, QColor(0x9a, 0x90, 0x80), 3);
}

void mason(QPainter& p) {
    sfondo(p, QColor(0x4f, 0x6a, 0x7a));
    const QColor pelle(0xc8, 0x8a, 0x5c), barba(0x33, 0x24, 0x1e), maglia(0x22, 0x24, 0x2a);
    P spalle;
    spalle.moveTo(16, 256);
    spalle.cubicTo(20, 212, 60, 198, 100, 194);
    spalle.lineTo(156, 194);
    spalle.cubicTo(196, 198, 236, 212, 240, 256);
    spalle.closeSubpath();
    forma(p, spalle, maglia, 0.05);
    // The neck lies over the shirt and under the head, which is painted later and covers its upper
    // part. The collar line then hides the lower edge of the neck in part.
    forma(p, rett(102, 170, 52, 40, 12), pelle.darker(112), 0.1, 2.5);
    P scollo;
    scollo.moveTo(98, 196);
    scollo.quadTo(C, 222, 158, 196);
    tratto(p, scollo, QColor(0x44, 0x48, 0x52), 5);
    forma(p, coppia(ell(70, 124, 11, 17)), pelle);
    P testa;
    testa.moveTo(C, 42);
    testa.cubicTo(176, 42, 190, 76, 188, 118);
    testa.cubicTo(186, 168, 162, 196, C, 196);
    testa.cubicTo(94, 196, 70, 168, 68, 118);
    testa.cubicTo(66, 76, 80, 42, C, 42);
    forma(p, testa, pelle);
    lucido(p, 106, 66, 18, 8, 120, -20);
    // Stubble along the jaw.
    piatta(p, testa.intersected(ell(C, 196, 62, 52)).subtracted(ell(C, 142, 30, 26)), QColor(0x40, 0x2a, 0x20, 60));
    P ciglio;
    ciglio.moveTo(90, 112);
    ciglio.lineTo(120, 120);
    ciglio.moveTo(166, 112);
    ciglio.lineTo(136, 120);
    tratto(p, ciglio, barba, 8);
    puntino(p, 106, 130, 6, 6);
    puntino(p, 150, 130, 6, 6);
    P naso;
    naso.moveTo(C - 4, 124);
    naso.quadTo(C - 10, 150, C - 14, 154);
    naso.quadTo(C, 162, C + 14, 154);
    naso.quadTo(C + 10, 150, C + 4, 124);
    piatta(p, naso, pelle.darker(114));
    P pizzetto;
    pizzetto.moveTo(104, 170);
    pizzetto.cubicTo(110, 158, 146, 158, 152, 170);
    pizzetto.cubicTo(156, 180, 150, 198, C, 204);
    pizzetto.cubicTo(106, 198, 100, 180, 104, 170);
    // Cuts an opening for the mouth, y 172 to 182, out of the beard, so that skin shows around the
    // line drawn at 177.
    pizzetto = pizzetto.subtracted(rett(112, 172, 32, 10, 5));
    forma(p, pizzetto, barba, 0.08, 0);
    P bocca;
    bocca.moveTo(114, 177);
    bocca.lineTo(142, 177);
    tratto(p, bocca, QColor(0x5a, 0x2a, 0x22), 4);
    P cicatrice;
    // Painted after the brow, because the light line has to cut across it.
    cicatrice.moveTo(152, 100);
    cicatrice.lineTo(146, 124);
    tratto(p, cicatrice, pelle.lighter(118), 3);
}

void diavolo(QPainter& p) {
    sfondo(p, QColor(0x26, 0x14, 0x18));
    // The centre is low, at y 200, so the light seems to come from beneath. Much of the glow lies
    // outside the disc and is removed by ritratto().
    alone(p, {C, 200}, 130, QColor(0xff, 0x6a, 0x10));
    const QColor rosso(0xe0, 0x32, 0x30), corno(0x9a, 0x44, 0x2c), giallo(0xff, 0xd8, 0x30);
    P corno1;
    corno1.moveTo(84, 76);
    corno1.cubicTo(64, 70, 56, 52, 66, 30);
    corno1.cubicTo(78, 48, 96, 54, 106, 60);
    corno1.closeSubpath();
    forma(p, coppia(corno1), corno, 0.1);
    P orecchio = poli({{64, 112}, {30, 92}, {62, 144}});
    forma(p, coppia(orecchio), rosso.darker(110));
    P testa;
    testa.moveTo(C, 56);
    testa.cubicTo(184, 56, 196, 100, 192, 132);
    testa.cubicTo(188, 176, 156, 210, C, 212);
    testa.cubicTo(100, 210, 68, 176, 64, 132);
    testa.cubicTo(60, 100, 72, 56, C, 56);
    forma(p, testa, rosso);
    P pizzo;
    // Starts on the chin, above the lower edge of the head at y 212, and hangs down to 240; it
    // therefore goes after the head.
    pizzo.moveTo(110, 196);
    pizzo.quadTo(C, 206, 146, 196);
    pizzo.quadTo(140, 222, C, 240);
    pizzo.quadTo(116, 222, 110, 196);
    forma(p, pizzo, QColor(0x1e, 0x12, 0x14), 0.1, 0);
    P occ;
    occ.moveTo(80, 124);
    occ.quadTo(100, 108, 120, 128);
    occ.quadTo(96, 138, 80, 124);
    occhio(p, occ, {102, 124}, 9, giallo, true);
    occhio(p, specchio(occ), {154, 124}, 9, giallo, true);
    P ciglio;
    ciglio.moveTo(74, 98);
    ciglio.lineTo(122, 118);
    ciglio.moveTo(182, 98);
    ciglio.lineTo(134, 118);
    tratto(p, ciglio, QColor(0x1e, 0x12, 0x14), 7);
    P ghigno;
    ghigno.moveTo(86, 160);
    ghigno.cubicTo(110, 172, 146, 172, 170, 160);
    ghigno.cubicTo(160, 184, 146, 192, C, 192);
    ghigno.cubicTo(110, 192, 96, 184, 86, 160);
    piatta(p, ghigno, QColor(0x3a, 0x0a, 0x10));
    p.save();
    // The fangs are plain triangles with their bases near the upper lip; the clip removes what
    // would stick out over the lip, and the outline drawn after restore() covers the cut.
    p.setClipPath(ghigno);
    piatta(p, poli({{100, 164}, {112, 167}, {106, 180}}), QColor(0xff, 0xfb, 0xf0));
    piatta(p, poli({{156, 164}, {144, 167}, {150, 180}}), QColor(0xff, 0xfb, 0xf0));
    p.restore();
    tratto(p, ghigno, QColor(0x6a, 0x10, 0x14), 3);
    piatta(p, coppia(ell(121, 148, 3, 4)), rosso.darker(170));
}

void re(QPainter& p) {
    sfondo(p, QColor(0x5e, 0x22, 0x8e));
    alone(p, {C, 70}, 110, QColor(0xff, 0xd8, 0x60));
    const QColor pelle(0xf3, 0xc6, 0x9e), bianco(0xf4, 0xf2, 0xee), oro(0xf6, 0xc2, 0x24), rosso(0xc4, 0x1e, 0x3a);
    forma(p, rett(24, 210, 208, 70, 34), rosso);
    // An ermine collar over the robe.
    const P ermellino = ell(C, 222, 96, 22);
    forma(p, ermellino, bianco, 0.1, 2);
    for (double x : {46.0, 70.0, 186.0, 210.0}) piatta(p, ell(x, 224, 2.5, 4.5), QColor(0x22, 0x22, 0x22));
    forma(p, coppia(ell(72, 136, 10, 15)), pelle);
    forma(p, ell(C, 136, 56, 60), pelle);
    P b = ell(C, 186, 52, 38);
    // Seven round curls from x 80 to 176 make the lower edge wavy. The odd ones hang 10 lower, and
    // the last term lifts a curl by 3 for each step from the middle: the heights are 175, 188,
    // 181, 194, 181, 188, 175, the same from both sides.
    for (int i = 0; i < 7; ++i) b = b.united(ell(80 + i * 16, 184 + (i % 2) * 10 + std::abs(i - 3) * -3, 16, 18));
    b = b.united(coppia(ell(82, 160, 14, 20)));
    forma(p, b, bianco, 0.06);
    P baffi;
    baffi.moveTo(C, 162);
    baffi.cubicTo(108, 152, 92, 160, 84, 174);
    baffi.cubicTo(100, 168, 116, 174, C, 170);
    baffi.cubicTo(140, 174, 156, 168, 172, 174);
    baffi.cubicTo(164, 160, 148, 152, C, 162);
    forma(p, baffi, bianco.darker(104), 0.08, 2);
    puntino(p, 108, 132, 7, 8);
    puntino(p, 148, 132, 7, 8);
    P ciglio;
    ciglio.moveTo(94, 116);
    ciglio.quadTo(106, 110, 120, 116);
    ciglio.moveTo(136, 116);
    ciglio.quadTo(150, 110, 162, 116);
    tratto(p, ciglio, QColor(0xc8, 0xc4, 0xc0), 5);
    forma(p, ell(C, 150, 11, 9), QColor(0xf0, 0x98, 0x88), 0.1, 0);
    // The crown.
    P velluto = ell(C, 86, 52, 26);
    // The velvet goes under the crown, so it shows only in the gaps between the points.
    piatta(p, velluto, rosso);
    P corona;
    corona.moveTo(70, 104);
    corona.lineTo(66, 52);
    corona.lineTo(92, 74);
    corona.lineTo(C, 40);
    corona.lineTo(164, 74);
    corona.lineTo(190, 52);
    corona.lineTo(186, 104);
    corona.closeSubpath();
    forma(p, corona, oro, 0.07);
    // The band covers the straight foot of the crown at y 104; the stones come after it because
    // they are set on it.
    forma(p, rett(66, 94, 124, 16, 4), oro.darker(108), 0.1, 2.5);
    for (QPointF v : {QPointF(66, 50), QPointF(C, 38), QPointF(190, 50)}) forma(p, ell(v.x(), v.y(), 7, 7), oro.lighter(110), 0.1, 2);
    forma(p, ell(C, 102, 7, 6), rosso.lighter(110), 0.1, 1.5);
    forma(p, coppia(ell(94, 102, 5, 5)), QColor(0x2a, 0x7a, 0xe0), 0.1, 1.5);
    // A square of 14 turned by 45 degrees about its own centre, (121 + 7, 64 + 7) = (128, 71),
    // becomes a diamond.
    forma(p, ruota(rett(121, 64, 14, 14, 2), 45, {C, 71}), QColor(0x30, 0xb0, 0x60), 0.1, 1.5);
}

void zucca(QPainter& p) {
    sfondo(p, QColor(0x2c, 0x1a, 0x6a));
    piatta(p, ell(200, 56, 18, 18), QColor(0xff, 0xf6, 0xd0, 230));
    stelle(p, {{46, 60}, {80, 30}, {222, 122}, {34, 140}});
    const QColor arancio(0xf7, 0x86, 0x14), verde(0x55, 0x8b, 0x2f);
    P gambo;
    gambo.moveTo(118, 76);
    gambo.cubicTo(118, 56, 126, 40, 146, 34);
    gambo.lineTo(150, 46);
    gambo.cubicTo(138, 52, 138, 64, 140, 78);
    gambo.closeSubpath();
    forma(p, gambo, verde, 0.1);
    P viticcio;
    viticcio.moveTo(142, 56);
    viticcio.cubicTo(168, 50, 180, 70, 166, 78);
    viticcio.cubicTo(156, 82, 152, 70, 160, 68);
    tratto(p, viticcio, verde.lighter(115), 3.5);
    // The ribs are painted from the outside to the middle, so each inner rib overlaps the rims of
    // its neighbours and the visible rims become the grooves. The order of the list matters. The
    // outer ribs are also shorter: the half height is 62.8 at x 68, 66.2 at x 96 and 70 in the
    // middle.
    for (const auto& [x, rx] : {std::pair{68.0, 40.0}, {188.0, 40.0}, {96.0, 48.0}, {160.0, 48.0}, {C, 44.0}})
        forma(p, ell(x, 150, rx, 70 - std::abs(x - C) * 0.12), arancio, 0.07);
    const P occ = poli({{84, 134}, {116, 134}, {100, 106}});
    const P naso = poli({{118, 162}, {138, 162}, {C, 146}});
    P bocca;
    bocca.moveTo(72, 168);
    bocca.quadTo(C, 196, 184, 168);
    bocca.quadTo(178, 208, C, 212);
    bocca.quadTo(78, 208, 72, 168);
    // The teeth are taken out of the mouth so that the orange skin shows there. Their bases at y
    // 176 lie a little above the upper lip, about 178.5 at x 100, so they stay attached to the
    // skin.
    bocca = bocca.subtracted(poli({{100, 176}, {112, 176}, {106, 190}})).subtracted(poli({{144, 176}, {156, 176}, {150, 190}}));
    bocca = bocca.subtracted(poli({{118, 212}, {138, 212}, {C, 196}}));
    // Eyes, nose and mouth become one path, so a single gradient centred at (128, 160) runs
    // through them as if one light burned inside.
    const P intaglio = coppia(occ).united(naso).united(bocca);
    QRadialGradient g(QPointF(C, 160), 80);
    g.setColorAt(0, QColor(0xff, 0xf8, 0x90));
    g.setColorAt(0.6, QColor(0xff, 0xd0, 0x30));
    g.setColorAt(1, QColor(0xff, 0x90, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(intaglio);
    tratto(p, intaglio, QColor(0x9a, 0x40, 0x08), 3);
}

// A tongue of flame standing on `base`, `alto` long, turned by `gradi` from upright, its tip
// bent to one side.
P fiamma(QPointF base, double alto, double largo, double gradi, double piega = 0.25) {
    P f;
    // The flame is first drawn upright with the middle of its base on the origin: w is half the
    // width and t the sideways shift of the tip. With largo 40 and piega 0.3 the tip is 12 to the
    // right; a negative piega bends it left.
    const double w = largo / 2, h = alto, t = largo * piega;
    f.moveTo(-w, 0);
    f.cubicTo(-w * 1.1, -h * 0.45, -w * 0.2, -h * 0.6, t, -h);
    f.cubicTo(w * 0.5, -h * 0.62, w * 1.15, -h * 0.4, w, 0);
    f.cubicTo(w * 0.8, w * 0.9, -w * 0.8, w * 0.9, -w, 0);
    f.closeSubpath();
    QTransform m;
    // The turn acts first, about the origin and so about the base, and the move follows. A flame
    // therefore stays rooted at `base` for any angle, and a positive one leans it to the right.
    m.translate(base.x(), base.y());
    m.rotate(gradi);
    return m.map(f);
}

void fuoco(QPainter& p, QPointF base, double alto, double largo, double gradi, double piega = 0.25) {
    // Three flames share base, angle and bend, and the inner two shrink towards the base, so they
    // stay nested when the arguments change. Only the outer one gets shade and rim.
    forma(p, fiamma(base, alto, largo, gradi, piega), QColor(0xe8, 0x40, 0x18), 0.06, 2.5);
    piatta(p, fiamma(base, alto * 0.72, largo * 0.62, gradi, piega), QColor(0xff, 0x9a, 0x1e));
    piatta(p, fiamma(base, alto * 0.42, largo * 0.34, gradi, piega), QColor(0xff, 0xe0, 0x4a));
}

void fenice(QPainter& p) {
    sfondo(p, QColor(0x7a, 0x12, 0x2a));
    alone(p, {118, 124}, 126, QColor(0xff, 0x90, 0x20));
    const QColor rosso(0xe8, 0x3a, 0x1a), giallo(0xff, 0xd4, 0x3a), oro(0xf6, 0xc2, 0x24);
    // A crest of flames over the head and a ruff of them at the neck, back to front.
    fuoco(p, {92, 104}, 96, 40, -62, 0.3);
    // The angle grows from flame to flame, from far left over the back of the head to slightly
    // right of upright, and a later flame overlaps the earlier ones.
    fuoco(p, {98, 92}, 96, 40, -36, 0.3);
    fuoco(p, {110, 86}, 92, 38, -12, 0.3);
    fuoco(p, {126, 86}, 74, 32, 14, 0.3);
    // The neck flames point downwards. Turned that far, a flame has its left and right swapped on
    // screen, hence the negative bend.
    fuoco(p, {86, 184}, 84, 40, -132, -0.3);
    fuoco(p, {112, 196}, 80, 40, -164, -0.3);
    fuoco(p, {142, 192}, 70, 36, 170, -0.3);
    P testa = ell(114, 136, 58, 60);
    QRadialGradient g(QPointF(100, 112), 80);
    g.setColorAt(0, QColor(0xff, 0x7a, 0x2a));
    g.setColorAt(1, rosso);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(testa);
    // The head has a gradient, which forma() cannot fill, so its dark crescent and its rim are
    // repeated here by hand with a fixed offset of 6 and 7.
    p.fillPath(testa.subtracted(testa.translated(-6, -7)), rosso.darker(128));
    tratto(p, testa, rosso.darker(175), 3.5);
    P becco;
    becco.moveTo(150, 114);
    becco.cubicTo(190, 110, 214, 132, 210, 166);
    becco.cubicTo(206, 174, 198, 172, 196, 164);
    becco.cubicTo(192, 152, 178, 154, 164, 156);
    becco.cubicTo(154, 158, 146, 148, 146, 136);
    becco.closeSubpath();
    forma(p, becco, oro, 0.08);
    // A golden mask round the eye, drawn out into a flick behind it.
    P maschera;
    maschera.moveTo(150, 118);
    maschera.cubicTo(148, 100, 118, 96, 104, 112);
    maschera.cubicTo(94, 116, 82, 114, 70, 108);
    maschera.cubicTo(78, 124, 96, 132, 110, 134);
    maschera.cubicTo(124, 144, 150, 138, 150, 118);
    forma(p, maschera, giallo, 0.08, 2.5);
    occhio(p, ell(130, 120, 11, 11), {132, 120}, 8, QColor(0x2a, 0x9a, 0xd0));
}

void drago(QPainter& p) {
    sfondo(p, QColor(0xe8, 0x5a, 0x28));
    alone(p, {C, 130}, 128, QColor(0xff, 0xd0, 0x40));
    const QColor verde(0x3f, 0xa0, 0x4a), ventre(0xc8, 0xe0, 0x7a), corno(0xf4, 0xe6, 0xc4), giallo(0xff, 0xd0, 0x20);
    P corno1;
    corno1.moveTo(86, 72);
    corno1.cubicTo(64, 64, 56, 48, 64, 32);
    corno1.cubicTo(74, 44, 92, 46, 108, 54);
    corno1.closeSubpath();
    forma(p, coppia(corno1), corno, 0.08);
    P pinna;
    pinna.moveTo(66, 100);
    pinna.lineTo(20, 84);
    pinna.lineTo(40, 104);
    pinna.lineTo(16, 118);
    pinna.lineTo(42, 124);
    pinna.lineTo(26, 144);
    pinna.lineTo(70, 136);
    pinna.closeSubpath();
    // Painted before the head, which hides the inner ends of the spikes. Only the left fin is
    // spelled out.
    forma(p, coppia(pinna), verde.darker(120));
    P testa;
    testa.moveTo(C, 50);
    testa.cubicTo(180, 50, 196, 90, 190, 130);
    testa.cubicTo(188, 150, 178, 160, 176, 176);
    testa.cubicTo(176, 206, 156, 220, C, 220);
    testa.cubicTo(100, 220, 80, 206, 80, 176);
    testa.cubicTo(78, 160, 68, 150, 66, 130);
    testa.cubicTo(60, 90, 76, 50, C, 50);
    forma(p, testa, verde);
    // Scales on the brow.
    p.save();
    p.setClipPath(testa);
    for (int i = -1; i <= 1; ++i) {
        P s;
        // Three small arcs at x 108, 128 and 148; the outer two sit 4 lower to follow the curve of
        // the brow.
        s.moveTo(C + i * 20 - 10, 70 + std::abs(i) * 4);
        s.quadTo(C + i * 20, 82 + std::abs(i) * 4, C + i * 20 + 10, 70 + std::abs(i) * 4);
        tratto(p, s, verde.darker(140), 3);
    }
    p.restore();
    // Cut to the head, so the pale snout cannot cross the jaw line, and without a rim because it
    // lies inside that outline.
    forma(p, ell(C, 188, 46, 30).intersected(testa), ventre, 0.06, 0);
    // Slanted nostrils.
    for (double x : {112.0, 144.0})
        piatta(p, ruota(ell(x, 178, 4, 10), (x < C ? -35 : 35), {x, 178}), verde.darker(170));
    // Scales on the cheeks.
    for (QPointF s : {QPointF(88, 150), QPointF(98, 160), QPointF(84, 166)}) {
        piatta(p, coppia(ell(s.x(), s.y(), 5, 4)), verde.darker(118));
    }
    P occ;
    occ.moveTo(82, 122);
    occ.quadTo(100, 104, 120, 124);
    occ.quadTo(98, 136, 82, 122);
    occhio(p, occ, {102, 122}, 9, giallo, true);
    occhio(p, specchio(occ), {154, 122}, 9, giallo, true);
    P ciglio;
    ciglio.moveTo(76, 100);
    ciglio.lineTo(124, 116);
    ciglio.moveTo(180, 100);
    ciglio.lineTo(132, 116);
    tratto(p, ciglio, verde.darker(190), 7);
    P bocca;
    bocca.moveTo(92, 202);
    bocca.quadTo(C, 214, 164, 202);
    tratto(p, bocca, verde.darker(200), 4);
    // The fangs come after the mouth line and outside any clip: they hang from the lip over the
    // chin, down to y 222.
    piatta(p, poli({{98, 204}, {108, 206}, {102, 222}}), QColor(0xff, 0xfb, 0xf0));
    piatta(p, poli({{158, 204}, {148, 206}, {154, 222}}), QColor(0xff, 0xfb, 0xf0));
}

// One entry per portrait. To add a face, write a drawing function and list it in `facce`; the file
// output and the contact sheet both loop over that table.
struct Faccia {
    // Becomes the file name <id>.png, so it has to be unique, or a later face overwrites an
    // earlier one. It is read as Latin-1.
    const char* id;
    // Paints in the coordinates of the 256 canvas, starting with the background. It may leave any
    // pen and brush behind, but a clip must be undone with restore(), since ritratto() goes on
    // drawing with the same painter.
    std::function<void(QPainter&)> disegna;
    bool rara;  // a gold ring
};

// The order here is the order on the contact sheet, nine to a row, and the order in which the
// files are written.
const Faccia facce[] = {
    {"palla8", palla8, false},   {"orso", orso, false},        {"coniglio", coniglio, false},
    {"panda", panda, false},     {"scimmia", scimmia, false},  {"gufo", gufo, false},
    {"volpe", volpe, false},     {"lupo", lupo, false},        {"tigre", tigre, false},
    {"aquila", aquila, false},   {"robot", robot, false},      {"leone", leone, false},
    {"ninja", ninja, false},     {"astronauta", astronauta, false}, {"pantera", pantera, false},
    {"toro", toro, false},       {"squalo", squalo, false},    {"pirata", pirata, false},
    {"vichingo", vichingo, false}, {"alieno", alieno, false},  {"teschio", teschio, true},
    {"mason", mason, true},      {"diavolo", diavolo, true},   {"re", re, true},
    {"zucca", zucca, true},      {"fenice", fenice, true},     {"drago", drago, true},
};

// Works in two passes: the face, edge shade and ring are painted on a square image, and that image
// is then copied through a disc. Face functions can therefore let shoulders and glows run past the
// edge.
QImage ritratto(const Faccia& f) {
    QImage img(static_cast<int>(L), static_cast<int>(L), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before painting.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    f.disegna(p);
    // A soft shade along the edge of the disc.
    QRadialGradient bordo(QPointF(C, C), C);
    // Before the first stop the gradient keeps its first colour, which is fully transparent, so
    // the inner 84 percent, up to a radius of about 107.5, is untouched.
    bordo.setColorAt(0.84, QColor(0, 0, 0, 0));
    bordo.setColorAt(1, QColor(0, 0, 0, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(bordo);
    p.drawEllipse(QPointF(C, C), C, C);
    if (f.rara) {
        QLinearGradient oro(QPointF(0, 0), QPointF(L, L));
        oro.setColorAt(0, QColor(0xff, 0xe8, 0x90));
        oro.setColorAt(0.5, QColor(0xf0, 0xb0, 0x20));
        oro.setColorAt(1, QColor(0xa8, 0x70, 0x10));
        // The brush still holds the edge shade and has to be dropped, or the ring's ellipse would
        // darken the face a second time.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(oro), 6));
        p.drawEllipse(QPointF(C, C), C - 4, C - 4);
    }
    // The painter must be finished with the image before its pixels are used as the brush below.
    p.end();
    // Nothing outside the disc: the drawing is laid on a clear picture through the disc.
    QImage disco(img.size(), QImage::Format_ARGB32_Premultiplied);
    disco.fill(Qt::transparent);
    QPainter d(&disco);
    d.setRenderHint(QPainter::Antialiasing);
    d.setPen(Qt::NoPen);
    // The picture serves as a texture starting at (0, 0), so each pixel lands on its own place.
    // Filling an ellipse with it gives the disc a smooth, antialiased edge, and the radius is half
    // a pixel short so that this edge fits within the image.
    d.setBrush(QBrush(img));
    d.drawEllipse(QPointF(C, C), C - 0.5, C - 0.5);
    // Painting has to end before the image is handed back, as the painter still refers to it.
    d.end();
    return disco;
}

// All the faces side by side at `lato` pixels, nine to a row, on a dark card.
QImage foglio(int lato) {
    // The margin is a quarter of `lato` and is part of the step. For lato 64 the step is 80 and
    // the sheet, with one more margin at the end, is 9 * 80 + 16 = 736 wide.
    const int passo = lato + lato / 4, colonne = 9;
    // Division rounded up, so a last row that is not full still gets its space: 27 faces give (27
    // + 8) / 9 = 3 rows.
    const int righe = (int(std::size(facce)) + colonne - 1) / colonne;
    QImage img(colonne * passo + lato / 4, righe * passo + lato / 4, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x1c, 0x22, 0x2c));
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    int i = 0;
    for (const Faccia& f : facce) {
        // Column from the remainder, row from the quotient: face 10 with lato 64 goes to column 1,
        // row 1, at (96, 96).
        const QRect r(lato / 4 + (i % colonne) * passo, lato / 4 + (i / colonne) * passo, lato, lato);
        // The portrait is drawn at full size and then scaled smoothly, so the sheet shows the same
        // picture as the exported file. Its transparent corners let the card show through.
        p.drawImage(r, ritratto(f).scaled(lato, lato, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        ++i;
    }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    // Created before the arguments are counted, because Qt takes its own options, such as
    // -platform, out of argc and argv.
    QGuiApplication app(argc, argv);
    // A LATO that is not a number turns into 0, which gives an empty sheet; saving that fails, and
    // the exit code is 1.
    if (argc == 4 && QByteArray(argv[1]) == "--foglio") {
        // disegna_volti --foglio LATO FILE: a contact sheet to judge the faces together.
        return foglio(QByteArray(argv[2]).toInt()).save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "uso: disegna_volti CARTELLA | disegna_volti --foglio LATO FILE\n");
        // Wrong usage returns 2, while a folder or file that cannot be written returns 1, so a
        // script can tell the two apart.
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath() also creates the missing parent folders.
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cartella non creata: %s\n", argv[1]);
        return 1;
    }
    // A failed file is reported and counted, but the loop goes on, so one bad write does not cost
    // the other portraits. The exit code is 1 if there was at least one failure.
    int errori = 0;
    for (const Faccia& f : facce) {
        const QString file = dir.filePath(QString::fromLatin1(f.id) + QStringLiteral(".png"));
        // The image format follows from the .png ending of the name, and PNG keeps the
        // transparency around the disc. An existing file of that name is replaced.
        if (!ritratto(f).save(file)) {
            std::fprintf(stderr, "non scritto: %s\n", qPrintable(file));
            ++errori;
        }
    }
    return errori ? 1 : 0;
}
