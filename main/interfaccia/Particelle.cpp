/*
 * Computes where the confetti, sparks, edge sparkles and backdrop specks stand at a given time,
 * without keeping any state between calls. Each function restarts its generator from its own fixed
 * seed and walks the same sequence of draws, so a particle's path depends on the order and number
 * of those draws. Items that are not visible at that time are left out of the returned list.
 */
#include "Particelle.h"

#include <QDateTime>
#include <cmath>

#include "Generatore.h"
#include "Stile.h"

namespace Particelle {

std::vector<Coriandolo> coriandoli(double t, int quanti, QSizeF tela) {
    std::vector<Coriandolo> fuori;
    const double W = tela.width(), H = tela.height();
    SistemaCasuale g(77);
    for (int i = 0; i < quanti; ++i) {
        const double r1 = g.u(), r2 = g.u(), r3 = g.u(), r4 = g.u();
        const double tau = t - 0.35 * r4;
        // A bit not in flight makes no further draws: the next bit takes them.
        if (!(tau > 0 && tau < 4.5)) continue;
        const double x0 = (0.5 + 0.25 * (r1 - 0.5)) * W, y0 = 0.55 * H;
        const double vx = 0.9 * W * (r2 - 0.5), vy = -(0.9 + 0.7 * r3) * H;
        // The integral of exp(-1.6 tau): the launch speed dies away, so k levels off near 0.625
        // while the fall term keeps growing.
        const double k = (1 - std::exp(-1.6 * tau)) / 1.6;
        const double r5 = g.u();
        const double s = 18 * std::sin((2 + 3 * r5) * tau + i);
        const double x = x0 + vx * k + s, y = y0 + vy * k + 0.5 * 260 * tau * tau;
        const double theta = (4 + 6 * g.u()) * tau;
        const double w = 7 + 7 * g.u();
        const double h = 4 + 5 * g.u();
        // Opacity stays 1 until tau 3.7 and then falls to 0 at 4.5; at 4.1 it is 0.5.
        fuori.push_back({QPointF(x, y), theta, std::cos(1.7 * theta), std::min((4.5 - tau) / 0.8, 1.0), w, h, i % 6});
    }
    return fuori;
}

QColor coloreCoriandolo(int indice) {
    switch (indice % 6) {
    case 0: return Stile::oro();
    case 1: return Stile::rosso();
    case 2: return Stile::rgb(0.2, 0.55, 0.95);
    case 3: return Stile::rgb(0.25, 0.8, 0.45);
    case 4: return Qt::white;
    default: return Stile::rgb(1, 0.55, 0.15);
    }
}

std::vector<Scintilla> scintille(double t, QSizeF tela) {
    std::vector<Scintilla> fuori;
    const QPointF o(0.5 * tela.width(), 0.62 * tela.height());
    SistemaCasuale g(91);
    for (int i = 0; i < 160; ++i) {
        // All five draws come before the skip, so each spark keeps its own numbers through the
        // burst.
        const double r1 = g.u(), r2 = g.u(), r3 = g.u(), r4 = g.u(), r5 = g.u();
        const double vita = 0.9 + 0.8 * r2;
        const double tau = t - 0.6 * r1;
        if (!(tau > 0 && tau < vita)) continue;
        const double v = 260 + 320 * r4;
        // Screen y grows downward, so -pi/2 points up; r3 of 0 or 1 leans the path 0.75 rad to
        // either side.
        const double phi = -M_PI / 2 + 1.5 * (r3 - 0.5);
        fuori.push_back({QPointF(o.x() + std::cos(phi) * v * tau, o.y() + std::sin(phi) * v * tau + 420 * tau * tau),
                         3 + 6 * r5, 1 - tau / vita});
    }
    return fuori;
}

std::vector<Luccichio> scintilleBordo(double secondi, int numero, QSizeF tela) {
    std::vector<Luccichio> fuori;
    const double W = tela.width(), H = tela.height();
    SistemaCasuale g(11);
    for (int i = 0; i < numero; ++i) {
        const int lato = static_cast<int>(4 * g.u());
        const double r2 = g.u(), r3 = g.u();
        const double dentro = 6 + 26 * r3;
        QPointF punto;
        switch (lato) {
        case 0: punto = {r2 * W, dentro}; break;
        case 1: punto = {r2 * W, H - dentro}; break;
        case 2: punto = {dentro, r2 * H}; break;
        default: punto = {W - dentro, r2 * H}; break;
        }
        const double fase = 6.28 * g.u();
        const double omega = 1.2 + 1.8 * g.u();
        // The negative half of the sine is cut to 0, so a sparkle stays dark for half of each
        // cycle.
        const double p = std::max(std::sin(omega * secondi + fase), 0.0);
        const double rho = (5 + 8 * g.u()) * p;
        if (rho > 0.5) fuori.push_back({punto, rho, p});
    }
    return fuori;
}

std::vector<QPointF> puntini(QSizeF tela) {
    std::vector<QPointF> fuori;
    fuori.reserve(1400);
    SistemaCasuale g(2);
    for (int i = 0; i < 1400; ++i) {
        // x is drawn in its own statement because the evaluation order of two draws within one
        // argument list is unspecified.
        const double x = g.u() * tela.width();
        fuori.emplace_back(x, g.u() * tela.height());
    }
    return fuori;
}

double secondiDal2001() {
    // 978307200 s lie between the Unix epoch and 2001-01-01 00:00:00 UTC.
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - 978307200.0;
}

}  // namespace Particelle
