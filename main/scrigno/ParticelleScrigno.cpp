#include "ParticelleScrigno.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Particelle.h"

namespace Scrigno3D {

namespace {

/// A colour premultiplied by its alpha; its parts may pass the alpha (a blend that adds).
struct Premoltiplicato {
    float r = 0, g = 0, b = 0, a = 0;
    Premoltiplicato per(float k) const { return {r * k, g * k, b * k, a * k}; }
};

Premoltiplicato premoltiplica(const QColor& c, double opacita) {
    const float a = float(c.alphaF() * opacita);
    return {float(c.redF()) * a, float(c.greenF()) * a, float(c.blueF()) * a, a};
}

unsigned char byte(float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

/// The triangles of one frame: vertices with premultiplied colours, drawn in order with
/// the scene graph's premultiplied blend.
class Triangoli {
public:
    void vertice(QPointF p, Premoltiplicato c) {
        QSGGeometry::ColoredPoint2D v;
        v.set(float(p.x()), float(p.y()), byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        vertici.push_back(v);
    }
    void triangolo(quint32 a, quint32 b, quint32 c) {
        indici.push_back(a);
        indici.push_back(b);
        indici.push_back(c);
    }
    quint32 prossimo() const { return quint32(vertici.size()); }

    /// A disc of radius `r` about `c`, its edge smoothed across one pixel.
    void disco(QPointF c, double r, Premoltiplicato colore) {
        const int n = std::clamp(int(std::lround(2 * std::numbers::pi * r / 3)), 8, 32);
        const double dentro = std::max(r - 0.5, 0.0), fuori = r + 0.5;
        if (r < 0.5) colore = colore.per(float(2 * r));
        const quint32 centro = prossimo();
        vertice(c, colore);
        for (int i = 0; i < n; ++i) {
            const double a = 2 * std::numbers::pi * i / n;
            const QPointF d(std::cos(a), std::sin(a));
            vertice(c + dentro * d, colore);
            vertice(c + fuori * d, {});
        }
        for (int i = 0; i < n; ++i) {
            const quint32 j = (i + 1) % n;
            const quint32 ai = centro + 1 + 2 * i, aj = centro + 1 + 2 * j;
            triangolo(centro, ai, aj);
            triangolo(ai, ai + 1, aj + 1);
            triangolo(ai, aj + 1, aj);
        }
    }

    /// A rectangle with half sides `a` along `u` and `b` across it, centred on `c`, its
    /// edges smoothed across one pixel.
    void rettangolo(QPointF c, QPointF u, double a, double b, Premoltiplicato colore) {
        const QPointF v(-u.y(), u.x());
        // A side thinner than a pixel covers part of it.
        if (a < 0.5) colore = colore.per(float(2 * a));
        if (b < 0.5) colore = colore.per(float(2 * b));
        const double ad = std::max(a - 0.5, 0.0), bd = std::max(b - 0.5, 0.0);
        const double af = a + 0.5, bf = b + 0.5;
        static constexpr int segni[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        const quint32 primo = prossimo();
        for (const auto& s : segni) {
            vertice(c + s[0] * ad * u + s[1] * bd * v, colore);
            vertice(c + s[0] * af * u + s[1] * bf * v, {});
        }
        triangolo(primo, primo + 2, primo + 4);
        triangolo(primo, primo + 4, primo + 6);
        for (quint32 i = 0; i < 4; ++i) {
            const quint32 ai = primo + 2 * i, aj = primo + 2 * ((i + 1) % 4);
            triangolo(ai, ai + 1, aj + 1);
            triangolo(ai, aj + 1, aj);
        }
    }

    std::vector<QSGGeometry::ColoredPoint2D> vertici;
    std::vector<quint32> indici;
};

ParticelleLeggere::ParticelleLeggere(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void ParticelleLeggere::setTempo(double t) {
    if (m_tempo == t) return;
    m_tempo = t;
    emit tempoChanged();
    update();
}

QSGNode* ParticelleLeggere::updatePaintNode(QSGNode* vecchio, UpdatePaintNodeData*) {
    Triangoli t;
    riempi(t);
    auto* nodo = static_cast<QSGGeometryNode*>(vecchio);
    if (!nodo) {
        nodo = new QSGGeometryNode;
        auto* g = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, QSGGeometry::UnsignedIntType);
        g->setDrawingMode(QSGGeometry::DrawTriangles);
        nodo->setGeometry(g);
        nodo->setMaterial(new QSGVertexColorMaterial);
        nodo->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    }
    QSGGeometry* g = nodo->geometry();
    g->allocate(int(t.vertici.size()), int(t.indici.size()));
    std::copy(t.vertici.begin(), t.vertici.end(), g->vertexDataAsColoredPoint2D());
    std::copy(t.indici.begin(), t.indici.end(), g->indexDataAsUInt());
    nodo->markDirty(QSGNode::DirtyGeometry);
    return nodo;
}

double ScintilleLeggere::fine() const { return Particelle::fineScintille; }

void ScintilleLeggere::riempi(Triangoli& t) const {
    // The painted sparks add up (and so burn to white where they crowd) and then cover
    // the ground by their summed alpha. Here: first every spark darkens the ground by its
    // alpha, then every spark adds its colour without covering anything (alpha 0 under
    // the premultiplied blend is a plain sum).
    const QColor alone = QColor::fromRgbF(1, 0.8f, 0.3f), cuore = QColor::fromRgbF(1, 0.97f, 0.8f);
    const auto tutte = Particelle::scintille(tempo(), size());
    auto soloAlfa = [](Premoltiplicato c) { return Premoltiplicato{0, 0, 0, c.a}; };
    auto soloColore = [](Premoltiplicato c) { return Premoltiplicato{c.r, c.g, c.b, 0}; };
    for (int passo = 0; passo < 2; ++passo)
        for (const auto& s : tutte) {
            const float f = float(s.dissolvenza);
            const Premoltiplicato o = premoltiplica(alone, 0.35 * f), i = premoltiplica(cuore, f);
            t.disco(s.centro, 2 * s.raggio, passo == 0 ? soloAlfa(o) : soloColore(o));
            t.disco(s.centro, s.raggio, passo == 0 ? soloAlfa(i) : soloColore(i));
        }
}

double CoriandoliLeggeri::fine() const { return Particelle::fineCoriandoli; }

void CoriandoliLeggeri::setQuanti(int q) {
    if (m_quanti == q) return;
    m_quanti = q;
    emit quantiChanged();
    update();
}

void CoriandoliLeggeri::riempi(Triangoli& t) const {
    for (const auto& c : Particelle::coriandoli(tempo(), m_quanti, size())) {
        const QPointF u(std::cos(c.angolo), std::sin(c.angolo));
        t.rettangolo(c.centro, u, std::abs(c.schiaccia) * c.larghezza / 2, c.altezza / 2,
                     premoltiplica(Particelle::coloreCoriandolo(c.colore), c.opacita));
    }
}

}  // namespace Scrigno3D
