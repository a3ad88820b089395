#pragma once
// Physical constants and the fixed geometry of the table. Table coordinates: metres,
// origin at the centre of the playing area, x along the length, y across.
#include <array>

#include "V2.h"

namespace Costanti {
inline constexpr double R = 0.028575;        // ball radius
inline constexpr double g = 9.81;
inline constexpr double muScivolo = 0.2;     // sliding friction of ball on cloth
inline constexpr double muRotola = 0.011;    // rolling resistance
inline constexpr double muGiro = 0.045;      // friction that brakes side spin
inline constexpr double eBilie = 0.94;       // ball-ball restitution
inline constexpr double eSponda = 0.76;      // cushion restitution
inline constexpr double attritoSponda = 0.18;
inline constexpr double effettoSponda = 0.55;
inline constexpr double boccaAngolo = 0.088; // corner mouth along each cushion
inline constexpr double boccaCentro = 0.066; // half a middle mouth
inline constexpr double dt = 0.001;
inline constexpr double velMax = 9.0;

/// Length of the playing area in metres: `PV_TAVOLO` when it is a finite length from
/// 1.0 to 4.0, else 1.98. Read once, on first use, safely from any thread.
double L();
/// Width of the playing area: L × 0.5.
double H();
}  // namespace Costanti

struct Buca {
    V2 centro;
    V2 mira;      // the point a shot into this pocket aims at
    bool angolo;  // corner pocket
};

namespace Tavolo {

struct Sponda {
    V2 a, b;
    V2 n;  // unit normal into the playing area
};

struct Geometria {
    double mx = 0, my = 0;
    V2 puntoTesta, puntoPiede;
    std::array<Buca, 6> buche;
    std::array<Sponda, 6> sponde;
    std::array<V2, 12> punte;
};

/// The table geometry, computed once from `Costanti::L()` on first use.
const Geometria& geometria();

inline double mx() { return geometria().mx; }
inline double my() { return geometria().my; }
inline V2 puntoTesta() { return geometria().puntoTesta; }
inline V2 puntoPiede() { return geometria().puntoPiede; }
inline const std::array<Buca, 6>& buche() { return geometria().buche; }
inline const std::array<Sponda, 6>& sponde() { return geometria().sponde; }
inline const std::array<V2, 12>& punte() { return geometria().punte; }

/// The length that a `PV_TAVOLO` text gives (1.98 for anything but a finite length
/// from 1.0 to 4.0). Exposed so the rule can be tested without the environment.
double lunghezzaDa(const char* testo, bool avvisa);

}  // namespace Tavolo
