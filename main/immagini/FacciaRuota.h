#pragma once
// The face of the wheel of fortune: sixteen coloured segments with a gold hub, spokes and
// each segment's prize, in the colours of the ordinary wheel or of the mega wheel. Drawn
// once per wheel, or taken ready-made from the bundle ("ruota", "ruota-mega").
#include <QColor>
#include <QImage>
#include <array>
#include <utility>

namespace FacciaRuota {

/// Number of segments; segment i carries prize i mod 8, so each prize shows twice.
inline constexpr int spicchi = 16;

/// The (light, dark) colour pairs of the segments, pair k for segments with i mod 8 = k.
const std::array<std::pair<QColor, QColor>, 8>& colori(bool mega);

/// The face `d` points across (all callers ask for 430), as a picture of 3 pixels a point
/// with a device pixel ratio of 3: from its own memory by wheel (the first diameter asked
/// for stays), else the prepared picture "ruota" / "ruota-mega", whose generator is
/// `disegna`. Main thread only.
QImage immagine(double d, bool mega);

/// The drawing itself, 3·d pixels a side.
QImage disegna(double d, bool mega);

}  // namespace FacciaRuota
