#pragma once
// The particles of the bursts and sparkles, and the specks of the dark backdrop, as
// functions of time alone: every call makes its generator afresh from a fixed seed and
// replays the same draws, so nothing survives from one frame to the next.
#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <vector>

namespace Particelle {

/// One confetti bit as drawn: centre, spin angle (radians, clockwise), horizontal
/// squash cos(1.7 θ), opacity, size and palette index (0 to 5).
struct Coriandolo {
    QPointF centro;
    double angolo;
    double schiaccia;
    double opacita;
    double larghezza, altezza;
    int colore;
};
/// Seconds after the start when the last bit has expired.
inline constexpr double fineCoriandoli = 4.85;
/// The bits drawn `t` seconds after the start, in drawing order, on a canvas of `tela`.
std::vector<Coriandolo> coriandoli(double t, int quanti, QSizeF tela);
/// The six colours of the confetti, in palette order.
QColor coloreCoriandolo(int indice);

/// One spark: centre, radius ρ and fade f.
struct Scintilla {
    QPointF centro;
    double raggio;
    double dissolvenza;
};
inline constexpr double fineScintille = 2.3;
std::vector<Scintilla> scintille(double t, QSizeF tela);

/// One edge sparkle: centre, star radius ρ and pulse p.
struct Luccichio {
    QPointF centro;
    double raggio;
    double impulso;
};
/// The sparkles lit at `secondi` seconds since 2001-01-01 00:00 UTC.
std::vector<Luccichio> scintilleBordo(double secondi, int numero, QSizeF tela);

/// Top-left corners of the 1400 specks of the dark backdrop.
std::vector<QPointF> puntini(QSizeF tela);

/// Seconds since 2001-01-01 00:00:00 UTC now, in double precision.
double secondiDal2001();

}  // namespace Particelle
