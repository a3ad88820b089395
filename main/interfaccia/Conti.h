#pragma once
// The numbers the kit's views derive from their fields: the scaled canvas, the segments
// and fill of the bars, an avatar's initials and colour, rim widths, the spring's course.
// Pure functions.
#include <QColor>
#include <QSizeF>
#include <QString>

namespace Conti {

/// Design size of the scaled canvas.
inline constexpr double telaLarghezza = 1240;
inline constexpr double telaAltezza = 700;

/// The scaled canvas in a space of W × H: the scale (the smaller of W / 1240 and
/// H / 700, never below 0.5) and the design size of the canvas (W / s by H / s).
struct Tela {
    double scala;
    QSizeF dimensione;
};
Tela tela(double larghezza, double altezza);

/// How many of the five segments a value lights: segment i is lit when valore > i.
int segmentiAccesi(double valore);

/// Width of a progress bar's fill on a bar `larghezza` wide and `altezza` high:
/// max(W × f, altezza), f the value limited to 0…1 (not a number counts as 0).
double larghezzaRiempimento(double valore, double larghezza, double altezza);
/// Whether the fill shows at all (a value above 0.001).
bool riempimentoVisibile(double valore);

/// An avatar's initials: the first letters of the first two space-separated words that
/// begin with a letter, in upper case; "?" when there are none.
QString iniziali(const QString& nome);
/// The hue of an avatar's base colour in degrees, hashed over the name's code points.
int tintaAvatar(const QString& nome);
/// The base colour of an avatar: that hue, saturation 0.66, brightness 0.62.
QColor coloreAvatar(const QString& nome);

/// Rim width of a face figure `lato` points wide: max(0.045 × lato, 2).
double bordoVolto(double lato);
/// Length of the level bar of the profile chip (120 points at most).
double barraLivello(double progresso);

/// The label size of a capsule button `altezza` high.
inline double corpoCapsula(double altezza) { return altezza * 0.5; }
/// Outline and girdle widths of a diamond `lato` points wide.
inline double bordoDiamante(double lato) { return lato * 0.04 > 1 ? lato * 0.04 : 1; }
inline double cinturaDiamante(double lato) { return lato * 0.025 > 0.6 ? lato * 0.025 : 0.6; }

/// How far a spring with the response `risposta` (seconds) and the damping fraction
/// `smorzamento` has carried a value `t` seconds after it set off from rest: 0 at the
/// start, 1 at its end (below a damping of 1 it passes 1 and swings back). Unit mass,
/// stiffness (2π / risposta)², damping 4π · smorzamento / risposta. 1 for a response that
/// is not above 0.
double molla(double t, double risposta, double smorzamento);
/// How long, in ms, that spring takes to stay within 0.5 % of its end.
int durataMolla(double risposta, double smorzamento);

}  // namespace Conti
