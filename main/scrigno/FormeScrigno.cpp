/*
 * Builds triangle meshes and outlines for the chest. The torus is computed vertex by vertex, the
 * coin and cylinder are joined from the sides and discs of Maglie, and an extruded outline is made
 * by Maglie::solido and then stood upright by trasformata. eulero and posa make the rotation and
 * matrix that trasformata can apply to a mesh.
 */
#include "FormeScrigno.h"

#include <cmath>

namespace FormeScrigno {

// Both segment counts must be at least 1, because they divide the angles and the texture
// coordinates.
Maglia toro(double anello, double tubo, int segmentiAnello, int segmentiTubo) {
    Maglia m;
    // Running to the last index inclusive repeats the seam: same place, but texture coordinate 1
    // instead of 0, so the picture does not run backwards across the closing strip. The defaults
    // give 41 × 13 = 533 vertices.
    for (int i = 0; i <= segmentiAnello; ++i) {
        const double a = 2 * M_PI * i / segmentiAnello;
        const double ca = std::cos(a), sa = std::sin(a);
        for (int j = 0; j <= segmentiTubo; ++j) {
            const double b = 2 * M_PI * j / segmentiTubo;
            const double cb = std::cos(b), sb = std::sin(b);
            const double r = anello + tubo * cb;
            m.vertici.push_back({float(r * ca), float(tubo * sb), float(r * sa), float(cb * ca), float(sb), float(cb * sa),
                                 float(i) / segmentiAnello, float(j) / segmentiTubo});
        }
    }
    const uint32_t riga = uint32_t(segmentiTubo + 1);
    for (uint32_t i = 0; i < uint32_t(segmentiAnello); ++i)
        for (uint32_t j = 0; j < uint32_t(segmentiTubo); ++j) {
            // Corners of one patch: b is the next step round the ring, c the next round the pipe,
            // d both. With 13 vertices a row, i = 1 and j = 2 give a = 15, b = 28, c = 16, d = 29.
            // The order a, c, b winds counterclockwise seen from outside.
            const uint32_t a = i * riga + j, b = a + riga, c = a + 1, d = b + 1;
            m.indici.insert(m.indici.end(), {a, c, b, c, d, b});
        }
    return m;
}

Moneta moneta(double raggio, double alto, int segmenti) {
    Moneta m;
    m.bordo = Maglie::fianco(raggio, alto, segmenti);
    m.facce = Maglie::disco(raggio, alto / 2, true, false, segmenti);
    m.facce.aggiungi(Maglie::disco(raggio, -alto / 2, false, false, segmenti));
    return m;
}

Maglia cilindro(double raggio, double alto, int segmenti) {
    Maglia m = Maglie::fianco(raggio, alto, segmenti);
    m.aggiungi(Maglie::disco(raggio, alto / 2, true, false, segmenti));
    m.aggiungi(Maglie::disco(raggio, -alto / 2, false, false, segmenti));
    return m;
}

Maglia estrusione(const QPainterPath& profilo, double profondita, double smusso) {
    // The table scene's solids stand on the plane of the table: the outline's (x, y)
    // becomes (x, h, −y). A quarter turn about x stands it up: (x, y, along z).
    const QTransform inUnita = QTransform::fromScale(Maglie::UNITA, Maglie::UNITA);
    // Only the outline is scaled by UNITA; depth and bevel go in as given.
    Maglia m = Maglie::solido(inUnita.map(profilo), -profondita / 2, profondita / 2, smusso, false);
    QMatrix4x4 t;
    // The turn takes (x, y, z) to (x, −z, y), so outline point (0.1, 0.2) at height 0.03, lying at
    // (0.1, 0.03, −0.2), ends at (0.1, 0.2, 0.03).
    t.rotate(90, 1, 0, 0);
    return trasformata(std::move(m), t);
}

QPainterPath arco(double w, double h) {
    QPainterPath p(QPointF(-w / 2, 0));
    for (int i = 0; i <= 48; ++i) p.lineTo(-(w / 2) * std::cos(i * M_PI / 48), h * std::sin(i * M_PI / 48));
    p.closeSubpath();
    return p;
}

QPainterPath scudo() {
    QPainterPath p(QPointF(-0.11, 0.125));
    p.lineTo(0.11, 0.125);
    p.lineTo(0.11, -0.02);
    // The two curves mirror each other about x = 0 and meet at the bottom tip, so change them
    // together.
    p.cubicTo(QPointF(0.11, -0.085), QPointF(0.044, -0.1125), QPointF(0, -0.125));
    p.cubicTo(QPointF(-0.044, -0.1125), QPointF(-0.11, -0.085), QPointF(-0.11, -0.02));
    p.closeSubpath();
    return p;
}

Maglia trasformata(Maglia m, const QMatrix4x4& t) {
    // Normals need the inverse transpose to stay perpendicular under uneven scaling, and
    // normalising afterwards. Stretching x by 2 takes (0.707, 0.707, 0) to (0.354, 0.707, 0), then
    // to (0.447, 0.894, 0).
    const QMatrix3x3 n = t.normalMatrix();
    for (Vertice& v : m.vertici) {
        const QVector3D p = t.map(QVector3D(v.x, v.y, v.z));
        QVector3D q(n(0, 0) * v.nx + n(0, 1) * v.ny + n(0, 2) * v.nz, n(1, 0) * v.nx + n(1, 1) * v.ny + n(1, 2) * v.nz,
                    n(2, 0) * v.nx + n(2, 1) * v.ny + n(2, 2) * v.nz);
        q.normalize();
        v.x = p.x(); v.y = p.y(); v.z = p.z();
        v.nx = q.x(); v.ny = q.y(); v.nz = q.z();
    }
    // A mirroring transform turns the triangles inside out: wind them back.
    if (t.determinant() < 0)
        for (size_t i = 0; i + 2 < m.indici.size(); i += 3) std::swap(m.indici[i + 1], m.indici[i + 2]);
    return m;
}

QQuaternion eulero(double x, double y, double z) {
    // fromAxisAndAngle expects degrees, while the callers give radians.
    const auto gradi = [](double r) { return float(r * 180 / M_PI); };
    return QQuaternion::fromAxisAndAngle(1, 0, 0, gradi(x)) * QQuaternion::fromAxisAndAngle(0, 1, 0, gradi(y)) *
           QQuaternion::fromAxisAndAngle(0, 0, 1, gradi(z));
}

// Each call multiplies on the right, so a point is scaled first, then turned, then moved.
QMatrix4x4 posa(QVector3D posizione, QQuaternion rotazione, QVector3D scala) {
    QMatrix4x4 t;
    t.translate(posizione);
    t.rotate(rotazione);
    t.scale(scala);
    return t;
}

}  // namespace FormeScrigno
