#pragma once
// Triangle meshes of the table scene, built in scene coordinates (metres, y up; the
// table point (x, y) at height h is (x, h, −y)). Pure geometry: no renderer here, so
// the shapes can be checked headless.
#include <QPainterPath>
#include <QVector3D>
#include <cstdint>
#include <vector>

struct Vertice {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

struct Maglia {
    std::vector<Vertice> vertici;
    std::vector<uint32_t> indici;

    void aggiungi(const Maglia& altra);
    void sposta(QVector3D d);
    /// Bounding box of the vertices (min, max); zeros for an empty mesh.
    std::pair<QVector3D, QVector3D> estremi() const;
    bool vuota() const { return indici.empty(); }
};

namespace Maglie {

/// Units of outlines: the boolean operations and curve flattening of QPainterPath work
/// with a tolerance of half a unit, so outlines are built in units of 1/UNITA metre
/// (curves flattened within 0.6 mm).
inline constexpr double UNITA = 800;
/// How far in metres a solid's outline may stray from its flattened curves.
inline constexpr double SEMPLIFICA = 0.00025;
/// Width in metres of the strips that flat caps are cut into before triangulating.
inline constexpr double STRISCIA = 0.04;

/// Outline helpers in table metres (converted to outline units).
QPainterPath rettangolo(double x0, double y0, double x1, double y1);
QPainterPath cerchio(double cx, double cy, double r);
QPainterPath rettangoloArrotondato(double x0, double y0, double x1, double y1, double raggio);

/// A flat solid: the table-plane outline (in outline units, filled by its own fill rule) extruded
/// from height `basso` to `alto`, its upper edge (and the lower too unless `soloSopra`)
/// rounded with radius `smusso`. Texture coordinates span the outline's bounding box
/// (turned a quarter when `girato`, so the long axis of a short rail runs along u).
Maglia solido(const QPainterPath& contorno, double basso, double alto, double smusso, bool soloSopra,
              bool girato = false);
/// Tube about the vertical through (cx, cz), from y0 to y1.
Maglia tubo(double ri, double ro, double y0, double y1, int segmenti);
/// Cylinder about the vertical.
Maglia cilindro(double r, double y0, double y1, int segmenti);
/// The side of a coin or drum standing along y, centred on the origin, `alto` high: one
/// smooth band, its normals straight out, u once round from +x towards +z and v from 0 at
/// the foot to 1 at the top (the seam's vertices doubled).
Maglia fianco(double r, double alto, int segmenti);
/// A flat round cap at height y facing up (`su`) or down, its picture filling the disc: u
/// along x, mirrored from below so that the picture reads the right way from either side;
/// v along z (`vVersoZ`) or against it.
Maglia disco(double r, double y, bool su, bool vVersoZ, int segmenti);
/// Box centred at the origin, edges rounded with `smusso`.
Maglia scatola(double w, double h, double l, double smusso);
/// Flat square or rectangle in the plane y = 0 facing up, centred at the origin.
Maglia piano(double w, double l);
/// Thin strip 1 long along x, width `largo` along z, at y = 0, facing up.
Maglia striscia(double largo);
/// Flat ring in the plane y = 0 facing up.
Maglia anello(double ri, double ro, int segmenti);
/// UV sphere whose texture's u runs around the equator with u = 0.25 on +x and 0.75 on
/// −x, v = 1 at the top.
Maglia sfera(double r, int segmenti);
/// Cone frustum along x from x0 (radius r0) to x1 (radius r1), with its end caps;
/// v = 1 (the picture's top) at x0.
Maglia cono(double x0, double r0, double x1, double r1, int segmenti);

/// Filled rings of a path (after its boolean operations), in table metres.
std::vector<std::vector<QPointF>> anelliDi(const QPainterPath& contorno);
/// Area of the region inside the outline by its fill rule, in square metres.
double area(const QPainterPath& contorno);

}  // namespace Maglie
