#pragma once
// The home screen's big-ball figure, made from the rendered ball pictures.
#include <QImage>
#include <QPointF>

namespace FigureGioco {

/// Side of the ball figure in points: the 74-point ball with room for its shadow. The
/// picture has twice as many pixels a side and a device pixel ratio of 2.
inline constexpr int latoPalla = 90;
/// Where the view shifts the ball figure, in points.
inline constexpr QPointF spostamentoPalla{-6, -8};

/// The figure of ball `numero`: the 512 picture under the key "grande<numero>", 74 points
/// across and centred, over a soft black shadow (opacity 0.55, blur 6, 5 points lower).
QImage palla(int numero);

}  // namespace FigureGioco
