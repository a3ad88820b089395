#pragma once
// Still pictures of pool balls: glossy 3D renders on a clear background for the logos,
// the interface's small balls and the home screen's figures. Each key is rendered once a
// run, or taken ready-made from the bundle through the prepared pictures ("palle-<key>").
#include <QImage>
#include <QString>
#include <vector>

namespace Palle3D {

/// A ball and its centre, in units of the ball's radius.
struct Posa {
    int numero;
    float x, y, z;
};

/// The picture of these balls, `lato` pixels a side, kept under `chiave`. The cue ball is
/// turned half a turn about the vertical when `biancaLiscia`. Main thread only.
QImage immagine(const std::vector<Posa>& palle, int lato, const QString& chiave, bool biancaLiscia);

/// The 8-ball of the logo, the cue ball and a pair (1 and 11), 512 a side.
const QImage& otto();
const QImage& bianca();
const QImage& coppia();
/// A small single ball, 96 a side, under the key "mini<n>".
QImage mini(int numero);

}  // namespace Palle3D
