// The arithmetic of the input: the table point under a view point (with the view's y
// pointing down), the wheel, the arrows and the drag step's time.
#include <gtest/gtest.h>

#include "ScenaTavolo.h"
#include "aiuto.h"

namespace {

Puntamento::Camera cameraDiGioco(double w, double h) {
    const auto q = ScenaTavolo::inquadratura(w, h);
    Puntamento::Camera c;
    c.posizione = q->posizione;
    c.rotazione = q->rotazione;
    c.campoVisivo = ScenaTavolo::fovGioco;
    return c;
}

}  // namespace

// A table point projected with the renderer's matrices comes back from its view point,
// for points all over the cloth and for view sizes of other shapes.
TEST(Puntamento, ilPuntoSottoIlPuntatoreTornaIndietro) {
    const double mx = Tavolo::mx(), my = Tavolo::my();
    const V2 punti[] = {{0, 0}, {mx, my}, {-mx, my}, {mx, -my}, {-mx, -my}, Tavolo::puntoTesta(), Tavolo::puntoPiede(),
                        {0.31, -0.17}};
    for (const QSizeF vista : {QSizeF(1100, 700), QSizeF(1600, 700), QSizeF(1100, 1000)}) {
        const auto c = cameraDiGioco(vista.width(), vista.height());
        for (const V2 p : punti) {
            const QPointF v = inVista(p, vista, c);
            const auto q = Puntamento::puntoTavolo(v, vista, c);
            ASSERT_TRUE(q) << v.x() << "," << v.y();
            EXPECT_NEAR(q->x, p.x, 1e-4) << vista.width() << "x" << vista.height();
            EXPECT_NEAR(q->y, p.y, 1e-4) << vista.width() << "x" << vista.height();
        }
    }
}

// View points grow downwards: the top of the view shows the far long rail (table y up),
// its left the head of the table.
TEST(Puntamento, laYDellaVistaScendeQuellaDelTavoloSale) {
    const QSizeF vista(1100, 700);
    const auto c = cameraDiGioco(1100, 700);
    const auto alto = Puntamento::puntoTavolo({550, 150}, vista, c);
    const auto basso = Puntamento::puntoTavolo({550, 600}, vista, c);
    const auto sinistra = Puntamento::puntoTavolo({150, 400}, vista, c);
    const auto destra = Puntamento::puntoTavolo({900, 400}, vista, c);
    ASSERT_TRUE(alto && basso && sinistra && destra);
    EXPECT_GT(alto->y, 0.3);
    EXPECT_LT(basso->y, -0.3);
    EXPECT_LT(sinistra->x, -0.5);
    EXPECT_GT(destra->x, 0.5);
}

// A ray parallel to the table meets it nowhere; an empty view has no points at all.
TEST(Puntamento, nessunPuntoSenzaIncontro) {
    Puntamento::Camera orizzontale;  // at the balls' height, looking along the table
    orizzontale.posizione = QVector3D(0, float(Costanti::R), 3);
    const QSizeF vista(800, 600);
    EXPECT_FALSE(Puntamento::puntoTavolo({400, 300}, vista, orizzontale));
    const auto giu = Puntamento::puntoTavolo({400, 500}, QSizeF(800, 600), Puntamento::Camera{{0, 1, 3}, {}, 18, 0.05, 60});
    ASSERT_TRUE(giu);  // looking down from 1 m, the lower half of the view sees the table ahead
    EXPECT_NEAR(giu->x, 0, 1e-9);
    EXPECT_GT(giu->y, -3 + 0.5);
    EXPECT_FALSE(Puntamento::puntoTavolo({10, 10}, QSizeF(0, 600), cameraDiGioco(1100, 700)));
    EXPECT_FALSE(Puntamento::puntoTavolo({10, 10}, QSizeF(800, 0), cameraDiGioco(1100, 700)));
}

// Degrees the aim turns for each wheel event: 120 of angle delta is one notch; a pixel
// delta (touchpad) counts a quarter; Shift turns finer.
TEST(Puntamento, rotellaEFrecce) {
    struct Caso {
        QPointF angolo, pixel;
        bool fine;
        double gradi;
    } casi[] = {
        {{0, -120}, {}, false, 0.08},   {{0, -120}, {}, true, 0.02},   {{0, 120}, {}, false, -0.08},
        {{0, 240}, {}, false, -0.16},   {{0, -60}, {}, false, 0.04},   {{0, -120}, {0, -1}, false, 0.02},
        {{0, 0}, {0, -1}, true, 0.005}, {{0, 0}, {0, 8}, false, -0.16}, {{120, 0}, {}, false, 0},
    };
    for (const Caso& c : casi)
        EXPECT_NEAR(Puntamento::giroRotella(c.angolo, c.pixel, c.fine), c.gradi, 1e-12)
            << c.angolo.y() << " " << c.pixel.y() << " " << c.fine;
    EXPECT_EQ(Puntamento::giroFreccia(false), 0.1);
    EXPECT_EQ(Puntamento::giroFreccia(true), 1.0);
}

TEST(Puntamento, tempoDelPassoDiTrascinamento) {
    EXPECT_EQ(Puntamento::tempoTrascinamento(0.001), 0.004);
    EXPECT_EQ(Puntamento::tempoTrascinamento(-1), 0.004);  // a clock that stepped back
    EXPECT_EQ(Puntamento::tempoTrascinamento(0.016), 0.016);
    EXPECT_EQ(Puntamento::tempoTrascinamento(0.2), 0.05);
}
