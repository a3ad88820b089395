#pragma once
// The arithmetic of the table view's input, kept apart from events and windows so it
// can be checked on its own: which table point lies under a view point, how far a
// wheel turn or an arrow key turns the aim, how long a drag step counts for.
//
// View points are Qt's item coordinates: logical pixels, origin at the top left, y
// downwards. Table points are metres in the plane of the physics world.
#include <QPointF>
#include <QQuaternion>
#include <QSizeF>
#include <QVector3D>
#include <optional>

#include "V2.h"

namespace Puntamento {

/// The point of view of a perspective camera that looks along its own −z axis, with a
/// vertical field of view in degrees and its clipping planes in metres.
struct Camera {
    QVector3D posizione;
    QQuaternion rotazione;
    double campoVisivo = 18;
    double vicino = 0.05;
    double lontano = 60;
};

/// A scene point in double precision (metres, y up).
struct Vettore {
    double x = 0, y = 0, z = 0;
};

/// A point of the viewing ray through a view point: depth 0 on the near plane, depth 1
/// on the far plane, in between linearly in distance. The view point's y is flipped to the projection's upward y first.
/// Nothing for an empty view.
std::optional<Vettore> sulRaggio(QPointF punto, QSizeF vista, const Camera& camera, double profondita);

/// The table point under a view point: where the viewing ray meets the horizontal plane
/// of the balls' centres (one ball radius above the cloth). Nothing for an empty view
/// or a ray parallel to the table.
std::optional<V2> puntoTavolo(QPointF punto, QSizeF vista, const Camera& camera);

/// Degrees to turn the aim for one wheel event: `angolo` is the wheel's angle delta
/// (120 a notch), `pixel` the pixel delta that precise devices (touchpads) report; a
/// precise delta counts a quarter. Fine mode (Shift) turns a quarter as much. Turning the
/// wheel towards the user (negative delta) turns the aim counter-clockwise (positive).
double giroRotella(QPointF angolo, QPointF pixel, bool fine);

/// Degrees one press of an arrow key turns the aim: 1 with Shift, else 0.1.
double giroFreccia(bool fine);

/// The time a drag step counts for, held to 0.004 … 0.05 s.
double tempoTrascinamento(double secondi);

}  // namespace Puntamento
