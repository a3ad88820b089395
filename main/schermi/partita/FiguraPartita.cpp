/*
 * Paints the pictures of the match screens, from the power bar and the spin disc to the player
 * cards and the end panel. FiguraPartita::disegna chooses one by the name in m_figura and passes
 * on the item's value, colour and flags where the picture uses them. The rectangle r is the body
 * of the picture and the item around it leaves room for shadows, which is why many helpers work
 * out a larger area than r. Shadowed pictures are drawn inside a callback of conOmbra, and the
 * drawing code there must use the painter it receives, not the outer one. Several pictures have
 * fixed sizes and take only their centre from r.
 */
#include "FiguraPartita.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "Figure.h"
#include "Simboli.h"
#include "Pittura.h"
#include "Stile.h"

using namespace Pittura;

namespace {

QColor grigio(double g, double a = 1) { return Stile::rgb(g, g, g, a); }
QColor bianco(double a) { return Stile::rgb(1, 1, 1, a); }
QColor nero(double a) { return Stile::rgb(0, 0, 0, a); }

// Takes a diameter, while addEllipse wants radii, hence the halves.
QPainterPath cerchio(QPointF c, double diametro) {
    QPainterPath p;
    p.addEllipse(c, diametro / 2, diametro / 2);
    return p;
}

void pozzo(QPainter& p, const QRectF& r, double potenza) {
    const QPainterPath forma = tondo(r, 23);
    p.fillPath(forma, lineare(r.topLeft(), r.topRight(), {grigio(0.02), grigio(0.1)}));
    // The fill grows from the top edge downwards; clamping keeps it within the well for a power
    // outside 0 to 1.
    const double alto = r.height() * std::clamp(potenza, 0.0, 1.0);
    if (alto > 0) {
        p.save();
        // Only the clip follows the power, while the gradient below spans the whole well. The
        // colours therefore keep their places and more power uncovers more of them: a 300 tall
        // well at 0.8 shows its first 240.
        p.setClipRect(QRectF(r.left(), r.top(), r.width(), alto));
        p.setOpacity(0.9);
        p.fillPath(forma, verticale(r, {Stile::rgb(0.25, 0.85, 0.40), Stile::rgb(1.00, 0.85, 0.20),
                                        Stile::rgb(0.95, 0.25, 0.18)}));
        // Clip and opacity must be undone here, or the marks would be faint and cut off at the
        // fill's end.
        p.restore();
    }
    // Ten marks 30 apart from the top edge; the first does not show, the fifth is wide.
    for (int i = 1; i < 10; ++i) {
        const double w = i % 5 == 0 ? 20 : 10;
        p.fillRect(QRectF(r.center().x() - w / 2, r.top() + 30 * i, w, 1.2), bianco(0.22));
    }
}

void vetro(QPainter& p, const QRectF& r) {
    const QPainterPath forma = tondo(r, 23);
    // The corner matches that of pozzo, so the glass fits the well when both get the same
    // rectangle. The middle stop is fully clear, which keeps the fill visible through it.
    p.fillPath(forma, lineare(r.topLeft(), r.topRight(), {bianco(0.16), bianco(0), nero(0.25)}));
    bordoInterno(p, r, 23,
                 verticale(r, {Stile::rgb(1.00, 0.92, 0.60), Stile::oroScuro(), Stile::rgb(1.00, 0.85, 0.45)}), 2.5);
}

void disco(QPainter& p, const QRectF& r) {
    const QPointF c = r.center();
    // The disc is 114 across whatever the size of r, matching the coordinates that
    // ContiPartita::effettoDa expects from the pointer.
    const QRectF cornice(c.x() - 57, c.y() - 57, 114, 114);
    p.fillPath(cerchio(c, 114),
               verticale(cornice, {Stile::rgb(1.00, 0.93, 0.62), Stile::oroScuro(), Stile::rgb(1.00, 0.85, 0.45)}));
    p.fillPath(cerchio(c, 107), grigio(0.05));
    const QRectF palla(c.x() - 52, c.y() - 52, 104, 104);
    // The focal circle has radius 2, so a small spot stays pure white before the shading starts.
    // The gradient's radius of 81.12 is 0.78 of the ball's 104.
    QRadialGradient g(QPointF(palla.left() + 0.36 * 104, palla.top() + 0.30 * 104), 81.12,
                      QPointF(palla.left() + 0.36 * 104, palla.top() + 0.30 * 104), 2);
    g.setStops({{0, Qt::white}, {1.0 / 3, Stile::rgb(0.97, 0.96, 0.93)}, {2.0 / 3, Stile::rgb(0.80, 0.79, 0.76)},
                {1, Stile::rgb(0.52, 0.51, 0.50)}});
    p.fillPath(cerchio(c, 104), g);
    // The highlight, turned 28° anticlockwise, up and to the left of the centre.
    p.save();
    // The highlight is measured in shares of the ball: 0.19 × 104 = 19.76 to the left and 0.26 ×
    // 104 = 27.04 up. Moving the origin there first makes the rotation turn it about its own
    // centre.
    p.translate(c + QPointF(-19.76, -27.04));
    p.rotate(-28);
    // The light ends at 16.64, just inside the long half-axis of 17.68 but beyond the short one of
    // 11.44, so the long ends fade out while the flat sides keep a soft edge.
    QRadialGradient luce(QPointF(0, 0), 16.64);
    luce.setStops({{0, Qt::white}, {1, bianco(0)}});
    // drawEllipse also strokes with the current pen, which would outline the highlight.
    p.setPen(Qt::NoPen);
    p.setBrush(luce);
    p.drawEllipse(QPointF(0, 0), 35.36 / 2, 22.88 / 2);
    p.restore();
    const QRectF luceBordo(c.x() - 50.5, c.y() - 50.5, 101, 101);
    bordoInterno(p, luceBordo, 50.5, verticale(luceBordo, {bianco(0), bianco(0.35)}), 2.5);
    QPen tratto(nero(0.14), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // The rings are strokes only; a brush left on the painter would fill them over the ball.
    p.setBrush(Qt::NoBrush);
    p.setPen(tratto);
    p.drawEllipse(c, 26, 26);
    // The painter holds its own copy of the pen, so each change of colour needs another setPen to
    // take effect.
    tratto.setColor(nero(0.10));
    p.setPen(tratto);
    // This ring has the radius at which effettoDa reaches full spin, 0.4 × 104 = 41.6; change the
    // two together.
    p.drawEllipse(c, 41.6, 41.6);
    tratto.setColor(nero(0.12));
    p.setPen(tratto);
    // The cross stops 8 short of the ball's edge at both ends, 96 being 104 - 8.
    p.drawLine(QPointF(c.x(), palla.top() + 8), QPointF(c.x(), palla.top() + 96));
    p.drawLine(QPointF(palla.left() + 8, c.y()), QPointF(palla.left() + 96, c.y()));
}

void puntino(QPainter& p, const QRectF& r) {
    const QRectF q(r.center().x() - 8.5, r.center().y() - 8.5, 17, 17);
    // The gradient ends at 9 but its centre is off the middle, so the lower right part lies beyond
    // it and takes the last, dark red.
    QRadialGradient g(QPointF(q.left() + 0.35 * 17, q.top() + 0.30 * 17), 9);
    g.setStops({{0, Stile::rgb(1.00, 0.45, 0.35)}, {1, Stile::rgb(0.75, 0.08, 0.08)}});
    p.fillPath(cerchio(q.center(), 17), g);
    bordoInterno(p, q, 8.5, Qt::white, 2);
}

void anello(QPainter& p, const QRectF& r, double frazione, const QColor& colore) {
    // The ring is 57 across at the middle of its stroke; the 5.5 pen adds 2.75 on either side.
    const QRectF q(r.center().x() - 28.5, r.center().y() - 28.5, 57, 57);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(nero(0.6), 5.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawEllipse(q);
    // With no time left only the dark track remains, without a glow.
    if (frazione <= 0) return;
    QPainterPath arco;
    // Starts the path on the ring itself; otherwise arcTo would join the arc to the path's origin
    // with a straight line.
    arco.arcMoveTo(q, 90);
    // Qt counts angles anticlockwise from three o'clock, so 90 is the top and a negative sweep
    // runs clockwise. A share of 0.25 sweeps -90, from the top to three o'clock; shares above 1
    // stop at a full turn.
    arco.arcTo(q, 90, -360 * std::min(frazione, 1.0));
    const QPen penna(colore, 5.5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    conOmbra(p, r, alfa(colore, 0.8), 4, QPointF(), [&](QPainter& d) {
        d.setBrush(Qt::NoBrush);
        d.setPen(penna);
        d.drawPath(arco);
    });
}

void fondoBarra(QPainter& p, const QRectF& r) {
    // The area starts at the item's corner and repeats the left and top margins on the far sides:
    // for r at (20, 20) sized 200 × 60 it is 240 × 100. The other helpers that add topLeft to
    // bottomRight do the same.
    conOmbra(p, QRectF(QPointF(0, 0), r.bottomRight() + QPointF(r.left(), r.top())), nero(0.6), 10, QPointF(0, 4),
             [&](QPainter& d) {
                 d.fillRect(r, verticale(r, {Stile::rgb(0.03, 0.04, 0.05), Stile::rgb(0.09, 0.11, 0.14, 0.97)}));
                 // The gold line lies inside the bar's bottom edge, so it does not add to the
                 // height, and it fades out at both ends.
                 const QRectF riga(r.left(), r.bottom() - 1.5, r.width(), 1.5);
                 d.fillRect(riga, lineare(riga.topLeft(), riga.topRight(),
                                          {bianco(0), alfa(Stile::oro(), 0.7), bianco(0)}));
             });
}

void tondoPausa(QPainter& p, const QRectF& r) {
    const QRectF q(r.center().x() - 19, r.center().y() - 19, 38, 38);
    p.fillPath(cerchio(q.center(), 38), verticale(q, {grigio(0.22), grigio(0.08)}));
    bordoInterno(p, q, 19, bianco(0.15), 1);
    // The icon's box is 15 square, 7.5 either way from the centre of the circle.
    p.fillPath(Simboli::percorso(QStringLiteral("pause.fill"), QRectF(q.center() - QPointF(7.5, 7.5), QSizeF(15, 15))),
               Stile::crema());
}

void scheda(QPainter& p, const QRectF& r, bool attiva, const QColor& c, bool specchio) {
    const QPainterPath forma = tondo(r, 16);
    // Mirroring swaps only the ends of the tint, so its strong side moves to the right edge; the
    // gloss and the border stay as they are.
    const QPointF da = specchio ? r.topRight() : r.topLeft();
    const QPointF a = specchio ? r.topLeft() : r.topRight();
    // One body serves both states below, so it draws on whichever painter it is given: the one
    // from conOmbra for an active card, the outer one for an idle card.
    auto corpo = [&](QPainter& d) {
        d.fillPath(forma, attiva ? lineare(da, a, {alfa(c, 0.42), alfa(c, 0.1)})
                                 : lineare(da, a, {bianco(0.08), bianco(0.02)}));
        d.fillPath(forma, lineare(r.topLeft(), QPointF(r.left(), r.center().y()), {bianco(0.1), bianco(0)}));
        if (attiva)
            bordoInterno(d, r, 16, verticale(r, {c, alfa(c, 0.45)}), 2);
        else
            bordoInterno(d, r, 16, bianco(0.1), 1);
    };
    if (attiva)
        conOmbra(p, QRectF(QPointF(0, 0), r.bottomRight() + r.topLeft()), alfa(c, 0.45), 10, QPointF(), corpo);
    else
        corpo(p);
}

void capsula(QPainter& p, const QRectF& r) {
    conOmbra(p, QRectF(QPointF(0, 0), r.bottomRight() + r.topLeft()), nero(0.6), 8, QPointF(0, 4), [&](QPainter& d) {
        // The qualifier is needed: inside this namespace the plain name finds the function being
        // defined, which hides the path helper. The call to Pittura::raggi further down needs it
        // for the same reason.
        d.fillPath(Pittura::capsula(r),
                   verticale(r, {Stile::rgb(0.10, 0.12, 0.14, 0.95), Stile::rgb(0.03, 0.04, 0.05, 0.95)}));
        bordoInterno(d, r, r.height() / 2, verticale(r, {Stile::rgb(1.00, 0.92, 0.60), Stile::oroScuro()}), 2);
    });
}

void pannelloFine(QPainter& p, const QRectF& r, bool vinta) {
    const QPainterPath forma = tondo(r, 28);
    conOmbra(p, QRectF(QPointF(0, 0), r.bottomRight() + r.topLeft()), nero(0.75), 30, QPointF(0, 12),
             [&](QPainter& d) {
                 const QPointF centro(r.left() + 0.5 * r.width(), r.top() + 0.3 * r.height());
                 // The glow has a fixed reach of 420 from a point at 30% of the height; parts of a
                 // larger panel beyond that take the outer colour evenly.
                 QRadialGradient g(centro, 420, centro, 10);
                 g.setStops(vinta ? QGradientStops{{0, Stile::rgb(0.16, 0.36, 0.22)}, {1, Stile::rgb(0.03, 0.1, 0.06)}}
                                  : QGradientStops{{0, Stile::rgb(0.16, 0.2, 0.26)}, {1, Stile::rgb(0.04, 0.06, 0.09)}});
                 d.fillPath(forma, g);
                 // Keeps the clip, the faint opacity and the shift to the motif alone; the gloss
                 // and the border after it need full opacity and the item's coordinates.
                 d.save();
                 d.setClipPath(forma);
                 d.setOpacity(0.08);
                 // The motif is given only a width and a height, so the origin has to move to the
                 // panel's corner first.
                 d.translate(r.topLeft());
                 TelaMotivo::disegnaMotivo(d, r.width(), r.height());
                 d.restore();
                 d.fillPath(forma, lineare(r.topLeft(), QPointF(r.left(), r.top() + r.height() / 4),
                                           {bianco(0.1), bianco(0)}));
                 // The border also tells the result: 5 wide after a win, 2 otherwise.
                 bordoInterno(d, r, 28,
                              verticale(r, {Stile::rgb(1.0, 0.95, 0.7), Stile::oroScuro(), Stile::rgb(1.0, 0.88, 0.5)}),
                              vinta ? 5 : 2);
             });
}

// Fourteen gold rays fading out from the centre, opaque to radius 30 and gone at 300; the
// view turns the still picture.
void raggi(QPainter& p, const QRectF& r) {
    constexpr int numero = 14;
    // The rays get a picture of their own because the mask below erases whatever lies under it,
    // which on p would include things already painted. It covers r plus equal margins on both
    // sides.
    QImage tela(int(std::ceil(2 * r.left() + r.width())), int(std::ceil(2 * r.top() + r.height())),
               QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    tela.fill(Qt::transparent);
    {
        // The inner block ends this painter before the picture is drawn onto p.
        QPainter q(&tela);
        q.setRenderHint(QPainter::Antialiasing);
        const QPointF M = r.center();
        Pittura::raggi(q, M, 0.75 * std::max(r.width(), r.height()), numero, Stile::oro());
        // This mode keeps what is already there in proportion to the alpha of the new paint, so
        // the mask's black matters only for its opacity. At radius 165, halfway from 30 to 300,
        // half of each ray remains.
        q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QRadialGradient maschera(M, 300);
        maschera.setColorAt(0, Qt::black);
        maschera.setColorAt(30.0 / 300, Qt::black);
        maschera.setColorAt(1, Qt::transparent);
        // Covers the whole picture, since the gradient stays transparent past 300 and so wipes the
        // outer ends of the rays.
        q.fillRect(QRectF(0, 0, tela.width(), tela.height()), maschera);
    }
    p.drawImage(QPointF(0, 0), tela);
}

}  // namespace

void FiguraPartita::disegna(QPainter& p, const QRectF& r) {
    const QString& f = m_figura;
    // An empty body draws nothing, which also spares the helpers gradients and images without a
    // size.
    if (r.width() <= 0 || r.height() <= 0) return;
    // The whole item, margins included, gives the shadows their room; r alone would leave them
    // none.
    const QRectF tutto = boundingRect();
    if (f == QLatin1String("pozzo")) {
        // m_valore is the power here, but the share of time left for the ring.
        conOmbra(p, tutto, nero(0.6), 6, QPointF(0, 3), [&](QPainter& d) { pozzo(d, r, m_valore); });
    } else if (f == QLatin1String("vetro")) {
        vetro(p, r);
    } else if (f == QLatin1String("disco")) {
        conOmbra(p, tutto, nero(0.5), 8, QPointF(0, 4), [&](QPainter& d) { disco(d, r); });
    } else if (f == QLatin1String("puntino")) {
        conOmbra(p, tutto, Stile::rgb(1.00, 0.20, 0.10, 0.7), 5, QPointF(), [&](QPainter& d) { puntino(d, r); });
    } else if (f == QLatin1String("binario")) {
        conOmbra(p, tutto, nero(0.5), 5, QPointF(0, 3), [&](QPainter& d) {
            d.fillPath(tondo(r, 19), lineare(r.topLeft(), r.topRight(),
                                             {Stile::rgb(0.02, 0.03, 0.05, 0.85), Stile::rgb(0.08, 0.11, 0.15, 0.85),
                                              Stile::rgb(0.02, 0.03, 0.05, 0.85)}));
        });
    } else if (f == QLatin1String("bordoBinario")) {
        // Uses the same corner of 19 as the rail's body, so the outline follows its edge.
        bordoInterno(p, r, 19, bianco(0.75), 2);
    } else if (f == QLatin1String("anello")) {
        // The ring gets the whole item rather than r, because it passes its rectangle on as the
        // area for its glow and needs only the centre for its shape.
        anello(p, tutto, m_valore, m_colore);
    } else if (f == QLatin1String("fondoBarra")) {
        fondoBarra(p, r);
    } else if (f == QLatin1String("tondoPausa")) {
        tondoPausa(p, r);
    } else if (f == QLatin1String("scheda")) {
        scheda(p, r, m_acceso, m_colore, m_specchio);
    } else if (f == QLatin1String("capsula")) {
        capsula(p, r);
    } else if (f == QLatin1String("pannelloFine")) {
        // m_acceso means a won match here, while for the card it means the active player.
        pannelloFine(p, r, m_acceso);
    } else if (f == QLatin1String("raggi")) {
        raggi(p, r);
    }
}
