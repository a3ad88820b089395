#include <gtest/gtest.h>

#include <cmath>

#include "ScenaTavolo.h"
#include "aiuto.h"

TEST(Palle, preparaPalleRipetibile) {
    ScenaTavolo s;
    const Mondo m = rack();
    s.preparaPalle(m);
    std::map<int, QQuaternion> prima;
    QList<QObject*> nodi = s.palle();
    for (const Palla& b : m.palle) prima[b.numero] = *s.orientamento(b.numero);
    s.preparaPalle(m);
    for (const Palla& b : m.palle) EXPECT_EQ(*s.orientamento(b.numero), prima[b.numero]) << b.numero;
    // The same balls keep their nodes (and so their textures on the graphics card).
    EXPECT_EQ(s.palle(), nodi);
    EXPECT_EQ(*s.orientamento(0), QQuaternion());
    // Numbered balls show their number upwards, tilted by at most 0.3 rad.
    for (int n = 1; n <= 15; ++n) {
        const QVector3D asse = s.orientamento(n)->rotatedVector(QVector3D(-1, 0, 0));
        EXPECT_GT(asse.y(), std::cos(0.3f) - 1e-4f) << n;
    }
    vicino3(s.nodoPalla(3)->posizione(), QVector3D(float(m.palle[size_t(*m.indice(3))].p.x), float(Costanti::R),
                                                   float(-m.palle[size_t(*m.indice(3))].p.y)));
}

TEST(Palle, novePalleSoltanto) {
    ScenaTavolo s;
    s.preparaPalle(rack());
    NodoPalla* nove = s.nodoPalla(9);
    s.preparaPalle(rombo());
    EXPECT_EQ(s.palle().size(), 10);
    EXPECT_EQ(s.istanzeOmbre()->quante(), 10);
    for (int n = 10; n <= 15; ++n) EXPECT_EQ(s.nodoPalla(n), nullptr);
    EXPECT_EQ(s.nodoPalla(9), nove);
}

// A new rack after a pocketed ball's fade brings every ball back, whole, with its
// shadow; a pocketed ball takes its shadow away.
TEST(Palle, nuovaRastrellieraRiportaLePalle) {
    ScenaTavolo s;
    Mondo m = rack();
    s.preparaPalle(m);
    EXPECT_EQ(s.istanzeOmbre()->quante(), 16);
    Palla& tre = m.palle[size_t(*m.indice(3))];
    tre.p = {Tavolo::mx() + 0.01, Tavolo::my() + 0.01};
    tre.inBuca = true;
    s.aggiorna(m, 1.0 / 60);
    for (int i = 0; i < 60; ++i) s.avanza(1.0 / 60);
    EXPECT_LT(s.nodoPalla(3)->opacita(), 0.01);
    EXPECT_EQ(s.istanzeOmbre()->quante(), 15);
    EXPECT_FALSE(s.ombra(3)->visibile());

    s.cambiaTema(Tema::tutti()[2]);
    const Mondo nuovo = rack(2);
    s.preparaPalle(nuovo);
    EXPECT_EQ(s.nodoPalla(3)->opacita(), 1);
    EXPECT_TRUE(s.nodoPalla(3)->visibile());
    EXPECT_FALSE(s.mostrataInBuca(3));
    EXPECT_EQ(s.istanzeOmbre()->quante(), 16);
    const Palla& b = nuovo.palle[size_t(*nuovo.indice(3))];
    vicino3(s.nodoPalla(3)->posizione(), QVector3D(float(b.p.x), float(Costanti::R), float(-b.p.y)));
}

TEST(Palle, centroBuca) {
    const double mx = Tavolo::mx(), my = Tavolo::my();
    for (const Buca& b : Tavolo::buche()) {
        const V2 c = ScenaTavolo::centroBuca(b);
        if (b.angolo) {
            EXPECT_DOUBLE_EQ(c.x, std::copysign(mx + 0.018, b.centro.x));
            EXPECT_DOUBLE_EQ(c.y, std::copysign(my + 0.018, b.centro.y));
        } else {
            EXPECT_EQ(c.x, 0);
            EXPECT_DOUBLE_EQ(c.y, std::copysign(my + 0.035, b.centro.y));
        }
    }
}

TEST(Palle, inBucaUnaVoltaSola) {
    ScenaTavolo s;
    Mondo m = rack();
    s.preparaPalle(m);
    std::vector<int> chiamate;
    s.allaBuca = [&](int n) { chiamate.push_back(n); };
    Palla& tre = m.palle[size_t(*m.indice(3))];
    Palla& bianca = m.palle[size_t(*m.indice(0))];
    tre.p = {Tavolo::mx() + 0.01, Tavolo::my() + 0.01};
    tre.inBuca = true;
    bianca.p = {-Tavolo::mx() - 0.01, -Tavolo::my() - 0.01};
    bianca.inBuca = true;
    s.aggiorna(m, 1.0 / 60);
    s.aggiorna(m, 1.0 / 60);
    EXPECT_EQ(chiamate, std::vector<int>{3});  // the cue ball drops without celebration
    EXPECT_TRUE(s.mostrataInBuca(3));
    EXPECT_TRUE(s.mostrataInBuca(0));
    EXPECT_FALSE(s.ombra(3)->visibile());
    // The drop: to the pocket's point, then down 9 cm and out.
    s.avanza(0.08);
    const V2 c = ScenaTavolo::centroBuca(Tavolo::buche()[size_t(Mondo::bucaPiuVicina(tre.p))]);
    vicino3(s.nodoPalla(3)->posizione(), QVector3D(float(c.x), 0.6f * float(Costanti::R), float(-c.y)), 1e-3f);
    s.avanza(0.3);
    EXPECT_NEAR(s.nodoPalla(3)->posizione().y(), 0.6 * Costanti::R - 0.09, 1e-4);
    EXPECT_NEAR(s.nodoPalla(3)->opacita(), 0, 1e-6);
    // The cue ball given in hand comes back whole, with its shadow.
    bianca.inBuca = false;
    bianca.p = Tavolo::puntoTesta();
    s.aggiorna(m, 0);
    EXPECT_FALSE(s.mostrataInBuca(0));
    EXPECT_EQ(s.nodoPalla(0)->opacita(), 1);
    EXPECT_TRUE(s.ombra(0)->visibile());
    vicino3(s.ombra(0)->posizione(), QVector3D(float(bianca.p.x + 0.16 * Costanti::R), 0.0007f,
                                               float(-bianca.p.y + 0.16 * Costanti::R)));
}

TEST(Palle, rotolamento) {
    ScenaTavolo s;
    Mondo m = rack();
    s.preparaPalle(m);
    Palla& bianca = m.palle[size_t(*m.indice(0))];
    bianca.w = {0, 10};
    s.aggiorna(m, 0);
    EXPECT_EQ(*s.orientamento(0), QQuaternion());  // dt 0 turns nothing
    s.aggiorna(m, 0.01);
    // Spin (0, s) turns about scene −z: the top of the ball moves towards +x.
    const QVector3D cima = s.orientamento(0)->rotatedVector(QVector3D(0, 1, 0));
    EXPECT_GT(cima.x(), 0.09);
    EXPECT_NEAR(cima.z(), 0, 1e-6);
}

TEST(Palle, giraNumero) {
    ScenaTavolo s;
    s.preparaPalle(rack());
    s.giraNumero(5, QVector3D(0, 0, 1));
    const QQuaternion q = *s.orientamento(5);
    vicino3(q.rotatedVector(QVector3D(-1, 0, 0)), QVector3D(0, 0, 1));
    vicino3(q.rotatedVector(QVector3D(0, 1, 0)), QVector3D(0, 1, 0));
    // Zero or vertical directions leave the orientation as it was.
    for (QVector3D v : {QVector3D(0, 0, 0), QVector3D(0, 2, 0), QVector3D(0, -1, 0)}) {
        s.giraNumero(5, v);
        EXPECT_EQ(*s.orientamento(5), q);
    }
    s.giraNumero(42, QVector3D(1, 0, 0));  // no such ball: nothing
    EXPECT_FALSE(s.orientamento(42));
}
