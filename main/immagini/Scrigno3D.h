#pragma once
// The picture of a chest of each kind (wood, silver, gold), for the chest cards, the
// wheel's chest segments and the shop. Drawn once per kind, or taken ready-made from the
// bundle through the prepared pictures ("scrigno-<kind>").
#include <QImage>
#include <functional>

#include "Negozio.h"

namespace Scrigno3D {

/// The chest of kind `tipo` on a clear background, `lato` pixels a side (512 by default):
/// from its own memory by kind (the first side asked for stays), else the prepared
/// picture "scrigno-0", "-1" or "-2", whose generator is `disegna`. Main thread only.
QImage immagine(TipoScrigno tipo, int lato = 512);

/// The drawing itself: a closed, arched chest with metal bands, rivets and a lock, its
/// body and metal by kind (brown wood and iron, blue lacquer and silver, crimson lacquer
/// and gold with a gem), over a soft shadow; the silver and gold ones glow.
QImage disegna(TipoScrigno tipo, int lato);

/// The photographer of the 3D chest: when set, the prepared pictures are its renders, and
/// the drawing above stands in only where it gives a null picture (no 3D rendering).
void impostaFotografo(std::function<QImage(TipoScrigno, int)> fotografo);

}  // namespace Scrigno3D
