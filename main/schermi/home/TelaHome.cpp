/*
 * Paints the home's pictures, tiles, discs, progress arcs and empty slots with QPainter. The
 * picture item turns a key or a list of colours into an image in cambiato, keeps it, and in
 * disegna just fits, turns and draws it. The other items keep no image and build their look from
 * gradients, shadows and borders, using the shared gold tones and the Pittura helpers. Properties
 * such as the pointer's and the pulse's strength feed directly into widths, radii and opacities.
 */
#include "TelaHome.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "ContiHome.h"
#include "EventoSpeciale.h"
#include "FacciaRuota.h"
#include "FigureGioco.h"
#include "Figure.h"
#include "IconaTrofeo.h"
#include "Palle3D.h"
#include "Particelle.h"
#include "Pittura.h"

// ---- pictures -----------------------------------------------------------------------------

QImage TelaFiguraHome::prendi(const QString& chiave, const QVariantList& colori) {
    // Colours win over the key, which is then ignored.
    if (!colori.isEmpty()) return TelaImmagine::prendi(QString(), colori);
    if (chiave == QLatin1String("bianca")) return Palle3D::bianca();
    if (chiave == QLatin1String("coppia")) return Palle3D::coppia();
    if (chiave == QLatin1String("torneo")) return FigureGioco::torneo();
    if (chiave == QLatin1String("ruota")) return FacciaRuota::immagine(430, false);
    // Both prefixes are seven characters long, hence mid(7): "trofeo:12" asks for trophy 12. A
    // tail that is not a number becomes 0.
    if (chiave.startsWith(QLatin1String("trofeo:"))) return IconaTrofeo::immagine(chiave.mid(7).toInt(), 64);
    if (chiave.startsWith(QLatin1String("evento:"))) {
        EventoSpeciale e;
        const QString nome = chiave.mid(7);
        // The rule's text is compared with its explicit length, so it need not end in a null. An
        // unknown name leaves the event's default rule in place.
        for (auto r : {EventoSpeciale::Regola::senzaGuida, EventoSpeciale::Regola::lampo, EventoSpeciale::Regola::notte9,
                       EventoSpeciale::Regola::corsa})
            if (nome == QLatin1String(regola::raw(r).data(), static_cast<qsizetype>(regola::raw(r).size()))) e.regola = r;
        return FigureGioco::evento(e);
    }
    return TelaImmagine::prendi(chiave, {});
}

void TelaFiguraHome::cambiato() {
    if (!isComponentComplete()) return;
    // Comes before the comparison below, because the spin can change while the picture stays the
    // same.
    impostaAnimato(m_gira != 0);
    // Key and colours joined by commas identify the picture: no key and colours 1 and 2 give
    // ",1,2". An equal text means the image in hand is still right and is not fetched again.
    QString voluta = m_chiave;
    for (const QVariant& v : m_colori) voluta += QLatin1Char(',') + v.toString();
    if (voluta == m_presa) return;
    m_presa = voluta;
    m_immagine = prendi(m_chiave, m_colori);
}

void TelaFiguraHome::disegna(QPainter& p, const QRectF& r) {
    if (m_immagine.isNull()) return;
    // Size in logical units, so an image with a higher pixel ratio is not drawn too large.
    const QSizeF s = m_immagine.deviceIndependentSize();
    // A 200 × 100 picture in a 100 × 100 item becomes 100 × 50 when fitted, or 200 × 100 when
    // filling, with the overhang clipped.
    QSizeF d = s.scaled(r.size(), m_riempi ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    QRectF dove(QPointF(), d);
    dove.moveCenter(r.center());
    p.save();
    // Set before the rotation, so the clip stays upright while the picture turns inside it.
    if (m_riempi) p.setClipRect(r);
    const double a = angoloA(m_gira, m_angolo, orologio());
    if (a != 0) {
        // Moving the origin to the centre and back makes the picture turn about its middle instead
        // of the item's corner.
        p.translate(r.center());
        p.rotate(std::fmod(a, 360.0));
        p.translate(-r.center());
    }
    p.drawImage(dove, m_immagine);
    p.restore();
}

// ---- tiles, discs, rings ------------------------------------------------------------------

namespace {

QColor conAlfa(const QColor& c, double a) { return Pittura::alfa(c, a); }
QColor bianco(double a) { return QColor::fromRgbF(1, 1, 1, static_cast<float>(a)); }
QColor nero(double a) { return QColor::fromRgbF(0, 0, 0, static_cast<float>(a)); }
const QColor oro = QColor::fromRgbF(0.95f, 0.71f, 0.20f);
const QColor oroScuro = QColor::fromRgbF(0.70f, 0.47f, 0.08f);
// Linear blend of the four channels: t = 0 gives a, t = 1 gives b. The channels must stay within 0
// to 1, so t should too.
QColor mescola(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

}  // namespace

void TelaVoceHome::disegna(QPainter& p, const QRectF& r) {
    const double raggio = m_grande ? 22 : 16;
    const QPainterPath forma = Pittura::tondo(r, raggio);
    // Layer 0 paints the shadow and the ground and stops; other values paint just the sheen and
    // the border, leaving the rest see-through.
    if (m_strato == 0) {
        // The shadow deepens with the pointer: radius 12 to 18, 7 to 10 points down.
        Pittura::soloOmbra(p, boundingRect(), nero(0.6), 12 + 6 * m_sopra, QPointF(0, 7 + 3 * m_sopra),
                           [&](QPainter& q) { q.fillPath(forma, Qt::black); });
        p.fillPath(forma, QColor::fromRgbF(0.035f, 0.045f, 0.055f, 0.94f));
        p.fillPath(forma, Pittura::lineare(r.topRight(), r.bottomLeft(),
                                           {conAlfa(m_colore, 0.85), conAlfa(m_colore, 0.35), QColor::fromRgbF(0.03f, 0.03f, 0.03f)}));
        // The veil darkens the colour beneath it; the glow is painted afterwards so that it keeps
        // its full strength.
        p.fillPath(forma, nero(0.35));
        // The glow sits towards the upper right: in a 400 × 200 tile at (328, 50) from its corner.
        QRadialGradient bagliore(QPointF(r.left() + 0.82 * r.width(), r.top() + 0.25 * r.height()), m_grande ? 220 : 120);
        bagliore.setColorAt(0, conAlfa(m_colore, 0.55));
        bagliore.setColorAt(1, conAlfa(m_colore, 0));
        p.fillPath(forma, bagliore);
        return;
    }
    p.fillPath(forma, Pittura::lineare(r.topLeft() + QPointF(0, 0), QPointF(r.left(), r.center().y()),
                                       {bianco(0.16), bianco(0.02)}));
    const bool vivo = m_evidenzia;
    // A highlighted tile has the bright border even without the pointer. The width still follows
    // the pointer, from 1.6 to 2.5.
    const double s = vivo ? 1 : m_sopra;
    QLinearGradient bordo(r.topLeft(), r.bottomLeft());
    bordo.setColorAt(0, mescola(conAlfa(oro, 0.85), QColor::fromRgbF(1, 0.9f, 0.55f), s));
    bordo.setColorAt(0.5, mescola(conAlfa(oroScuro, 0.6), oro, s));
    bordo.setColorAt(1, mescola(conAlfa(oroScuro, 0.35), oroScuro, s));
    Pittura::bordoInterno(p, r, raggio, bordo, 1.6 + 0.9 * m_sopra);
}

void TelaDiscoHome::disegna(QPainter& p, const QRectF& r) {
    QPainterPath disco;
    disco.addEllipse(r);
    // When lit, the shadow becomes a halo in the disc's colour, centred and pulsing: over a pulse
    // from 0 to 1 its radius goes from 7 to 15 and its opacity from 0.35 to 0.95.
    if (m_acceso)
        Pittura::soloOmbra(p, boundingRect(), conAlfa(m_colore, 0.35 + 0.6 * m_respiro), 7 + 8 * m_respiro, QPointF(),
                           [&](QPainter& q) { q.fillPath(disco, Qt::black); });
    else
        Pittura::soloOmbra(p, boundingRect(), nero(0.6), 7, QPointF(0, 4), [&](QPainter& q) { q.fillPath(disco, Qt::black); });
    QRadialGradient fondo(QPointF(r.left() + 0.4 * r.width(), r.top() + 0.3 * r.height()), 50);
    fondo.setColorAt(0, m_colore);
    fondo.setColorAt(0.5, conAlfa(m_colore, 0.45));
    fondo.setColorAt(1, QColor::fromRgbF(0.04f, 0.04f, 0.04f));
    p.fillPath(disco, fondo);
    // The inset of 3 keeps the sheen clear of the 2.5 wide rim.
    const QRectF dentro = r.adjusted(3, 3, -3, -3);
    QPainterPath lucido;
    lucido.addEllipse(dentro);
    p.fillPath(lucido, Pittura::lineare(dentro.topLeft(), QPointF(dentro.left(), dentro.center().y()), {bianco(0.22), bianco(0)}));
    QLinearGradient orlo(r.topLeft(), r.bottomLeft());
    orlo.setColorAt(0, QColor::fromRgbF(1, 0.92f, 0.6f));
    orlo.setColorAt(0.5, oro);
    orlo.setColorAt(1, oroScuro);
    Pittura::bordoInterno(p, r, r.width() / 2, orlo, 2.5);
}

void TelaArcoHome::disegna(QPainter& p, const QRectF& r) {
    // Values outside 0 to 1 are cut to a full or empty turn. A quarter gives a sweep of -1440
    // sixteenths, that is 90 degrees clockwise from the top.
    const double f = std::clamp(static_cast<double>(m_frazione), 0.0, 1.0);
    // The pen straddles its path, so pulling the path in by half the thickness keeps the stroke
    // inside the item.
    const QRectF c = r.adjusted(m_spessore / 2, m_spessore / 2, -m_spessore / 2, -m_spessore / 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor::fromRgbF(1, 0.93f, 0.6f));
    g.setColorAt(1, oro);
    QPen penna(QBrush(g), m_spessore, Qt::SolidLine, Qt::RoundCap);
    p.setPen(penna);
    p.setBrush(Qt::NoBrush);
    // Qt's angles run anticlockwise from three o'clock, in sixteenths of a degree.
    p.drawArc(c, 90 * 16, -static_cast<int>(std::lround(f * 360 * 16)));
}

void TelaPostoVuoto::disegna(QPainter& p, const QRectF& r) {
    const QPainterPath forma = Pittura::tondo(r, 10);
    p.fillPath(forma, nero(0.35));
    QPen tratteggio(bianco(0.28), 1.5);
    // Dash lengths count in pen widths; dividing by 1.5 makes them 5 drawn and 4 blank in item
    // units.
    tratteggio.setDashPattern({5 / 1.5, 4 / 1.5});
    p.setPen(tratteggio);
    p.setBrush(Qt::NoBrush);
    // Half the pen width is taken off both the sides and the corner radius, 10 to 9.25, so the
    // dashed line follows the edge of the filled shape.
    p.drawPath(Pittura::tondo(r.adjusted(0.75, 0.75, -0.75, -0.75), 9.25));
}

