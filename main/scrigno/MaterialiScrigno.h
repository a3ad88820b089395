#pragma once
// The chest's own materials and drawn textures, beside the physically based maker and the
// coin face that the table scene shares (Materiale.h): the metal of each chest kind, the
// studio light picture of the silver chest and the painted planks of body and lid.
#include <QImage>

#include "Materiale.h"
#include "Negozio.h"
#include "Tema.h"

namespace Materiali {

/// The metal of a chest kind: dark grey iron (roughness 0.4) for wood, bright silver and
/// gold (0.14) for the others; metalness 1.
MaterialePbr metallo(TipoScrigno tipo);

/// The 1024 × 512 studio picture that lights the silver chest: dark below, light above,
/// two bright soft boxes and three smaller panels. Drawn once, on first use; a null
/// picture when it could not be drawn.
const QImage& studio();

/// The painted planks of a chest's body and lid in the base colour `colore`: five
/// horizontal planks with grain, knots and dark seams, always the same layout (seed 21),
/// `lato` pixels a side (1024 unless told). A null picture when the bitmap cannot be
/// had; the caller then takes the plain colour.
QImage tavole(Terna colore, int lato = 1024);

/// The planks as a material's contents: the texture, or the plain base colour when the
/// texture could not be drawn.
QVariant contenutoTavole(Terna colore, int lato = 1024);

}  // namespace Materiali
