#include <gtest/gtest.h>

#include <map>

#include "Maglie.h"
#include "ScenaTavolo.h"
#include "aiuto.h"

namespace {

// Every triangle faces where its vertex normals point (counter-clockwise outside).
void guardaFuori(const Maglia& m) {
    for (size_t i = 0; i < m.indici.size(); i += 3) {
        const Vertice& a = m.vertici[m.indici[i]];
        const Vertice& b = m.vertici[m.indici[i + 1]];
        const Vertice& c = m.vertici[m.indici[i + 2]];
        const QVector3D n = QVector3D::crossProduct(QVector3D(b.x - a.x, b.y - a.y, b.z - a.z),
                                                    QVector3D(c.x - a.x, c.y - a.y, c.z - a.z));
        const QVector3D nv(a.nx + b.nx + c.nx, a.ny + b.ny + c.ny, a.nz + b.nz + c.nz);
        ASSERT_GE(QVector3D::dotProduct(n, nv), 0) << i;
    }
}

}  // namespace

TEST(Modello, solidiNellOrdine) {
    ScenaTavolo s;
    const auto& inv = s.inventario();
    std::map<std::string, int> conta;
    for (const auto& n : inv) ++conta[n];
    EXPECT_EQ(conta["letto"], 1);
    EXPECT_EQ(conta["corda"], 1);
    EXPECT_EQ(conta["punto"], 2);
    for (const char* n : {"fondo", "fodera", "corona", "piastra", "sponda"}) EXPECT_EQ(conta[n], 6) << n;
    EXPECT_EQ(conta["rivetto"], 16);
    EXPECT_EQ(conta["sponda-legno"], 4);
    EXPECT_EQ(conta["diamante"], 18);
    EXPECT_EQ(conta["corpo"], 1);
    EXPECT_EQ(conta["gamba"], 4);
    EXPECT_EQ(conta["pavimento"], 1);
    EXPECT_EQ(conta["tappeto"], 1);
    ASSERT_GE(inv.size(), 10u);
    EXPECT_EQ(inv[0], "letto");
    EXPECT_EQ(inv[1], "corda");
    EXPECT_EQ(inv[4], "fondo");
    EXPECT_EQ(inv.back(), "tappeto");
    // The first pocket's five parts come in order, its rivets after.
    EXPECT_EQ(std::vector<std::string>(inv.begin() + 4, inv.begin() + 8),
              (std::vector<std::string>{"fondo", "fodera", "corona", "piastra"}));
}

TEST(Modello, misureDelTavoloPredefinito) {
    // The bed's outline spans x ±1.052 and y ±0.557 with its top at 0.
    QPainterPath letto = Maglie::rettangolo(-(0.99 + 0.062), -(0.495 + 0.062), 0.99 + 0.062, 0.495 + 0.062);
    const Maglia m = Maglie::solido(letto, -0.03, 0, 0, true);
    const auto [lo, hi] = m.estremi();
    vicino3(lo, QVector3D(-1.052f, -0.03f, -0.557f));
    vicino3(hi, QVector3D(1.052f, 0, 0.557f));
    EXPECT_EQ(ScenaTavolo::centroBuca(Tavolo::buche()[1]).x, 0);
}

TEST(Maglie, areaConBuchi) {
    // A 1 × 1 square minus a circle of radius 0.2: within the flattening tolerance.
    const QPainterPath p = Maglie::rettangolo(0, 0, 1, 1).subtracted(Maglie::cerchio(0.5, 0.5, 0.2));
    EXPECT_NEAR(Maglie::area(p), 1 - M_PI * 0.04, 2e-4);
    // Two overlapping squares by the non-zero rule.
    QPainterPath due = Maglie::rettangolo(0, 0, 1, 1);
    due.addPath(Maglie::rettangolo(0.5, 0, 1.5, 1));
    due.setFillRule(Qt::WindingFill);
    EXPECT_NEAR(Maglie::area(due), 1.5, 1e-9);
}

TEST(Maglie, solidoChiusoEOrientato) {
    const QPainterPath p = Maglie::rettangoloArrotondato(-0.5, -0.25, 0.5, 0.25, 0.1).subtracted(Maglie::cerchio(0, 0, 0.1));
    for (bool soloSopra : {true, false}) {
        const Maglia m = Maglie::solido(p, -0.05, 0.05, 0.02, soloSopra);
        const auto [lo, hi] = m.estremi();
        EXPECT_NEAR(lo.y(), -0.05, 1e-6);
        EXPECT_NEAR(hi.y(), 0.05, 1e-6);
        EXPECT_NEAR(hi.x(), 0.5, 1e-6);
        guardaFuori(m);
    }
}

TEST(Maglie, fiancoEDischi) {
    // The side closes its ring on the seam and stands centred.
    const Maglia f = Maglie::fianco(0.5, 0.2, 12);
    guardaFuori(f);
    const auto [lo, hi] = f.estremi();
    EXPECT_NEAR(lo.y(), -0.1, 1e-6);
    EXPECT_NEAR(hi.y(), 0.1, 1e-6);
    EXPECT_NEAR(hi.x(), 0.5, 1e-6);
    EXPECT_NEAR(f.vertici.front().x, f.vertici[f.vertici.size() - 2].x, 1e-6);
    EXPECT_NEAR(f.vertici.front().z, f.vertici[f.vertici.size() - 2].z, 1e-6);
    // Each cap faces its own way; the point on +x is the picture's right edge seen from
    // above and its left edge seen from below, where the picture is seen mirrored; the
    // point on +z is the picture's top or bottom edge as asked.
    struct Caso { bool su, vVersoZ; float uSuX, vSuZ; };
    for (const Caso& c : {Caso{true, true, 1, 1}, Caso{true, false, 1, 0}, Caso{false, true, 0, 1},
                          Caso{false, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.su << c.vVersoZ);
        const Maglia d = Maglie::disco(0.5, c.su ? 0.1 : -0.1, c.su, c.vVersoZ, 12);
        guardaFuori(d);
        for (const Vertice& v : d.vertici) EXPECT_EQ(v.ny, c.su ? 1 : -1);
        const Vertice& x = d.vertici[1];  // angle 0: +x
        const Vertice& z = d.vertici[4];  // a quarter turn: +z
        EXPECT_NEAR(x.x, 0.5, 1e-6);
        EXPECT_NEAR(x.u, c.uSuX, 1e-6);
        EXPECT_NEAR(z.z, 0.5, 1e-6);
        EXPECT_NEAR(z.v, c.vSuZ, 1e-6);
    }
}

TEST(Modello, temaConLoStessoNomeNonRicostruisce) {
    ScenaTavolo s;
    const auto prima = s.pezzi();
    Tema t = Tema::tutti()[0];
    t.panno = {1, 0, 0};
    s.cambiaTema(t);
    EXPECT_EQ(s.pezzi(), prima);
    EXPECT_EQ(s.tema().panno, Tema::tutti()[0].panno);
    s.cambiaTema(Tema::tutti()[8]);
    EXPECT_EQ(s.tema().nome, "Masters");
    for (QObject* p : s.pezzi()) EXPECT_FALSE(prima.contains(p));
}

TEST(Modello, legnoDelTema) {
    // Theme 0 is lacquered red with a strong self-light; theme 8 is dark walnut.
    auto legno = [](const ScenaTavolo& s) {
        for (QObject* o : s.pezzi()) {
            auto* p = static_cast<PezzoTavolo*>(o);
            if (p->materiale->vernice > 0 && p->materiale->ruvidezza == 0.34f) return p->materiale;
        }
        return static_cast<Materiale*>(nullptr);
    };
    ScenaTavolo s;
    Materiale* rosso = legno(s);
    ASSERT_TRUE(rosso);
    EXPECT_FLOAT_EQ(rosso->vernice, 0.3f);
    EXPECT_GT(rosso->emissione.x(), 5 * rosso->emissione.y());
    s.cambiaTema(Tema::tutti()[8]);
    Materiale* noce = legno(s);
    ASSERT_TRUE(noce);
    EXPECT_FLOAT_EQ(noce->vernice, 1);
    EXPECT_LT(noce->emissione.x(), rosso->emissione.x());
}
