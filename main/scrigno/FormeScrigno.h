#pragma once
// The chest's shapes in its own units (the body is 1 long): the meshes the table scene
// lacks (a torus; the coin and the capped cylinder put together from its sides and caps)
// and the arch and shield outlines, plus placing a mesh by a transform. Pure geometry,
// checked headless.
#include <QMatrix4x4>
#include <QPainterPath>
#include <QQuaternion>

#include "Maglie.h"

namespace FormeScrigno {

/// A torus lying in the xz plane around the y axis: ring radius `anello`, pipe radius
/// `tubo`.
Maglia toro(double anello, double tubo, int segmentiAnello = 40, int segmentiTubo = 12);
/// A coin standing along y, centred: its rim (`bordo`) and its two faces (`facce`), the
/// face picture filling each disc and reading the right way from either side.
struct Moneta { Maglia bordo, facce; };
Moneta moneta(double raggio, double alto, int segmenti = 20);
/// A cylinder standing along y, centred, with its caps.
Maglia cilindro(double raggio, double alto, int segmenti = 24);
/// An outline in the local xy plane (chest units) extruded symmetrically along z by
/// `profondita`, its edges rounded by `smusso`.
Maglia estrusione(const QPainterPath& profilo, double profondita, double smusso);

/// The half ellipse standing on its chord: from (−w/2, 0) round to (w/2, 0), up to h,
/// in 49 points; closed.
QPainterPath arco(double w, double h);
/// The shield of the lock plate, 0.22 wide and 0.25 high.
QPainterPath scudo();

/// The mesh moved by `t` (normals by its normal matrix).
Maglia trasformata(Maglia m, const QMatrix4x4& t);
/// A turn given as Euler angles in radians applied z first, then y, then x (Rx·Ry·Rz).
QQuaternion eulero(double x, double y, double z);
/// Translation, then rotation, then scale, as a node's transform.
QMatrix4x4 posa(QVector3D posizione, QQuaternion rotazione = {}, QVector3D scala = {1, 1, 1});

}  // namespace FormeScrigno
