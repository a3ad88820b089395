/*
 * Derives the whole table from one length, read from the environment on first use and then held in
 * function statics. The first call to geometria pulls in the length, the width and all the points,
 * so a later change of the variable has no effect.
 */
#include "Tavolo.h"

#include <cstdio>
#include <cstdlib>

#include "Ambiente.h"

namespace Tavolo {

double lunghezzaDa(const char* testo, bool avvisa) {
    constexpr double predefinita = 1.98;
    if (!testo) return predefinita;
    auto v = Ambiente::numero(testo);
    // A NaN fails both comparisons and falls through to the default.
    if (v && *v >= 1.0 && *v <= 4.0) return *v;
    if (avvisa)
        std::fprintf(stderr, "PV_TAVOLO non valido (\"%s\"): uso la lunghezza di 1.98 m\n", testo);
    return predefinita;
}

namespace {
Geometria costruisci() {
    Geometria t;
    const double L = Costanti::L();
    const double H = Costanti::H();
    const double mx = L * 0.5;
    const double my = H * 0.5;
    t.mx = mx;
    t.my = my;
    t.puntoTesta = {-L * 0.25, 0};
    t.puntoPiede = {L * 0.25, 0};
    t.buche = {{
        {{-mx, my}, {0.012 - mx, my - 0.012}, true},
        {{0, my + 0.01}, {0, my + 0.005}, false},
        {{mx, my}, {mx - 0.012, my - 0.012}, true},
        {{-mx, -my}, {0.012 - mx, 0.012 - my}, true},
        {{0, -0.01 - my}, {0, -0.005 - my}, false},
        {{mx, -my}, {mx - 0.012, 0.012 - my}, true},
    }};
    // Cushions stop 0.088 short of each corner and 0.066 either side of the middle: at 1.98 m the
    // first runs from x = −0.902 to −0.066.
    t.sponde = {{
        {{0.088 - mx, my}, {-0.066, my}, {0, -1}},
        {{0.066, my}, {mx - 0.088, my}, {0, -1}},
        {{0.088 - mx, -my}, {-0.066, -my}, {0, 1}},
        {{0.066, -my}, {mx - 0.088, -my}, {0, 1}},
        {{-mx, 0.088 - my}, {-mx, my - 0.088}, {1, 0}},
        {{mx, 0.088 - my}, {mx, my - 0.088}, {-1, 0}},
    }};
    // Cushion i owns tips 2i and 2i + 1.
    for (size_t i = 0; i < 6; ++i) {
        t.punte[2 * i] = t.sponde[i].a;
        t.punte[2 * i + 1] = t.sponde[i].b;
    }
    return t;
}
}  // namespace

const Geometria& geometria() {
    static const Geometria t = costruisci();
    return t;
}

}  // namespace Tavolo

namespace Costanti {
double L() {
    static const double l = Tavolo::lunghezzaDa(std::getenv("PV_TAVOLO"), true);
    return l;
}
double H() {
    static const double h = L() * 0.5;
    return h;
}
}  // namespace Costanti
