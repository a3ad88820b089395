#pragma once
// Drawing helpers of the kit's painted figures: shapes, gradients, clockwise conic
// gradients, strokes that stay inside a shape, soft shadows and the four-pointed star.
// Angles are in radians from +x towards +y (clockwise on screen), y grows downwards.
#include <QColor>
#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <functional>
#include <initializer_list>

#include "Stellina.h"

namespace Pittura {

/// A rectangle with round ends (the radius is half the shorter side).
QPainterPath capsula(const QRectF& r);
/// A rounded rectangle; a radius beyond half the shorter side makes a capsule.
QPainterPath tondo(const QRectF& r, double raggio);

/// Evenly spaced stops from `da` to `a` (a linear gradient along that segment).
QLinearGradient lineare(QPointF da, QPointF a, std::initializer_list<QColor> colori);
/// Top-to-bottom gradient over `r`, evenly spaced stops.
QLinearGradient verticale(const QRectF& r, std::initializer_list<QColor> colori);

/// A conic gradient about `centro` that starts at angle `inizio` and runs one clockwise
/// turn through `stop` (positions 0 to 1 in the clockwise sense). Qt's own runs
/// anticlockwise from its start: the stops are mirrored and the angle negated here.
QConicalGradient conicaOraria(QPointF centro, double inizio, const QGradientStops& stop);

/// `numero` rays from `centro`, `lunghezza` long, the first centred on +x, each 0.32 of
/// its share of the turn wide, in a light of `colore` that fades from 0.32 through 0.08
/// to clear at 0.7 of their length.
void raggi(QPainter& p, QPointF centro, double lunghezza, int numero, const QColor& colore);

/// `c` with `delta` added to each of red, green and blue (clamped), as a brightness shift.
QColor luminosita(const QColor& c, double delta);
/// `c` at opacity `a` (its own opacity times nothing: replaced).
QColor alfa(const QColor& c, double a);

/// Strokes the border of the rounded rectangle `r` inside its edge: the stroke's centre
/// line is inset by half the width, so nothing falls outside `r`.
void bordoInterno(QPainter& p, const QRectF& r, double raggio, const QBrush& pennello, double spessore);

/// The picture's alpha blurred like a Gaussian of standard deviation `raggio` / 2 (three
/// box passes); the colour of every pixel becomes `colore`. Radius 0 only tints.
QImage sagomaSfocata(const QImage& immagine, const QColor& colore, double raggio);
/// The picture blurred in all its channels like a Gaussian of deviation `raggio` / 2.
QImage sfocata(const QImage& immagine, double raggio);
/// Draws into `p` the soft shadow of whatever `disegno` paints, then the painting itself:
/// `disegno` paints in p's coordinates inside `area` (which must hold the shadow too).
void conOmbra(QPainter& p, const QRectF& area, const QColor& colore, double raggio, QPointF spostamento,
              const std::function<void(QPainter&)>& disegno);
/// The same as `conOmbra`, but only the shadow.
void soloOmbra(QPainter& p, const QRectF& area, const QColor& colore, double raggio, QPointF spostamento,
               const std::function<void(QPainter&)>& disegno);
/// Paints `disegno` desaturated (saturation 0) when `grigio`, else as it is.
void inGrigio(QPainter& p, const QRectF& area, bool grigio, const std::function<void(QPainter&)>& disegno);

}  // namespace Pittura
