/*
 * Supplies the chest's surfaces: a metal for each kind, a painted studio picture and a wooden
 * plank pattern. Both pictures are painted through disegnoSicuro, which may give a null image;
 * contenutoTavole then replaces the planks with a flat colour, while studio hands the null image
 * on.
 */
#include "MaterialiScrigno.h"

#include <QPainterPath>
#include <cmath>

#include "Disegni.h"
#include "Generatore.h"

namespace Materiali {

MaterialePbr metallo(TipoScrigno tipo) {
    switch (tipo) {
        case TipoScrigno::argento: return pbr(nscol(0.95, 0.96, 0.98), 0.14, 1);
        case TipoScrigno::oro: return pbr(nscol(1.0, 0.77, 0.32), 0.14, 1);
        // Wood leaves the switch for the darker metal below. With no default label, compilers that
        // warn about unhandled enumerators point here when a kind is added.
        case TipoScrigno::legno: break;
    }
    return pbr(nscol(0.36, 0.35, 0.36), 0.4, 1);
}

namespace {

// A picture drawn y-up like the kit's, or a null picture when its bitmap cannot be
// allocated: a texture that is missing costs the chest its pattern, never the program.
QImage disegnoSicuro(int w, int h, const std::function<void(QPainter&)>& disegno) {
    // A trial bitmap of the same size and format shows whether the allocation succeeds; a size of
    // zero fails too. It is released before the real one is painted, so the two are not held
    // together.
    QImage prova(w, h, QImage::Format_RGBA8888_Premultiplied);
    if (prova.isNull()) return {};
    prova = QImage();
    return Disegni::immagine(w, h, disegno);
}

}  // namespace

const QImage& studio() {
    // Painted on the first call and kept for the whole run, a null result included.
    static const QImage immagine = disegnoSicuro(1024, 512, [](QPainter& p) {
        using Disegni::colore;
        QLinearGradient g(QPointF(0, 0), QPointF(0, 512));
        g.setColorAt(0, colore(0.07, 0.08, 0.1));
        g.setColorAt(0.5, colore(0.34, 0.38, 0.45));
        g.setColorAt(1, colore(0.7, 0.76, 0.86));
        p.fillRect(QRectF(0, 0, 1024, 512), g);
        p.fillRect(QRectF(180, 400, 300, 80), colore(1, 1, 1));
        p.fillRect(QRectF(620, 410, 240, 70), colore(1, 1, 1));
        const QColor pannello = colore(0.92, 0.96, 1.0, 0.85);
        p.fillRect(QRectF(40, 250, 130, 110), pannello);
        p.fillRect(QRectF(760, 240, 150, 120), pannello);
        p.fillRect(QRectF(430, 270, 120, 70), pannello);
    });
    return immagine;
}

QImage tavole(Terna colore, int lato) {
    // Copied out because colour's name is taken over by Disegni::colore inside the lambda.
    const double r = colore[0], g = colore[1], b = colore[2];
    return disegnoSicuro(lato, lato, [&](QPainter& p) {
        using Disegni::colore;
        // The recipe is written for 512 units a side.
        p.scale(lato / 512.0, lato / 512.0);
        // The fixed seed repeats the same planks every time. Adding, removing or reordering a draw
        // changes everything painted after it.
        SistemaCasuale casuale(21);
        double spessore = 1;
        for (int i = 0; i < 5; ++i) {
            const double y = i * 512.0 / 5;
            // Varies the brightness from plank to plank; a draw of 0.5 gives exactly the base
            // colour.
            const double e = 0.85 + 0.3 * casuale.u();
            p.fillRect(QRectF(0, y, 512, 102.4), colore(r * e, g * e, b * e));
            for (int k = 0; k < 11; ++k) {
                const double y0 = y + casuale.u() * 102.4;
                const double h = 0.62 + 0.3 * casuale.u();
                const QColor tratto = colore(r * h, g * h, b * h, 0.38);
                spessore = 0.8 + 1.8 * casuale.u();
                const double fase = 6 * casuale.u();
                QPainterPath vena;
                for (int x = 0; x <= 512; x += 16) {
                    const QPointF q(x, y0 + 3 * std::sin(0.012 * x + fase));
                    if (x == 0) vena.moveTo(q); else vena.lineTo(q);
                }
                p.strokePath(vena, QPen(tratto, spessore));
            }
            // Some planks get a knot of five ellipses around the middle of their height, the
            // largest 54 by 30 units. Its pen reuses the width of the plank's last vein, which is
            // why spessore is declared outside the loops.
            if (casuale.u() < 0.6) {
                const double x0 = 512 * casuale.u();
                p.setPen(QPen(colore(0.5 * r, 0.5 * g, 0.5 * b, 0.6), spessore));
                p.setBrush(Qt::NoBrush);
                for (int l = 3; l <= 15; l += 3) p.drawEllipse(QRectF(x0 - 1.8 * l, y + 51.2 - l, 3.6 * l, 2 * l));
            }
            // Painted last, so the dark joint covers veins that stray over the plank's edge.
            p.fillRect(QRectF(0, y, 512, 3), colore(0.05, 0.03, 0.02, 0.85));
        }
    });
}

// The result holds either an image or a colour, so whoever receives it must accept both.
QVariant contenutoTavole(Terna colore, int lato) {
    const QImage img = tavole(colore, lato);
    if (img.isNull()) return nscol(colore[0], colore[1], colore[2]);
    return img;
}

}  // namespace Materiali
