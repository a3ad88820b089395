#pragma once
// The four-pointed sparkle star of the kit's figures and of the trophy cups.
#include <QPainterPath>
#include <QPointF>

namespace Stellina {
/// The closed four-pointed star: eight vertices at −π/2 + k·π/4, at `raggio` for even k
/// and 0.28 × `raggio` for odd k, from the top tip clockwise.
QPainterPath percorso(QPointF centro, double raggio);
}  // namespace Stellina
