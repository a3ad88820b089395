#pragma once
// The chest out of the 3D renderer: still pictures of each kind and the opening as
// numbered picture sequences, from a hidden photographic studio.
#include <QImage>
#include <QString>

#include "Negozio.h"

namespace Scrigno3D {

/// The chest of kind `tipo` at rest (lid closed, treasure hidden), `lato` pixels a side,
/// on a clear background, from a camera at (0.8, 1.42, 2.95) looking at (0, 0.42, 0).
/// A null picture where there is no 3D rendering.
QImage fotografa(TipoScrigno tipo, int lato = 512);

/// Writes the opening of every kind (wood, silver, gold) as pictures of 700 × 500 pixels,
/// `fps` a second over `durata` seconds (frames 0 to ⌊fps·durata⌋), named
/// "scrigno-<kind>-<frame>.png" (frame in two digits) in the folder `cartella`. The coins
/// fly the same way every time. A frame that cannot be rendered or written is named on
/// standard error and the others follow; false when any frame failed, or when fps·durata
/// is not a finite number of at least 0 (then nothing is written).
bool salvaFotogrammi(const QString& cartella, double fps = 24, double durata = 1.9);

/// Makes the 3D stills the chest pictures that the prepared pictures generate.
void installa();

}  // namespace Scrigno3D
