/*
 * Casts the cue ball's path as a straight ray and finds what it meets first, a ball or a cushion.
 * The nearest ball is sought by ray and circle intersection, then compared with the distance to
 * the cushion lines. A cushion ends the prediction with a mirrored direction; a ball splits the
 * motion along the line of centres and its tangent, and then the pockets are searched.
 */
#include "Mira.h"

#include <cmath>
#include <limits>

using Costanti::R;

Previsione Mira::prevedi(const Mondo& mondo, V2 o, double direzione) {
    const V2 d{std::cos(direzione), std::sin(direzione)};
    double migliore = std::numeric_limits<double>::infinity();
    const Palla* colpita = nullptr;
    for (const Palla& b : mondo.palle) {
        if (b.inBuca || b.numero == 0) continue;
        V2 q = o - b.p;
        double bb = d.dot(q);
        // Solves for the points where the centres are 2R apart; negative means the ray misses. The
        // smaller root is the first touch.
        double disc = 4 * R * R - q.len2() + bb * bb;
        if (disc < 0) continue;
        double t = -bb - std::sqrt(disc);
        // Leaves out balls behind the ray or already touching the start.
        if (t > 1e-6 && t < migliore) {
            colpita = &b;
            migliore = t;
        }
    }

    const auto& tav = Tavolo::geometria();
    const double X = tav.mx - R, Y = tav.my - R;
    double h = std::numeric_limits<double>::infinity();
    if (d.x > 1e-9) h = std::min(h, (X - o.x) / d.x);
    if (d.x < -1e-9) h = std::min(h, (-X - o.x) / d.x);
    if (d.y > 1e-9) h = std::min(h, (Y - o.y) / d.y);
    if (d.y < -1e-9) h = std::min(h, (-Y - o.y) / d.y);

    Previsione pr;
    if (!colpita || h < migliore) {
        pr.contatto = o + d * std::max(h, 0.0);
        V2 n{0, 0};
        // In a corner both components are set, so the path is mirrored about the diagonal.
        if (std::fabs(std::fabs(pr.contatto.x) - X) < 1e-6) n.x = pr.contatto.x > 0 ? -1 : 1;
        if (std::fabs(std::fabs(pr.contatto.y) - Y) < 1e-6) n.y = pr.contatto.y > 0 ? -1 : 1;
        if (n == V2{0, 0}) {
            pr.direzioneBianca = d;
        } else {
            V2 m = n.norm();
            pr.direzioneBianca = (d - m * (2 * m.dot(d))).norm();
        }
        return pr;
    }

    pr.contatto = o + d * migliore;
    const V2 c = colpita->p;
    pr.direzionePalla = (c - pr.contatto).norm();
    V2 tangente = d - pr.direzionePalla * d.dot(pr.direzionePalla);
    // A full hit leaves no tangential part, so the cue ball gets a zero direction.
    pr.direzioneBianca = tangente.len() > 1e-6 ? tangente.norm() : V2{0, 0};
    pr.palla = colpita->numero;

    double kMigliore = 0;
    const V2 e = pr.direzionePalla;
    for (int k = 0; k < 6; ++k) {
        const Buca& buca = tav.buche[k];
        V2 a = buca.mira - c;
        double kappa = e.dot(a.norm());
        // With e of unit length, this is the distance from the pocket's aim point to the hit
        // ball's line.
        double lambda = std::fabs(a.x * e.y - a.y * e.x);
        double tolleranza = buca.angolo ? 0.05 : 0.045;
        if (kappa > 0.95 && lambda < tolleranza && (!pr.buca || kappa > kMigliore)) {
            pr.buca = k;
            kMigliore = kappa;
        }
    }
    return pr;
}
