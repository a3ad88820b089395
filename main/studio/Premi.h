#pragma once
// The picture of a gold coin for the screens that show prizes.
#include <QImage>

namespace Premi {

/// The 256 × 256 gold coin on a clear background, rendered once on first use (drawn
/// flat where no 3D rendering is possible). Main thread only.
const QImage& moneta();

}  // namespace Premi
