/*
 * Paints the kit's figures with QPainter: gems, balls, prepared pictures, buttons, panels,
 * ribbons, lettering, portraits, rays and particles. The disegna methods work from the rectangle
 * they are handed and from the item's fields, and share the helpers below for rims, centred text
 * and picture fitting. Items that show a loaded picture fetch it in cambiato, which must run
 * before a paint can show it. Turning items rotate as a whole from the window's frame signal, so
 * their drawing does not depend on the angle, while the particle items compute their pieces afresh
 * from the time at each paint.
 */
#include "Figure.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQuickWindow>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "Conti.h"
#include "FotoStecca.h"
#include "Palle3D.h"
#include "Particelle.h"
#include "Pittura.h"
#include "Premi.h"
#include "Risparmio.h"
#include "Ritratti.h"
#include "Stile.h"

using namespace Pittura;
using Stile::rgb;

namespace {

// One degree in radians: dividing an angle in radians by it gives the degrees that
// QPainter::rotate expects.
constexpr double gradi = M_PI / 180;

QColor bianco(double a) { return QColor::fromRgbF(1, 1, 1, float(a)); }
QColor nero(double a) { return QColor::fromRgbF(0, 0, 0, float(a)); }

// The gold of rims: pale gold at the top, dark gold at the bottom.
QLinearGradient rimOro(const QRectF& r) { return verticale(r, {rgb(1.0, 0.93, 0.62), Stile::oroScuro()}); }

// A circle's rim `spessore` wide inside `r`.
void rim(QPainter& p, const QRectF& r, const QBrush& pennello, double spessore) {
    // Half the shorter side as corner radius makes a circle of a square; an oblong `r` would get a
    // capsule-shaped rim.
    bordoInterno(p, r, std::min(r.width(), r.height()) / 2, pennello, spessore);
}

// Text centred in `r`, with a hard shadow `giu` points lower when `ombra` is visible.
void scritta(QPainter& p, const QRectF& r, const QString& testo, const QFont& f, const QBrush& pennello,
             const QColor& ombra = QColor(Qt::transparent), double giu = 0) {
    QPainterPath percorso;
    const QFontMetricsF m(f);
    const double larghezza = m.horizontalAdvance(testo);
    // addText takes the baseline, not the top. With ascent 20 and descent 6 the baseline lies 7
    // below the centre, so the line reaches 13 above and 13 below it.
    percorso.addText(r.center().x() - larghezza / 2, r.center().y() + (m.ascent() - m.descent()) / 2, f, testo);
    p.save();
    p.setPen(Qt::NoPen);
    // Filled before the letters, which then cover all of the shadow but its lower edge.
    if (ombra.alpha() > 0) p.fillPath(percorso.translated(0, giu), ombra);
    p.fillPath(percorso, pennello);
    p.restore();
}

// A picture drawn into `destinazione` so that it fills it (cut at the sides) or fits it.
QRectF riquadro(const QSizeF& immagine, const QRectF& destinazione, bool riempi) {
    // A null picture has an empty size, and the divisions below would be by zero.
    if (immagine.isEmpty()) return destinazione;
    const double sx = destinazione.width() / immagine.width(), sy = destinazione.height() / immagine.height();
    // A 200 × 100 picture in a 50 × 50 place has the ratios 0.25 and 0.5. Filling takes 0.5 and
    // gives 100 × 50, which the caller's clip must cut; fitting takes 0.25 and gives 50 × 25.
    const double s = riempi ? std::max(sx, sy) : std::min(sx, sy);
    QRectF q(0, 0, immagine.width() * s, immagine.height() * s);
    q.moveCenter(destinazione.center());
    return q;
}

// Draws `img` into `dove`. A picture much larger than its place is first reduced with
// a smooth filter (bilinear sampling alone would alias it), and the reduction is kept.
void disegnaImmagine(QPainter& p, const QRectF& dove, const QImage& img, QImage& ridotta) {
    // Device pixels per unit of the painter's coordinates. The root of the determinant is the mean
    // scale of the transform and, unlike its single entries, does not change with rotation or
    // mirroring.
    const double scala = (p.device() ? p.device()->devicePixelRatioF() : 1.0) *
                         std::sqrt(std::abs(p.worldTransform().determinant()));
    const QSize voluta(std::max(1, int(std::ceil(dove.width() * scala))), std::max(1, int(std::ceil(dove.height() * scala))));
    // A place of 50 × 50 points at 2 pixels per point wants 100 × 100 pixels: a 199-pixel square
    // picture is drawn directly, a 200-pixel one goes through the reduction.
    if (img.width() < 2 * voluta.width() && img.height() < 2 * voluta.height()) {
        p.drawImage(dove, img);
        return;
    }
    // The kept reduction is recognised by its size alone. Whoever replaces `img` must also empty
    // `ridotta`, as the cambiato methods do, or the old picture would stay on screen.
    if (ridotta.size() != voluta) ridotta = img.scaled(voluta, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawImage(dove, ridotta);
}

}  // namespace

// ---- diamond -----------------------------------------------------------------------

void TelaDiamante::disegna(QPainter& p, const QRectF& r) {
    const double w = r.width(), h = r.height(), g = 0.38 * h;
    p.save();
    p.translate(r.topLeft());
    // Only x is a fraction, of the width; y is passed in points, already multiplied by the height
    // where needed.
    auto P = [&](double x, double y) { return QPointF(x * w, y); };
    QPainterPath contorno;
    contorno.moveTo(P(0.22, 0.10 * h));
    contorno.lineTo(P(0.78, 0.10 * h));
    contorno.lineTo(P(0.98, g));
    contorno.lineTo(P(0.50, 0.96 * h));
    contorno.lineTo(P(0.02, g));
    contorno.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(contorno, lineare(QPointF(0.2 * w, 0), QPointF(0.8 * w, h),
                                 {rgb(0.70, 0.93, 1.00), rgb(0.16, 0.62, 0.95), rgb(0.05, 0.33, 0.72)}));
    const double x[] = {0.02, 0.26, 0.50, 0.74, 0.98};
    const double c[] = {0.22, 0.40, 0.60, 0.78};
    // Upper facets: each triangle stands on the widest line between two neighbouring x values and
    // has its tip on the top edge. The wedges left between them show the body gradient.
    for (int i = 0; i < 4; ++i) {
        QPainterPath t;
        t.moveTo(P(x[i], g));
        t.lineTo(P(c[i], 0.10 * h));
        t.lineTo(P(x[i + 1], g));
        t.closeSubpath();
        p.fillPath(t, bianco(i % 2 == 0 ? 0.42 : 0.12));
    }
    // Lower facets all meet in the bottom tip, lightened and darkened in turn.
    for (int j = 0; j < 4; ++j) {
        QPainterPath t;
        t.moveTo(P(x[j], g));
        t.lineTo(P(x[j + 1], g));
        t.lineTo(P(0.5, 0.96 * h));
        t.closeSubpath();
        p.fillPath(t, j % 2 == 0 ? bianco(0.22) : rgb(0, 0.15, 0.40, 0.25));
    }
    // The outline comes after the facets, which would otherwise cover the inner half of its
    // stroke.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgb(0.03, 0.22, 0.50), Conti::bordoDiamante(w), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(contorno);
    p.setPen(QPen(bianco(0.55), Conti::cinturaDiamante(w)));
    p.drawLine(P(0.02, g), P(0.98, g));
    p.setPen(Qt::NoPen);
    p.fillPath(Stellina::percorso(QPointF(0.30 * w, 0.22 * h), 0.16 * w), bianco(0.95));
    p.restore();
}

// ---- flat ball -----------------------------------------------------------------------

void TelaPallina::disegna(QPainter& p, const QRectF& r) {
    const double d = std::min(r.width(), r.height());
    QRectF q(0, 0, d, d);
    q.moveCenter(r.center());
    const QColor c = Stile::colorePalla(m_numero);
    p.save();
    QPainterPath cerchio;
    cerchio.addEllipse(q);
    // The clip stays on to the end of the drawing; it is what rounds off the ends of the stripe
    // rectangle below.
    p.setClipPath(cerchio);
    p.setPen(Qt::NoPen);
    // Numbers below 9 are one full colour. From 9 on the ball is cream with a coloured band half
    // the diameter high.
    if (m_numero < 9) {
        p.fillPath(cerchio, c);
    } else {
        p.fillPath(cerchio, Stile::crema());
        p.fillRect(QRectF(q.left(), q.center().y() - d * 0.25, d, d * 0.5), c);
    }
    QRectF disco(0, 0, 0.52 * d, 0.52 * d);
    disco.moveCenter(q.center());
    p.setBrush(Stile::crema());
    p.drawEllipse(disco);
    scritta(p, q, QString::number(m_numero), Stile::testo(0.33 * d, QStringLiteral("Bold")), QBrush(Qt::black));
    // Painted last, so the gloss also lies over the disc and the number. Past its radius the
    // gradient goes on with its last colour, which is transparent.
    QRadialGradient luce(q.left() + 0.32 * d, q.top() + 0.28 * d, 0.45 * d);
    luce.setColorAt(0, bianco(0.55));
    luce.setColorAt(1, bianco(0));
    p.fillPath(cerchio, luce);
    p.restore();
}

// ---- prepared pictures -----------------------------------------------------------------

QImage TelaImmagine::prendi(const QString& chiave, const QVariantList& colori) {
    // A colour list wins over the key: with colours set, `chiave` is not looked at.
    if (!colori.isEmpty()) {
        std::vector<uint32_t> lista;
        for (const QVariant& v : colori) lista.push_back(v.toUInt());
        return Stecche::immagine(lista);
    }
    if (chiave == QLatin1String("moneta")) return Premi::moneta();
    if (chiave == QLatin1String("otto")) return Palle3D::otto();
    // Both prefixes are 6 characters long, hence mid(6): "palla:12" asks for ball 12. A tail that
    // is not a number becomes 0.
    if (chiave.startsWith(QLatin1String("palla:"))) return Palle3D::mini(chiave.mid(6).toInt());
    if (chiave.startsWith(QLatin1String("volto:"))) return Ritratti::immagine(chiave.mid(6));
    // An unknown key gives a null picture, for which disegna skips the drawing but still paints a
    // circle's rim.
    return {};
}

void TelaImmagine::cambiato() {
    // Pictures are made on the GUI thread; paint only reads the copy kept here.
    if (!isComponentComplete()) return;
    // Key and colours joined into one string tell whether anything changed: colours 255 and 16
    // with an empty key give ",255,16". An equal string keeps the picture already made.
    QString voluta = m_chiave;
    for (const QVariant& v : m_colori) voluta += QLatin1Char(',') + v.toString();
    if (voluta == m_presa) return;
    m_presa = voluta;
    m_immagine = prendi(m_chiave, m_colori);
    // disegnaImmagine compares only sizes, so a reduction of the previous picture must not survive
    // here.
    m_ridotta = QImage();
}

void TelaImmagine::disegna(QPainter& p, const QRectF& r) {
    // The enlargement spreads from the centre. In circle mode the clip cuts what goes past `r`;
    // otherwise the picture may reach beyond it.
    QRectF grande(0, 0, r.width() * m_ingrandimento, r.height() * m_ingrandimento);
    grande.moveCenter(r.center());
    p.save();
    if (m_cerchio) {
        QPainterPath cerchio;
        cerchio.addEllipse(r);
        p.setClipPath(cerchio);
        if (!m_immagine.isNull())
            disegnaImmagine(p, riquadro(m_immagine.deviceIndependentSize(), grande, true), m_immagine, m_ridotta);
        // The clip is lifted before the rim, whose smoothed outer edge it would trim.
        p.setClipping(false);
        // An unset or fully transparent rim colour means the gold gradient.
        if (m_bordo > 0) rim(p, r, m_coloreBordo.isValid() && m_coloreBordo.alpha() > 0 ? QBrush(m_coloreBordo) : QBrush(rimOro(r)), m_bordo);
    } else if (!m_immagine.isNull()) {
        // Without `m_adatta` the picture is stretched to the whole rectangle and its proportions
        // are not kept.
        disegnaImmagine(p, m_adatta ? riquadro(m_immagine.deviceIndependentSize(), grande, false) : grande, m_immagine,
                        m_ridotta);
    }
    p.restore();
}

// ---- capsule buttons -----------------------------------------------------------------

void TelaCapsula::disegna(QPainter& p, const QRectF& r) {
    const bool modificatore = m_modo == 1;
    const QColor corpo = m_attivo ? m_colore : QColor::fromRgbF(0.28f, 0.28f, 0.28f);
    p.save();
    p.setPen(Qt::NoPen);
    // The same shape 3 points lower in a darker tone; the face painted over it leaves only a lower
    // lip visible, which reads as thickness.
    p.fillPath(capsula(r.translated(0, 3)), luminosita(corpo, modificatore ? -0.28 : -0.25));
    if (m_attivo)
        p.fillPath(capsula(r), m_colore);
    else
        p.fillPath(capsula(r), verticale(r, {QColor::fromRgbF(0.36f, 0.36f, 0.36f), QColor::fromRgbF(0.26f, 0.26f, 0.26f)}));
    const QRectF lucido = r.adjusted(2, 2, -2, -2);
    // The gradient ends at the centre point, so the lower half of the capsule gets no gloss.
    p.fillPath(capsula(lucido), lineare(QPointF(lucido.center().x(), lucido.top()), lucido.center(),
                                         {bianco(modificatore ? 0.36 : 0.38), bianco(0)}));
    const double a = modificatore ? 0.4 : (m_attivo ? 0.45 : 0.12);
    bordoInterno(p, r, std::min(r.width(), r.height()) / 2, bianco(a), 1.2);
    p.restore();
}

// ---- panel ---------------------------------------------------------------------------

void TelaPannello::disegna(QPainter& p, const QRectF& r) {
    const QPainterPath forma = tondo(r, 26);
    p.save();
    p.setClipPath(forma);
    const double raggio = r.width() * 0.75;
    QRadialGradient fondo(r.left() + 0.5 * r.width(), r.top() + 0.15 * r.height(), raggio);
    fondo.setColorAt(0, m_tinta);
    // The tint stays flat for the first 10 points: at width 400 the radius is 300 and the stop
    // about 0.033. The limit matters below a width of about 13, where 10 / raggio passes 1 and
    // would not be a valid stop.
    fondo.setColorAt(std::min(10 / raggio, 1.0), m_tinta);
    fondo.setColorAt(1, rgb(0.03, 0.05, 0.07));
    p.fillPath(forma, fondo);
    // The inner save keeps the opacity and the shift to the lattice alone. The rounded clip is
    // inherited, and it cuts the rhombs that run past the edges.
    p.save();
    p.setOpacity(0.07);
    p.translate(r.topLeft());
    TelaMotivo::disegnaMotivo(p, r.width(), r.height());
    p.restore();
    p.fillPath(forma, lineare(r.topLeft(), QPointF(r.left(), r.top() + 0.2 * r.height()), {bianco(0.1), bianco(0)}));
    p.setClipping(false);
    bordoInterno(p, r, 26, verticale(r, {rgb(1, 0.95, 0.7), Stile::oroScuro(), rgb(1, 0.88, 0.5)}), 4);
    p.restore();
}

// ---- card ------------------------------------------------------------------------------

void TelaScheda::disegna(QPainter& p, const QRectF& r) {
    const QPainterPath forma = tondo(r, 18);
    p.save();
    p.setPen(Qt::NoPen);
    p.fillPath(forma, rgb(0.035, 0.045, 0.055, 0.94));
    p.fillPath(forma, lineare(r.topLeft(), r.bottomRight(),
                              {alfa(m_colore, 0.62), alfa(m_colore, 0.2), QColor::fromRgbF(0.03f, 0.03f, 0.03f)}));
    p.fillPath(forma, nero(0.28));
    p.fillPath(forma, lineare(r.topLeft(), QPointF(r.left(), r.top() + 0.4 * r.height()), {bianco(0.13), bianco(0)}));
    // Either flag brings the bright gold rim, but only `m_sopra` makes it wider.
    const bool vivo = m_sopra || m_acceso;
    const QLinearGradient bordo = vivo ? verticale(r, {rgb(1, 0.9, 0.55), Stile::oro(), Stile::oroScuro()})
                                       : verticale(r, {alfa(Stile::oro(), 0.8), alfa(Stile::oroScuro(), 0.45)});
    bordoInterno(p, r, 18, bordo, m_sopra ? 2.4 : 1.5);
    p.restore();
}

// ---- lattice, screw, ribbon ---------------------------------------------------------------

void TelaMotivo::disegnaMotivo(QPainter& p, double larghezza, double altezza) {
    p.fillPath(percorso(larghezza, altezza), Stile::oro());
}

QPainterPath TelaMotivo::percorso(double larghezza, double altezza) {
    QPainterPath rombi;
    // Rows and columns run on past the far edges so that no strip stays bare: a height of 100
    // gives rows at 0, 36, 72 and 108. Rhombs on the border stick out, so callers have to clip.
    for (int riga = 0; riga * 36 < altezza + 36; ++riga) {
        // Odd rows move by half a step, which sets their rhombs between those of the rows above
        // and below.
        const double y = riga * 36, s = riga % 2 == 1 ? 18 : 0;
        for (double x = 0; x < larghezza + 36; x += 36) {
            rombi.moveTo(x + s, y - 8);
            rombi.lineTo(x + s + 6, y);
            rombi.lineTo(x + s, y + 8);
            rombi.lineTo(x + s - 6, y);
            rombi.closeSubpath();
        }
    }
    return rombi;
}

void TelaMotivo::disegna(QPainter& p, const QRectF& r) {
    p.save();
    // Set before the shift, because `r` is given in the coordinates that hold until then.
    p.setClipRect(r);
    p.translate(r.topLeft());
    disegnaMotivo(p, r.width(), r.height());
    p.restore();
}

void TelaVite::disegna(QPainter& p, const QRectF& r) {
    p.save();
    // The light sits up and to the left, with a fixed radius of 6 points whatever the size of the
    // head.
    QRadialGradient testa(r.left() + 0.35 * r.width(), r.top() + 0.3 * r.height(), 6);
    testa.setColorAt(0, rgb(1, 0.93, 0.65));
    testa.setColorAt(1, rgb(0.62, 0.4, 0.06));
    p.setPen(Qt::NoPen);
    p.setBrush(testa);
    p.drawEllipse(r);
    // With the origin at the centre the slot turns about the middle of the head. It is as long as
    // the head is wide, so its ends meet the edge of a round one.
    p.translate(r.center());
    p.rotate(35);
    p.fillRect(QRectF(-r.width() / 2, -0.8, r.width(), 1.6), rgb(0.35, 0.2, 0.02));
    p.restore();
}

QPainterPath TelaCodaNastro::percorso(const QRectF& r) {
    QPainterPath p;
    p.moveTo(r.right(), r.top());
    p.lineTo(r.left(), r.top());
    // This point, 0.3 of the width inwards, cuts the swallowtail notch; the right side stays
    // straight, to go under the band.
    p.lineTo(r.left() + 0.3 * r.width(), r.center().y());
    p.lineTo(r.left(), r.bottom());
    p.lineTo(r.right(), r.bottom());
    p.closeSubpath();
    return p;
}

void TelaCodaNastro::disegna(QPainter& p, const QRectF& r) { p.fillPath(percorso(r), m_colore); }

void TelaNastro::disegna(QPainter& p, const QRectF& r) {
    // The ribbon has fixed measures round the centre, and `r` gives nothing but that centre.
    const QPointF c = r.center();
    const QColor scuro = rgb(0.45, 0.03, 0.05);
    p.save();
    // Tails go first: this one spans 225 to 165 points left of the centre and the band starts at
    // 200, so 25 points stay in sight. Being 12 lower, the tail also shows 8 points below the
    // band.
    p.fillPath(TelaCodaNastro::percorso(QRectF(c.x() - 225, c.y() - 25 + 12, 60, 50)), scuro);
    // The right end is the left one mirrored about its own centre.
    p.save();
    p.translate(c.x() + 195, 0);
    p.scale(-1, 1);
    p.fillPath(TelaCodaNastro::percorso(QRectF(-30, c.y() - 25 + 12, 60, 50)), scuro);
    p.restore();
    const QRectF fascia(c.x() - 200, c.y() - 29, 400, 58);
    auto disegnaFascia = [&](QPainter& q) {
        q.fillPath(tondo(fascia, 8), verticale(fascia, {rgb(0.95, 0.22, 0.2), rgb(0.6, 0.04, 0.06)}));
        bordoInterno(q, fascia, 8, Stile::oro(), 3);
    };
    conOmbra(p, boundingRect(), nero(0.5), 6, QPointF(0, 4), disegnaFascia);
    QFont f = Stile::titolo(32);
    // The spacing must be set before the metrics are taken, or the measured width would leave it
    // out.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    const QFontMetricsF m(f);
    // The line's own box, not the item's, carries the gradient, so the full run from pale to deep
    // gold falls on the text.
    QRectF riga(0, 0, m.horizontalAdvance(m_testo), m.height());
    riga.moveCenter(c);
    scritta(p, riga, m_testo, f, verticale(riga, {rgb(1, 0.97, 0.75), Stile::oro()}), nero(0.6), 2.5);
    p.restore();
}

// ---- gold lettering --------------------------------------------------------------------------

QFont TelaTitolo::faccia() const { return Stile::titolo(m_dimensione); }

void TelaTitolo::disegna(QPainter& p, const QRectF& r) {
    const QFont f = faccia();
    const QFontMetricsF m(f);
    QRectF riga(0, 0, m.horizontalAdvance(testo()), m.height());
    riga.moveCenter(r.center());
    QPainterPath lettere;
    // The path starts at the baseline, which lies one ascent below the top of the line.
    lettere.addText(riga.left(), riga.top() + m.ascent(), f, testo());
    p.save();
    p.setPen(Qt::NoPen);
    // Copies one point apart stack into a solid edge under the letters: with 3 copies it is 3
    // points deep, with 0 there is none.
    for (int k = 1; k <= m_copie; ++k) p.fillPath(lettere.translated(0, k), rgb(0.36, 0.2, 0.03));
    QLinearGradient oro(QPointF(riga.center().x(), riga.top()), QPointF(riga.center().x(), riga.bottom()));
    oro.setColorAt(0, rgb(1, 0.95, 0.72));
    // The drop from bright to dark gold takes only the middle tenth of the height, which gives the
    // look of a horizon mirrored in metal.
    oro.setColorAt(0.45, rgb(0.98, 0.78, 0.3));
    oro.setColorAt(0.55, rgb(0.72, 0.46, 0.08));
    oro.setColorAt(1, rgb(0.96, 0.74, 0.26));
    p.fillPath(lettere, oro);
    if (m_lucido) {
        // The sheen lies only where the text moved 2 points down covers it.
        p.setClipPath(lettere.translated(0, 2));
        p.fillPath(lettere, lineare(QPointF(riga.center().x(), riga.top()), riga.center(), {bianco(0.65), bianco(0)}));
    }
    p.restore();
}

// ---- dark backdrop -----------------------------------------------------------------------------

void TelaSfondo::disegna(QPainter& p, const QRectF& r) {
    p.fillRect(r, Stile::inchiostro());
    QRadialGradient alone(r.left() + 0.5 * r.width(), r.top() + 0.25 * r.height(), 760);
    alone.setColorAt(0, alfa(m_tinta, 0.9));
    // The tint is flat over the first 20 of 760 points and then fades. Beyond 760 the gradient
    // stays at the ink colour, the same as the fill beneath.
    alone.setColorAt(20.0 / 760, alfa(m_tinta, 0.9));
    alone.setColorAt(1, Stile::inchiostro());
    p.fillRect(r, alone);
    const QColor puntino = bianco(0.035);
    for (const QPointF& q : Particelle::puntini(r.size())) p.fillRect(QRectF(r.topLeft() + q, QSizeF(1.5, 1.5)), puntino);
}

// ---- portraits -----------------------------------------------------------------------------------

void TelaAvatar::cambiato() {
    if (!isComponentComplete()) return;
    // An empty name is a valid state, so `m_presa` alone could not tell "nothing taken yet" from
    // "taken with no portrait"; the flag does.
    if (m_haPresa && m_presa == m_volto) return;
    m_haPresa = true;
    m_presa = m_volto;
    m_faccia = m_volto.isEmpty() ? QImage() : Ritratti::immagine(m_volto);
    m_ridotta = QImage();
}

void TelaAvatar::disegna(QPainter& p, const QRectF& r) {
    const QColor base = Conti::coloreAvatar(m_nome);
    QPainterPath cerchio;
    cerchio.addEllipse(r);
    p.save();
    p.setPen(Qt::NoPen);
    p.fillPath(cerchio, verticale(r, {base, alfa(base, 0.45)}));
    QRadialGradient luce(r.left() + 0.32 * r.width(), r.top() + 0.22 * r.height(), 26);
    luce.setColorAt(0, bianco(0.45));
    luce.setColorAt(1, bianco(0));
    p.fillPath(cerchio, luce);
    // The name of the portrait decides, not the picture: when a named portrait gives a null
    // picture, the coloured disc stays without initials.
    if (!m_volto.isEmpty()) {
        p.setClipPath(cerchio);
        // The picture is scaled to cover the disc and the circular clip cuts the overhang. The
        // clip then goes, so that the rim keeps its smooth edge.
        if (!m_faccia.isNull()) disegnaImmagine(p, riquadro(m_faccia.deviceIndependentSize(), r, true), m_faccia, m_ridotta);
        p.setClipping(false);
    } else {
        scritta(p, r, Conti::iniziali(m_nome), Stile::titolo(21), QBrush(Qt::white), nero(0.6), 1.5);
    }
    rim(p, r, m_aDestra ? verticale(r, {rgb(0.62, 0.84, 1.0), rgb(0.14, 0.45, 0.82)}) : rimOro(r), 2.5);
    p.restore();
}

void TelaRitratto::disegna(QPainter& p, const QRectF& r) {
    QPainterPath cerchio;
    cerchio.addEllipse(r);
    p.save();
    p.setClipPath(cerchio);
    p.setPen(Qt::NoPen);
    p.fillPath(cerchio, verticale(r, {rgb(0.16, 0.42, 0.62), rgb(0.05, 0.16, 0.26)}));
    // The figure stands as tall as a 27-point glyph, 3 points low.
    QRectF box(0, 0, 28, 28);
    // The box is centred 3 points below the middle of the disc and has a fixed size, whatever the
    // size of the item.
    box.moveCenter(r.center() + QPointF(0, 3));
    const QPainterPath persona = Simboli::percorso(QStringLiteral("person.fill"), box);
    p.fillPath(persona.translated(0, 1.5), nero(0.5));
    // The gradient spans the bounds of the glyph itself, so the gold runs its full range from head
    // to shoulders.
    p.fillPath(persona, verticale(persona.boundingRect(), {rgb(1.0, 0.95, 0.7), Stile::oro()}));
    QRadialGradient luce(r.left() + 0.32 * r.width(), r.top() + 0.22 * r.height(), 26);
    luce.setColorAt(0, bianco(0.35));
    luce.setColorAt(1, bianco(0));
    p.fillPath(cerchio, luce);
    rim(p, r, rimOro(r), 2.5);
    p.restore();
}

TelaCheGira::TelaCheGira(double gradiAlSecondo, QQuickItem* parent)
    : Tela(parent), m_gradiAlSecondo(gradiAlSecondo) {}

// Taken from the clock rather than added up frame by frame, so a late frame does not slow the
// turn. At 200 degrees a second, 2 seconds make 400, that is 40.
double TelaCheGira::giroOra() const { return std::fmod(orologio() * m_gradiAlSecondo, 360); }

void TelaCheGira::itemChange(ItemChange modifica, const ItemChangeData& dato) {
    // A software rasteriser shows it still, at the turn it had when it came on screen: a
    // turn at every frame would keep the whole window drawing.
    if (modifica == ItemSceneChange) {
        // The link to the former window goes first, or that window would go on turning the item.
        // When the item leaves a scene, the new window is null and no link is made.
        disconnect(m_giro);
        if (dato.window && !Risparmio::condiviso()->attivo())
            m_giro = connect(dato.window, &QQuickWindow::afterAnimating, this, &TelaCheGira::gira);
    }
    Tela::itemChange(modifica, dato);
    // Sets the angle at once, before the next frame, and restarts the chain of updates that ends
    // while the item is hidden.
    if (modifica == ItemVisibleHasChanged || modifica == ItemSceneChange) gira();
}

void TelaCheGira::gira() {
    setRotation(giroOra());
    // Each update asks for a frame, whose afterAnimating signal calls this method again. Without a
    // live `m_giro`, as in saving mode, no frame is requested and the item stands still.
    if (isVisible() && !fermo() && window() && m_giro) window()->update();
}

// At 200 degrees a second a full turn takes 1.8 seconds.
TelaAnello::TelaAnello(QQuickItem* parent) : TelaCheGira(200, parent) {}

void TelaAnello::disegna(QPainter& p, const QRectF& r) {
    // Both ends of the sweep are transparent, so no seam shows where it closes.
    const QGradientStops stop{{0, alfa(m_colore, 0)}, {1.0 / 3, m_colore}, {2.0 / 3, Qt::white}, {1, alfa(m_colore, 0)}};
    const QRectF area = boundingRect();
    auto anello = [&](QPainter& q) {
        q.setBrush(Qt::NoBrush);
        q.setPen(QPen(QBrush(conicaOraria(r.center(), 0, stop)), 4));
        q.drawEllipse(r);
    };
    // Blurred by a radius of 1.2 points.
    QImage img(int(std::ceil(area.width() * 2)), int(std::ceil(area.height() * 2)), QImage::Format_ARGB32_Premultiplied);
    // Twice as many pixels as points, with the ratio set to match, lets the ring be drawn in the
    // item's own points.
    img.setDevicePixelRatio(2);
    img.fill(Qt::transparent);
    {
        // The block ends this painter before the blur reads the image.
        QPainter q(&img);
        q.setRenderHint(QPainter::Antialiasing);
        anello(q);
    }
    p.drawImage(area.topLeft(), sfocata(img, 1.2));
}

// ---- rays, border --------------------------------------------------------------------------------

TelaRaggi::TelaRaggi(QQuickItem* parent) : TelaCheGira(8, parent) {}

void TelaRaggi::disegna(QPainter& p, const QRectF& r) {
    // With no rays there is nothing to paint, and a negative count ends here too.
    if (m_numero <= 0) return;
    const QPointF M = r.center();
    // The light fades out at 0.7 of the rays' length, on the inscribed circle.
    const double L = 0.5 * std::min(r.width(), r.height()) / 0.7;
    p.save();
    // The rays are longer than the item: a 140-point square gives L = 100, while the light is gone
    // at 70.
    p.setClipRect(r);
    raggi(p, M, L, m_numero, m_colore);
    p.restore();
}

void TelaRaggiLenti::disegna(QPainter& p, const QRectF& r) {
    if (m_numero <= 0) return;
    const QPointF M = r.center();
    const double L = 0.5 * std::min(r.width(), r.height());
    // A ray takes 0.9π/n out of a pitch of 2π/n, so a little under half the circle is lit: 12 rays
    // stand 30° apart and are 13.5° wide. The test above keeps n from being 0.
    const double w = 0.9 * M_PI / m_numero;
    QRadialGradient luce(M, L);
    luce.setColorAt(0, alfa(m_colore, 0.55));
    luce.setColorAt(1, alfa(m_colore, 0));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < m_numero; ++i) {
        const double a = 2 * M_PI * i / m_numero;
        QPainterPath raggio;
        raggio.moveTo(M);
        raggio.lineTo(M + L * QPointF(std::cos(a), std::sin(a)));
        raggio.lineTo(M + L * QPointF(std::cos(a + w), std::sin(a + w)));
        raggio.closeSubpath();
        p.fillPath(raggio, luce);
    }
}

void TelaBordo::disegna(QPainter& p, const QRectF& r) {
    bordoInterno(p, r, m_raggio, verticale(r, {rgb(1, 0.92, 0.6), Stile::oro(), Stile::oroScuro()}), m_spessore);
    // Only the last 22 % of the turn carries light, peaking at 0.9; the rest is clear and leaves
    // the gold below as it is.
    const QGradientStops stop{{0, bianco(0)}, {0.78, bianco(0)}, {0.9, bianco(0.95)}, {1, bianco(0)}};
    // `m_fase` counts whole turns: 0.25 moves the start of the sweep by a quarter of the circle.
    bordoInterno(p, r, m_raggio, conicaOraria(r.center(), m_fase * 2 * M_PI, stop), m_spessore);
}

// ---- particles ------------------------------------------------------------------------------------

TelaCoriandoli::TelaCoriandoli(QQuickItem* parent) : Tela(parent) { impostaAnimato(true); }

void TelaCoriandoli::disegna(QPainter& p, const QRectF& r) {
    for (const auto& c : Particelle::coriandoli(trascorso(), m_quanti, r.size())) {
        // Saved for each piece, since the shift, turn and squeeze would otherwise add up from one
        // to the next.
        p.save();
        p.translate(r.topLeft() + c.centro);
        p.rotate(c.angolo / gradi);
        // Squeezing after the turn acts along the piece's own width, not the screen's, so it seems
        // to flip as it falls.
        p.scale(c.schiaccia, 1);
        p.setOpacity(c.opacita);
        p.fillRect(QRectF(-c.larghezza / 2, -c.altezza / 2, c.larghezza, c.altezza), Particelle::coloreCoriandolo(c.colore));
        p.restore();
    }
}

TelaScintille::TelaScintille(QQuickItem* parent) : Tela(parent) { impostaAnimato(true); }

void TelaScintille::disegna(QPainter& p, const QRectF& r) {
    p.save();
    // Colours are added to what lies beneath, so overlapping sparks grow brighter instead of
    // hiding each other.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setPen(Qt::NoPen);
    for (const auto& s : Particelle::scintille(trascorso(), r.size())) {
        const QPointF c = r.topLeft() + s.centro;
        // A faint halo of twice the radius goes under the bright core; both fade by the same
        // factor.
        p.setBrush(rgb(1, 0.8, 0.3, 0.35 * s.dissolvenza));
        p.drawEllipse(c, 2 * s.raggio, 2 * s.raggio);
        p.setBrush(rgb(1, 0.97, 0.8, s.dissolvenza));
        p.drawEllipse(c, s.raggio, s.raggio);
    }
    p.restore();
}

// The sparkles loop for ever: a software rasteriser shows them still.
TelaScintilleBordo::TelaScintilleBordo(QQuickItem* parent) : Tela(parent) {
    // Saving mode is read once, when the item is made; a later change does not reach this setting.
    impostaAnimato(!Risparmio::condiviso()->attivo());
}

void TelaScintilleBordo::disegna(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(Qt::NoPen);
    for (const auto& l : Particelle::scintilleBordo(orologio(), m_numero, r.size())) {
        const QPointF c = r.topLeft() + l.centro;
        // The glow reaches zero exactly at the radius of the ellipse that carries it, so the disc
        // shows no edge.
        QRadialGradient alone(c, 1.4 * l.raggio);
        alone.setColorAt(0, rgb(1, 0.9, 0.5, 0.5 * l.impulso));
        alone.setColorAt(1, rgb(1, 0.9, 0.5, 0));
        p.setBrush(alone);
        p.drawEllipse(c, 1.4 * l.raggio, 1.4 * l.raggio);
        p.fillPath(Stellina::percorso(c, l.raggio), bianco(0.9 * l.impulso));
    }
    p.restore();
}
