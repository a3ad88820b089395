#pragma once
// The drawn parts of a cue: its colours, decoration level and pattern, the maple shaft
// and the butt texture with its patterns. The 3D cue model that wears them is the table
// scene's (GeometriaStecca, ModelloStecca in main/scena).
//
// A cue is known here only by its colour list (0xRRGGBB: butt main colour, accent,
// shaft wood); the level and the pattern come from the catalogue row with an equal list.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Negozio.h"

namespace Stecche {

/// Decoration patterns of the shop catalogue.
using Motivo = ::Motivo;

/// One catalogue cue as the drawings need it.
struct Voce {
    std::vector<uint32_t> colori;
    int lavorazione = 0;
    Motivo motivo = Motivo::classico;
};

/// The cue catalogue in its order: the shop's (`Negozio::stecche`), unless another was
/// installed with `usaCatalogo`.
const std::vector<Voce>& catalogo();
/// Puts another catalogue in place of the shop's (tests); nothing brings the shop's back.
void usaCatalogo(std::optional<std::vector<Voce>> voci);

/// The sRGB colour (min(R/255·k, 1), min(G/255·k, 1), min(B/255·k, 1), alpha).
QColor colore(uint32_t rgb, double k = 1, double alpha = 1);
/// The decoration level of the first catalogue cue with this very list, 0 when none;
/// always within 0 to 8.
int livello(const std::vector<uint32_t>& colori);
/// That cue's pattern, `classico` when none.
Motivo motivo(const std::vector<uint32_t>& colori);
/// The metal of a level: the colour for drawings and the colour of the 3D joint.
std::pair<QColor, QColor> metallo(int livello);
/// The list itself when it has at least `quanti` colours; otherwise the first catalogue
/// cue's colours (those of the shop's first cue when the catalogue is empty).
std::vector<uint32_t> completa(const std::vector<uint32_t>& colori, size_t quanti = 3);
/// The cache key of a colour list: its colours in decimal joined by "-".
std::string chiave(const std::vector<uint32_t>& colori);

/// The 256 × 2048 maple shaft, the size times `scala` (1/16 to 1).
QImage acero(uint32_t colore, double scala = 1);
/// The 256 × 2048 butt texture, the size times `scala` (1/16 to 1); the top edge is the
/// joint end. Levels are clamped to
/// 0…8; a list of fewer than two colours falls back as `completa` says.
QImage trama(const std::vector<uint32_t>& colori, int liv, double scala = 1);
/// Draws one non-classic pattern into the band from a·H to b·H of a picture drawn y-down.
void decoro(QPainter& p, Motivo motivo, double a, double b, double W, double H, uint32_t base, uint32_t acc,
            const QColor& met, uint64_t seme);

}  // namespace Stecche
