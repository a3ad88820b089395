/*
 * Builds the triangle meshes of the scene: solids raised from a flat outline, and round or flat
 * shapes computed straight from angles. For a solid, a painter path is flattened into rings, the
 * rings are thinned, walls are laid along their edges, and the two ends are filled by cutting the
 * rings into strips and then into trapezoids. Outlines live in a plan with y up, and one mapping
 * stands them in the scene, where height is y and the plan's y becomes -z. Most shapes go through
 * a shared builder that settles the winding of each triangle from the side it should face.
 */
#include "Maglie.h"

#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>

// Indices count from the start of their own mesh, so the appended ones move up by the vertices
// already here, counted before the insertion: onto a mesh of 4 vertices, index 2 arrives as 6.
void Maglia::aggiungi(const Maglia& altra) {
    const uint32_t base = uint32_t(vertici.size());
    vertici.insert(vertici.end(), altra.vertici.begin(), altra.vertici.end());
    indici.reserve(indici.size() + altra.indici.size());
    for (uint32_t i : altra.indici) indici.push_back(base + i);
}

// Normals and texture coordinates stay as they are, since a shift changes neither.
void Maglia::sposta(QVector3D d) {
    for (Vertice& v : vertici) {
        v.x += d.x();
        v.y += d.y();
        v.z += d.z();
    }
}

// The box starts from the first vertex rather than from zero, so a mesh far from the origin does
// not get a box stretched back to it. An empty mesh gives two zero vectors.
std::pair<QVector3D, QVector3D> Maglia::estremi() const {
    if (vertici.empty()) return {};
    QVector3D lo(vertici[0].x, vertici[0].y, vertici[0].z), hi = lo;
    for (const Vertice& v : vertici) {
        lo = QVector3D(std::min(lo.x(), v.x), std::min(lo.y(), v.y), std::min(lo.z(), v.z));
        hi = QVector3D(std::max(hi.x(), v.x), std::max(hi.y(), v.y), std::max(hi.z(), v.z));
    }
    return {lo, hi};
}

namespace Maglie {

namespace {

constexpr double pi = 3.14159265358979323846;

// Collects a mesh point by point. Points are not merged: faces that meet at a sharp edge each add
// their own copy, with their own normal, and that keeps the edge sharp.
struct Costruttore {
    Maglia m;
    uint32_t punto(QVector3D p, QVector3D n, float u, float v) {
        m.vertici.push_back({p.x(), p.y(), p.z(), n.x(), n.y(), n.z(), u, v});
        return uint32_t(m.vertici.size() - 1);
    }
    // A triangle wound counter-clockwise when seen from the side its normal faces.
    void triangolo(uint32_t a, uint32_t b, uint32_t c, QVector3D verso) {
        const auto P = [&](uint32_t i) { return QVector3D(m.vertici[i].x, m.vertici[i].y, m.vertici[i].z); };
        const QVector3D n = QVector3D::crossProduct(P(b) - P(a), P(c) - P(a));
        // A triangle without area has no side to face and is dropped. Callers rely on this: a
        // trapezoid that tapers to a point, or a tube with no hole, passes quads with two equal
        // corners, and the half that remains is still drawn.
        if (n.lengthSquared() < 1e-30f) return;
        if (QVector3D::dotProduct(n, verso) < 0) std::swap(b, c);
        m.indici.insert(m.indici.end(), {a, b, c});
    }
    // The corners must follow one another around the quad, in either direction, because it is
    // split along the diagonal from a to c.
    void quadrato(uint32_t a, uint32_t b, uint32_t c, uint32_t d, QVector3D verso) {
        triangolo(a, b, c, verso);
        triangolo(a, c, d, verso);
    }
};

// The sign change on y keeps the plan unmirrored when seen from above: the point (2, 3) at height
// 1 becomes (2, 1, -3).
QVector3D scena(QPointF p, double h) { return QVector3D(float(p.x()), float(h), float(-p.y())); }

// Winding number of the rings about a point.
int avvolgimento(const std::vector<std::vector<QPointF>>& anelli, QPointF q) {
    // Only edges to the right of the point count, +1 going up and -1 going down. An edge owns its
    // lower end but not its upper one, so a ray through a shared vertex is not counted twice. In a
    // counter-clockwise unit square, the point (0.5, 0.5) meets only the rising right side and
    // gets 1.
    int w = 0;
    for (const auto& a : anelli) {
        const size_t n = a.size();
        for (size_t i = 0; i < n; ++i) {
            const QPointF p0 = a[i], p1 = a[(i + 1) % n];
            if (p0.y() <= q.y()) {
                if (p1.y() > q.y() && (p1.x() - p0.x()) * (q.y() - p0.y()) - (q.x() - p0.x()) * (p1.y() - p0.y()) > 0) ++w;
            } else if (p1.y() <= q.y() &&
                       (p1.x() - p0.x()) * (q.y() - p0.y()) - (q.x() - p0.x()) * (p1.y() - p0.y()) < 0) {
                --w;
            }
        }
    }
    return w;
}

struct Trapezio {
    double y0, y1, xa0, xb0, xa1, xb1;  // left and right x at y0 and y1
};

// Horizontal slabs between every vertex height; inside each, the edges are ordered and
// paired by winding. Robust for any set of non-crossing rings, holes included.
std::vector<Trapezio> trapezi(const std::vector<std::vector<QPointF>>& anelli, bool pariDispari) {
    // Under the odd-even rule a hole may run either way round; under the winding rule it must run
    // against its outer ring, or the count inside it does not return to zero.
    auto dentro = [pariDispari](int w) { return pariDispari ? (w & 1) != 0 : w != 0; };
    struct Lato { QPointF a, b; int dir; };
    std::vector<Lato> lati;
    std::vector<double> ys;
    for (const auto& a : anelli) {
        const size_t n = a.size();
        for (size_t i = 0; i < n; ++i) {
            QPointF p0 = a[i], p1 = a[(i + 1) % n];
            // The height is recorded before horizontal edges are skipped. Such an edge has no
            // single x at a given height, and it only marks where a slab begins or ends.
            ys.push_back(p0.y());
            if (p0.y() == p1.y()) continue;
            const int dir = p1.y() > p0.y() ? 1 : -1;
            // Edges are stored bottom to top so the interpolation below can treat them alike;
            // `dir` remembers which way the ring really ran.
            if (dir < 0) std::swap(p0, p1);
            lati.push_back({p0, p1, dir});
        }
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<Trapezio> out;
    struct Taglio { double x0, x1, xm; int dir; };
    std::vector<Taglio> tagli;
    // A 4 by 4 square with a hole from 1 to 3 has heights 0, 1, 3 and 4, hence three slabs. The
    // middle one yields two trapezoids and the others one each, four in all.
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        const double y0 = ys[k], y1 = ys[k + 1];
        if (y1 - y0 < 1e-12) continue;
        const double ym = 0.5 * (y0 + y1);
        tagli.clear();
        for (const Lato& l : lati) {
            // No vertex lies inside a slab, so an edge that reaches its middle height spans it
            // from bottom to top.
            if (l.a.y() > ym || l.b.y() < ym) continue;
            auto x = [&](double y) { return l.a.x() + (l.b.x() - l.a.x()) * (y - l.a.y()) / (l.b.y() - l.a.y()); };
            tagli.push_back({x(y0), x(y1), x(ym), l.dir});
        }
        // Sorted at the middle height because two edges may meet at the top or the bottom of the
        // slab, where their x would tie and leave the order open.
        std::sort(tagli.begin(), tagli.end(), [](const Taglio& a, const Taglio& b) { return a.xm < b.xm; });
        int w = 0;
        size_t inizio = 0;
        for (size_t i = 0; i < tagli.size(); ++i) {
            const int prima = w;
            w += tagli[i].dir;
            // A trapezoid opens where the count goes from outside to inside and closes at the way
            // out. Edges crossed while staying inside, as where rings overlap, make no cut.
            if (!dentro(prima) && dentro(w)) inizio = i;
            if (dentro(prima) && !dentro(w))
                out.push_back({y0, y1, tagli[inizio].x0, tagli[i].x0, tagli[inizio].x1, tagli[i].x1});
        }
    }
    return out;
}

// The limits start reversed so that the first point replaces them; still reversed at the end, they
// mean there were no points. With y up, the top() of this rectangle is the lowest y.
QRectF scatolaDi(const std::vector<std::vector<QPointF>>& anelli) {
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (const auto& a : anelli)
        for (QPointF p : a) {
            x0 = std::min(x0, p.x()); y0 = std::min(y0, p.y());
            x1 = std::max(x1, p.x()); y1 = std::max(y1, p.y());
        }
    return x0 > x1 ? QRectF() : QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

// The part of a ring on one side of the vertical x = `x` (the right side, or the left
// when `sinistra`): Sutherland–Hodgman. Pieces cut apart stay joined along the line by
// edges that run there both ways, which the slabs' winding count ignores.
std::vector<QPointF> taglia(const std::vector<QPointF>& anello, double x, bool sinistra) {
    std::vector<QPointF> out;
    const size_t n = anello.size();
    // Points on the line belong to both sides, so two neighbouring strips both keep a vertex that
    // lies on their border.
    auto dentro = [&](QPointF p) { return sinistra ? p.x() <= x : p.x() >= x; };
    for (size_t i = 0; i < n; ++i) {
        const QPointF p = anello[i], q = anello[(i + 1) % n];
        const bool dp = dentro(p), dq = dentro(q);
        if (dp) out.push_back(p);
        // The ends lie on different sides, so their x differ and the division holds. The edge from
        // (0, 0) to (4, 2) cut at x = 1 gives (1, 0.5).
        if (dp != dq) out.push_back(QPointF(x, p.y() + (q.y() - p.y()) * (x - p.x()) / (q.x() - p.x())));
    }
    return out;
}

// A ring with the points dropped that lie within `tolleranza` of the line joining their
// neighbours kept (Douglas–Peucker, both halves of the ring). Curves come out of the
// path clipper in hundreds of hair-thin steps; past the tolerance nobody can see them.
void dp(const std::vector<QPointF>& a, size_t i, size_t j, double t2, std::vector<bool>& tieni) {
    // Indices may run up to n, which wraps to the first point, so the second half of the ring can
    // be handled as one plain range. `t2` is the tolerance squared, compared with squared
    // distances to avoid roots.
    const size_t n = a.size();
    const QPointF p = a[i % n], q = a[j % n];
    const QPointF d = q - p;
    const double l2 = d.x() * d.x() + d.y() * d.y();
    double peggio = -1;
    size_t k = i;
    for (size_t m = i + 1; m < j; ++m) {
        const QPointF r = a[m % n] - p;
        double e;
        // With both ends in the same place there is no line to measure from, so the distance to
        // that point is used instead.
        if (l2 < 1e-24) {
            e = r.x() * r.x() + r.y() * r.y();
        } else {
            const double x = r.x() * d.y() - r.y() * d.x();
            e = x * x / l2;
        }
        if (e > peggio) {
            peggio = e;
            k = m;
        }
    }
    // `peggio` is still -1 when nothing lies between the ends, which stops the recursion.
    // Otherwise k falls strictly between i and j, and both halves are shorter.
    if (peggio <= t2) return;
    tieni[k % n] = true;
    dp(a, i, k, t2, tieni);
    dp(a, k, j, t2, tieni);
}

// A closed ring has no two ends to draw a line between, so two far apart points are fixed and each
// half is thinned on its own. Rings of four points or fewer come back as they are, and so does one
// that would be left with fewer than three.
std::vector<QPointF> semplifica(const std::vector<QPointF>& a, double tolleranza) {
    const size_t n = a.size();
    if (n <= 4) return a;
    // Split the ring at its first point and the point farthest from it.
    size_t lontano = 0;
    double massimo = -1;
    for (size_t i = 1; i < n; ++i) {
        const QPointF d = a[i] - a[0];
        const double e = d.x() * d.x() + d.y() * d.y();
        if (e > massimo) {
            massimo = e;
            lontano = i;
        }
    }
    std::vector<bool> tieni(n, false);
    tieni[0] = tieni[lontano] = true;
    dp(a, 0, lontano, tolleranza * tolleranza, tieni);
    dp(a, lontano, n, tolleranza * tolleranza, tieni);
    std::vector<QPointF> out;
    for (size_t i = 0; i < n; ++i)
        if (tieni[i]) out.push_back(a[i]);
    return out.size() >= 3 ? out : a;
}

void tappo(Costruttore& c, const std::vector<std::vector<QPointF>>& anelli, bool pariDispari, double h, bool sopra,
           QRectF box, bool girato) {
    const QVector3D n(0, sopra ? 1 : -1, 0);
    // Texture coordinates are measured in `box`, the box of the uncut outline, so the strips join
    // without a seam in the picture. With `girato` the picture makes a quarter turn: u follows the
    // plan's y and v falls as x grows.
    auto uv = [&](QPointF p, float& u, float& v) {
        const double w = std::max(box.width(), 1e-9), hh = std::max(box.height(), 1e-9);
        if (girato) {
            u = float((p.y() - box.top()) / hh);
            v = float((box.right() - p.x()) / w);
        } else {
            u = float((p.x() - box.left()) / w);
            v = float((p.y() - box.top()) / hh);
        }
    };
    // The slabs of one outline run between every vertex height across the whole
    // outline: near a curve they are hairlines as long as the table. Cut in narrow
    // vertical strips first, each slab stays as short as its strip, and a rasteriser
    // does not shade a long row of blocks for a hairline.
    // Strips holding no vertex are joined, so a plain stretch stays one wide slab.
    const QRectF tutto = scatolaDi(anelli);
    // The small allowance stops a width that is an exact multiple of the strip from gaining
    // another one through rounding.
    const int strisce = std::max(1, int(std::ceil(tutto.width() / STRISCIA - 1e-9)));
    const double passo = tutto.width() / strisce;
    std::vector<bool> vertici(size_t(strisce), false);
    for (const auto& anello : anelli)
        for (QPointF p : anello) {
            const double f = (p.x() - tutto.left()) / passo;
            const int k = int(std::floor(f));
            // A vertex on a border between strips marks neither the strip to its left nor the one
            // to its right, since the cut there adds no new height inside them.
            if (k >= 0 && k < strisce && f - k > 1e-9) vertici[size_t(k)] = true;
        }
    std::vector<double> tagli{tutto.left()};
    // A border is kept only when a strip beside it holds a vertex. Of five strips with vertices in
    // the third alone, the cuts are at 2 and 3: the first two join, and so do the last two.
    for (int k = 1; k < strisce; ++k)
        if (vertici[size_t(k - 1)] || vertici[size_t(k)]) tagli.push_back(tutto.left() + k * passo);
    tagli.push_back(tutto.right());
    std::vector<std::vector<QPointF>> pezzi;
    for (size_t k = 0; k + 1 < tagli.size(); ++k) {
        const double a = tagli[k], b = tagli[k + 1];
        pezzi.clear();
        for (const auto& anello : anelli) {
            std::vector<QPointF> r = taglia(taglia(anello, a, false), b, true);
            if (r.size() >= 3) pezzi.push_back(std::move(r));
        }
        for (const Trapezio& t : trapezi(pezzi, pariDispari)) {
            QPointF q[4] = {{t.xa0, t.y0}, {t.xb0, t.y0}, {t.xb1, t.y1}, {t.xa1, t.y1}};
            uint32_t id[4];
            for (int i = 0; i < 4; ++i) {
                float u, v;
                uv(q[i], u, v);
                id[i] = c.punto(scena(q[i], h), n, u, v);
            }
            c.quadrato(id[0], id[1], id[2], id[3], n);
        }
    }
}


}  // namespace

// Paths are built in plan units times UNITA, and anelliDi divides by it again. Qt flattens curves
// to a tolerance in path units, so this scale also decides how finely they are broken up.
QPainterPath rettangolo(double x0, double y0, double x1, double y1) {
    QPainterPath p;
    p.addRect(QRectF(QPointF(x0 * UNITA, y0 * UNITA), QPointF(x1 * UNITA, y1 * UNITA)));
    return p;
}

QPainterPath cerchio(double cx, double cy, double r) {
    QPainterPath p;
    p.addEllipse(QPointF(cx * UNITA, cy * UNITA), r * UNITA, r * UNITA);
    return p;
}

QPainterPath rettangoloArrotondato(double x0, double y0, double x1, double y1, double raggio) {
    QPainterPath p;
    p.addRoundedRect(QRectF(QPointF(x0 * UNITA, y0 * UNITA), QPointF(x1 * UNITA, y1 * UNITA)), raggio * UNITA,
                     raggio * UNITA);
    return p;
}

// Rings are closed by implication, so the repeated closing point is removed: a rectangle arrives
// as five points and leaves as four. Repeated neighbours go too, because solido divides by the
// length of each edge. What is left with fewer than three points encloses nothing and is dropped.
std::vector<std::vector<QPointF>> anelliDi(const QPainterPath& contorno) {
    std::vector<std::vector<QPointF>> out;
    for (const QPolygonF& poli : contorno.toSubpathPolygons()) {
        std::vector<QPointF> a;
        for (QPointF p : poli) {
            const QPointF m(p.x() / UNITA, p.y() / UNITA);
            if (!a.empty() && std::hypot(a.back().x() - m.x(), a.back().y() - m.y()) < 1e-7) continue;
            a.push_back(m);
        }
        while (a.size() > 1 && std::hypot(a.front().x() - a.back().x(), a.front().y() - a.back().y()) < 1e-7)
            a.pop_back();
        if (a.size() >= 3) out.push_back(std::move(a));
    }
    return out;
}

// Adds up the trapezoids, mean width times height, so holes are already left out. A rectangle of 2
// by 3 is one trapezoid: 0.5 * (2 + 2) * 3 = 6. The rings are not thinned here as they are in
// solido.
double area(const QPainterPath& contorno) {
    double s = 0;
    for (const Trapezio& t : trapezi(anelliDi(contorno), contorno.fillRule() == Qt::OddEvenFill))
        s += 0.5 * ((t.xb0 - t.xa0) + (t.xb1 - t.xa1)) * (t.y1 - t.y0);
    return s;
}

Maglia solido(const QPainterPath& contorno, double basso, double alto, double smusso, bool soloSopra, bool girato) {
    Costruttore c;
    auto anelli = anelliDi(contorno);
    if (anelli.empty()) return {};
    for (auto& a : anelli) a = semplifica(a, SEMPLIFICA);
    const bool pariDispari = contorno.fillRule() == Qt::OddEvenFill;
    const QRectF box = scatolaDi(anelli);
    const double altezza = alto - basso;
    // The rounding may take the whole height when only the top is rounded, but half of it when
    // both edges are. `alto` must be above `basso`: the clamp needs ordered limits, and v is
    // divided by the height.
    const double r = std::clamp(smusso, 0.0, soloSopra ? altezza : altezza / 2);
    const int passi = r > 0 ? 3 : 0;

    // Per ring: inward unit normals of each edge, the inward offset direction of each
    // vertex (mitred), and whether a vertex is smooth (curve) or a corner.
    struct Livello { double o, z; double cosA, sinA; };  // inset, height, normal blend
    // Levels go from bottom to top. From 0 to 10 with a rounding of 2 on both edges, the first
    // three have heights 0, 0.27 and 1 with insets 2, 1 and 0.27; then come the straight wall from
    // 2 to 8 and the same steps mirrored. Without rounding only the two wall levels remain.
    std::vector<Livello> livelli;
    if (!soloSopra && r > 0)
        for (int k = passi; k >= 1; --k) {
            const double a = (pi / 2) * k / passi;
            livelli.push_back({r * (1 - std::cos(a)), basso + r - r * std::sin(a), std::cos(a), -std::sin(a)});
        }
    livelli.push_back({0, soloSopra || r == 0 ? basso : basso + r, 1, 0});
    livelli.push_back({0, alto - r, 1, 0});
    for (int k = 1; k <= passi; ++k) {
        const double a = (pi / 2) * k / passi;
        livelli.push_back({r * (1 - std::cos(a)), alto - r + r * std::sin(a), std::cos(a), std::sin(a)});
    }

    std::vector<std::vector<QPointF>> sopra, sotto;
    // The length of all rings together, so u runs from 0 to 1 once over the outer wall and the
    // holes, with no stretch of the picture used twice.
    double perimetro = 0;
    for (const auto& a : anelli)
        for (size_t i = 0; i < a.size(); ++i) {
            const QPointF d = a[(i + 1) % a.size()] - a[i];
            perimetro += std::hypot(d.x(), d.y());
        }
    double percorso = 0;
    for (const auto& a : anelli) {
        const size_t n = a.size();
        std::vector<QPointF> dentro(n);  // inward edge normals
        for (size_t i = 0; i < n; ++i) {
            QPointF d = a[(i + 1) % n] - a[i];
            const double l = std::hypot(d.x(), d.y());
            d /= l;
            const QPointF sinistra(-d.y(), d.x());
            const QPointF mezzo = (a[i] + a[(i + 1) % n]) / 2;
            // The inner side is found by testing a point a hair to the left of the edge's middle.
            // This works for outer rings and holes alike, whichever way they run.
            const int w = avvolgimento(anelli, mezzo + sinistra * 1e-6);
            const bool aSinistra = pariDispari ? (w & 1) != 0 : w != 0;
            dentro[i] = aSinistra ? sinistra : -sinistra;
        }
        std::vector<QPointF> scosta(n);  // inward offset per unit inset at each vertex
        std::vector<bool> liscio(n);
        for (size_t i = 0; i < n; ++i) {
            const QPointF n0 = dentro[(i + n - 1) % n], n1 = dentro[i];
            QPointF m = n0 + n1;
            const double lm = std::hypot(m.x(), m.y());
            m = lm > 1e-9 ? m / lm : n1;
            // Dividing by the cosine moves both adjoining edges by the full inset: at a right
            // corner the offset is (1, 1), not (0.71, 0.71). The floor of 0.5 holds a very sharp
            // point to twice the inset, where the mitre would otherwise shoot far away.
            const double coseno = std::max(0.5, m.x() * n1.x() + m.y() * n1.y());
            scosta[i] = m / coseno;
            // Edges that turn by less than 40 degrees are taken as steps of a curve and shaded as
            // one surface.
            liscio[i] = n0.x() * n1.x() + n0.y() * n1.y() > std::cos(40 * pi / 180);
        }
        auto posa = [&](size_t i, double o) { return a[i] + scosta[i] * o; };
        std::vector<QPointF> ringSopra(n), ringSotto(n);
        for (size_t i = 0; i < n; ++i) {
            // The caps start from the inset rings where the walls end, so the two meet without a
            // gap.
            ringSopra[i] = posa(i, livelli.back().o);
            ringSotto[i] = posa(i, livelli.front().o);
        }
        sopra.push_back(ringSopra);
        sotto.push_back(ringSotto);
        // Walls and rounded edges, one strip of quads per edge and level step.
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            const QPointF d = a[j] - a[i];
            const double l = std::hypot(d.x(), d.y());
            // At a smooth vertex both edges use the same mitre direction, so the light flows
            // across; at a corner each edge keeps its own normal. Both are turned outward and
            // brought back to unit length.
            auto normale2 = [&](size_t v) {
                const QPointF k = liscio[v] ? -scosta[v] : -dentro[i];
                const double lk = std::hypot(k.x(), k.y());
                return k / lk;
            };
            const QPointF ni = normale2(i), nj = normale2(j);
            for (size_t k = 0; k + 1 < livelli.size(); ++k) {
                const Livello& L0 = livelli[k];
                const Livello& L1 = livelli[k + 1];
                auto N = [](QPointF o, const Livello& L) {
                    return QVector3D(float(o.x() * L.cosA), float(L.sinA), float(-o.y() * L.cosA)).normalized();
                };
                const float u0 = float(percorso / perimetro), u1 = float((percorso + l) / perimetro);
                const float v0 = float((L0.z - basso) / altezza), v1 = float((L1.z - basso) / altezza);
                const uint32_t p00 = c.punto(scena(posa(i, L0.o), L0.z), N(ni, L0), u0, v0);
                const uint32_t p10 = c.punto(scena(posa(j, L0.o), L0.z), N(nj, L0), u1, v0);
                const uint32_t p11 = c.punto(scena(posa(j, L1.o), L1.z), N(nj, L1), u1, v1);
                const uint32_t p01 = c.punto(scena(posa(i, L1.o), L1.z), N(ni, L1), u0, v1);
                const QPointF fuori = -dentro[i];
                // Halfway between the two levels, this direction only tells the quad which side is
                // out; the shading uses the normals of the points.
                const Livello medio{0, 0, 0.5 * (L0.cosA + L1.cosA), 0.5 * (L0.sinA + L1.sinA)};
                c.quadrato(p00, p10, p11, p01, N(fuori, medio));
            }
            percorso += l;
        }
    }
    tappo(c, sopra, pariDispari, alto, true, box, girato);
    tappo(c, sotto, pariDispari, basso, false, box, girato);
    return c.m;
}

// Each segment makes an outer wall, an inner wall facing the axis, and a piece of both end faces.
// With `ri` at 0 the inner wall is skipped and the end pieces shrink to triangles that meet at the
// centre.
Maglia tubo(double ri, double ro, double y0, double y1, int segmenti) {
    Costruttore c;
    const int n = std::max(segmenti, 3);
    for (int s = 0; s < n; ++s) {
        const double a0 = 2 * pi * s / n, a1 = 2 * pi * (s + 1) / n;
        const QVector3D d0(float(std::cos(a0)), 0, float(-std::sin(a0))), d1(float(std::cos(a1)), 0, float(-std::sin(a1)));
        const float u0 = float(s) / n, u1 = float(s + 1) / n;
        for (int lato = 0; lato < 2; ++lato) {
            const double r = lato == 0 ? ro : ri;
            if (r <= 0) continue;
            const QVector3D n0 = lato == 0 ? d0 : -d0, n1 = lato == 0 ? d1 : -d1;
            const uint32_t a = c.punto(d0 * float(r) + QVector3D(0, float(y0), 0), n0, u0, 0);
            const uint32_t b = c.punto(d1 * float(r) + QVector3D(0, float(y0), 0), n1, u1, 0);
            const uint32_t cc = c.punto(d1 * float(r) + QVector3D(0, float(y1), 0), n1, u1, 1);
            const uint32_t d = c.punto(d0 * float(r) + QVector3D(0, float(y1), 0), n0, u0, 1);
            c.quadrato(a, b, cc, d, (n0 + n1) / 2);
        }
        for (int faccia = 0; faccia < 2; ++faccia) {
            const float y = float(faccia == 0 ? y1 : y0);
            const QVector3D n(0, faccia == 0 ? 1 : -1, 0);
            const uint32_t a = c.punto(d0 * float(ri) + QVector3D(0, y, 0), n, u0, 0);
            const uint32_t b = c.punto(d1 * float(ri) + QVector3D(0, y, 0), n, u1, 0);
            const uint32_t cc = c.punto(d1 * float(ro) + QVector3D(0, y, 0), n, u1, 1);
            const uint32_t d = c.punto(d0 * float(ro) + QVector3D(0, y, 0), n, u0, 1);
            c.quadrato(a, b, cc, d, n);
        }
    }
    return c.m;
}

Maglia cilindro(double r, double y0, double y1, int segmenti) { return tubo(0, r, y0, y1, segmenti); }

// Only the side, open at both ends and centred on y = 0. The first column of points is repeated at
// the end with u = 1; sharing it would run the whole picture backwards across the last segment.
// The index order already faces outward, so no check is made, and `segmenti` must be positive.
Maglia fianco(double r, double alto, int segmenti) {
    Maglia m;
    for (int s = 0; s <= segmenti; ++s) {
        const double a = 2 * pi * s / segmenti;
        const float c = float(std::cos(a)), n = float(std::sin(a));
        const float u = float(s) / segmenti;
        m.vertici.push_back({c * float(r), float(-alto / 2), n * float(r), c, 0, n, u, 0});
        m.vertici.push_back({c * float(r), float(alto / 2), n * float(r), c, 0, n, u, 1});
    }
    for (uint32_t s = 0; s < uint32_t(segmenti); ++s) {
        const uint32_t a = 2 * s, b = a + 1, c = a + 2, d = a + 3;
        m.indici.insert(m.indici.end(), {a, b, c, b, d, c});
    }
    return m;
}

// A fan around vertex 0, with the first rim point repeated to close it. The order of the rim
// points is swapped for a disc facing down, so its front is below.
Maglia disco(double r, double y, bool su, bool vVersoZ, int segmenti) {
    Maglia m;
    const float ny = su ? 1.f : -1.f;
    m.vertici.push_back({0, float(y), 0, 0, ny, 0, 0.5f, 0.5f});
    for (int s = 0; s <= segmenti; ++s) {
        const double a = 2 * pi * s / segmenti;
        const double x = r * std::cos(a), z = r * std::sin(a);
        // Seen from below, x runs the other way, so u is mirrored there. With v growing towards -z
        // the picture then reads unmirrored from whichever side the disc faces.
        const float u = float(0.5 + 0.5 * (su ? x : -x) / r), v = float(0.5 + 0.5 * (vVersoZ ? z : -z) / r);
        m.vertici.push_back({float(x), float(y), float(z), 0, ny, 0, u, v});
    }
    for (uint32_t s = 1; s <= uint32_t(segmenti); ++s) {
        if (su)
            m.indici.insert(m.indici.end(), {0, s + 1, s});
        else
            m.indici.insert(m.indici.end(), {0, s, s + 1});
    }
    return m;
}

Maglia scatola(double w, double h, double l, double smusso) {
    // This limits the corners in plan; solido limits the rounding of the edges again by height. A
    // box 4 by 1 by 6 with 0.8 gets corners of 0.8 but edges of 0.5.
    const double r = std::min({smusso, w / 2, l / 2});
    return solido(rettangoloArrotondato(-w / 2, -l / 2, w / 2, l / 2, r), -h / 2, h / 2, r, false);
}

// Lies at y = 0 facing up, with u along x and v towards -z, the same directions a solid's cap uses
// when not turned.
Maglia piano(double w, double l) {
    Costruttore c;
    const QVector3D su(0, 1, 0);
    const float x = float(w / 2), z = float(l / 2);
    const uint32_t a = c.punto({-x, 0, z}, su, 0, 0), b = c.punto({x, 0, z}, su, 1, 0);
    const uint32_t cc = c.punto({x, 0, -z}, su, 1, 1), d = c.punto({-x, 0, -z}, su, 0, 1);
    c.quadrato(a, b, cc, d, su);
    return c.m;
}

// One unit long in x, so a scale along x is directly its length.
Maglia striscia(double largo) { return piano(1, largo); }

// The flat ring alone, at y = 0 and visible from above; v goes from 0 at the inner edge to 1 at
// the outer one.
Maglia anello(double ri, double ro, int segmenti) {
    Costruttore c;
    const QVector3D su(0, 1, 0);
    const int n = std::max(segmenti, 3);
    for (int s = 0; s < n; ++s) {
        const double a0 = 2 * pi * s / n, a1 = 2 * pi * (s + 1) / n;
        const QVector3D d0(float(std::cos(a0)), 0, float(-std::sin(a0))), d1(float(std::cos(a1)), 0, float(-std::sin(a1)));
        const uint32_t a = c.punto(d0 * float(ri), su, float(s) / n, 0), b = c.punto(d1 * float(ri), su, float(s + 1) / n, 0);
        const uint32_t cc = c.punto(d1 * float(ro), su, float(s + 1) / n, 1), d = c.punto(d0 * float(ro), su, float(s) / n, 1);
        c.quadrato(a, b, cc, d, su);
    }
    return c.m;
}

Maglia sfera(double r, int segmenti) {
    Costruttore c;
    const int nl = std::max(segmenti, 8), nv = nl / 2;
    for (int j = 0; j <= nv; ++j) {
        const double t = pi * j / nv;  // 0 at the top
        // Each row has one point more than its segments, so that u can reach 1 at the seam. The
        // points of a pole share a place but keep their own u.
        for (int i = 0; i <= nl; ++i) {
            const double f = 2 * pi * i / nl;
            const QVector3D n(float(std::sin(t) * std::sin(f)), float(std::cos(t)), float(std::sin(t) * std::cos(f)));
            c.punto(n * float(r), n, float(i) / nl, float(1 - double(j) / nv));
        }
    }
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nl; ++i) {
            // Rows are nl + 1 points long: with 8 segments the first quad uses points 0, 1, 9 and
            // 10. In the top row a and b coincide, and the second triangle is dropped for lack of
            // area.
            const uint32_t a = j * (nl + 1) + i, b = a + 1, d = a + (nl + 1), e = d + 1;
            const Vertice& v = c.m.vertici[a];
            const QVector3D fuori(v.nx + c.m.vertici[e].nx, v.ny + c.m.vertici[e].ny, v.nz + c.m.vertici[e].nz);
            c.triangolo(a, d, e, fuori);
            c.triangolo(a, e, b, fuori);
        }
    return c.m;
}

Maglia cono(double x0, double r0, double x1, double r1, int segmenti) {
    Costruttore c;
    const int n = std::max(segmenti, 3);
    const double lung = x1 - x0;
    // How far the side's normal leans along x. Narrowing from radius 2 to 1 over a length of 2
    // gives 0.5, a lean towards the narrow end. `x1` must be greater than `x0`, since the end
    // faces also look outward on that assumption.
    const double pendenza = (r0 - r1) / lung;
    for (int s = 0; s < n; ++s) {
        const double a0 = 2 * pi * s / n, a1 = 2 * pi * (s + 1) / n;
        auto giro = [](double a) { return QVector3D(0, float(std::cos(a)), float(std::sin(a))); };
        auto nor = [&](double a) { return (giro(a) + QVector3D(float(pendenza), 0, 0)).normalized(); };
        const float u0 = float(s) / n, u1 = float(s + 1) / n;
        const uint32_t a = c.punto(QVector3D(float(x0), 0, 0) + giro(a0) * float(r0), nor(a0), u0, 1);
        const uint32_t b = c.punto(QVector3D(float(x0), 0, 0) + giro(a1) * float(r0), nor(a1), u1, 1);
        const uint32_t cc = c.punto(QVector3D(float(x1), 0, 0) + giro(a1) * float(r1), nor(a1), u1, 0);
        const uint32_t d = c.punto(QVector3D(float(x1), 0, 0) + giro(a0) * float(r1), nor(a0), u0, 0);
        c.quadrato(a, b, cc, d, nor((a0 + a1) / 2));
        for (int fine = 0; fine < 2; ++fine) {
            const double x = fine == 0 ? x0 : x1, r = fine == 0 ? r0 : r1;
            const QVector3D nn(fine == 0 ? -1 : 1, 0, 0);
            // Each end face keeps v fixed, 1 at x0 and 0 at x1, so it takes its colours from the
            // picture's row at that edge. An end of radius 0 gives triangles without area, which
            // are dropped.
            const uint32_t m = c.punto(QVector3D(float(x), 0, 0), nn, 0.5f, float(1 - fine));
            const uint32_t p = c.punto(QVector3D(float(x), 0, 0) + giro(a0) * float(r), nn, u0, float(1 - fine));
            const uint32_t q = c.punto(QVector3D(float(x), 0, 0) + giro(a1) * float(r), nn, u1, float(1 - fine));
            c.triangolo(m, p, q, nn);
        }
    }
    return c.m;
}

}  // namespace Maglie
