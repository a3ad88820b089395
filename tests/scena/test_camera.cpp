/*
 * Checks where the camera stands for a given view size, which way it looks, and how the spot is
 * set from the environment. The sizes go both straight to inquadratura and through a built scene,
 * which must keep its last framing when a size is unusable.
 */
#include <gtest/gtest.h>

#include "ScenaTavolo.h"
#include "aiuto.h"

TEST(Camera, inquadraturaPerDimensione) {
    struct Caso { double w, h; QVector3D pos; };
    const Caso casi[] = {
        {1100, 700, {0.0634f, 5.8354f, -0.1030f}},
        {300, 200, {-0.3090f, 7.5026f, -0.7249f}},
        {1100, 1400, {0, 11.6708f, 0}},
    };
    for (const auto& c : casi) {
        const auto q = ScenaTavolo::inquadratura(c.w, c.h);
        ASSERT_TRUE(q) << c.w << "x" << c.h;
        EXPECT_NEAR(q->posizione.y(), c.pos.y(), 2e-4) << c.w << "x" << c.h;
        // Only the wide views have x and z checked. The tall one has half the width-to-height
        // ratio of 1100 × 700, and its height doubles from 5.8354 to 11.6708.
        if (c.w / c.h > 1) {
            EXPECT_NEAR(q->posizione.x(), c.pos.x(), 2e-4);
            EXPECT_NEAR(q->posizione.z(), c.pos.z(), 2e-4);
        }
        // Straight down, the table's far side (+y, scene −z) at the top of the view.
        vicino3(q->rotazione.rotatedVector(QVector3D(0, 0, -1)), QVector3D(0, -1, 0));
        vicino3(q->rotazione.rotatedVector(QVector3D(0, 1, 0)), QVector3D(0, 0, -1));
        vicino3(q->bersaglio, QVector3D(q->posizione.x(), 0, q->posizione.z()));
    }
}

TEST(Camera, dimensioneNullaNonMuove) {
    ScenaTavolo s;
    const QVector3D prima = s.camera()->posizione();
    vicino3(prima, QVector3D(0.0634f, 5.8354f, -0.1030f));  // framed for 1100 × 700 when built
    for (auto [w, h] : {std::pair{0.0, 700.0}, std::pair{1100.0, 0.0}, std::pair{-5.0, 10.0}}) {
        s.posizionaCamera(w, h);
        // Exact equality, since a refused size must leave the position untouched.
        EXPECT_EQ(s.camera()->posizione(), prima);
    }
    s.posizionaCamera(300, 200);
    vicino3(s.camera()->posizione(), QVector3D(-0.3090f, 7.5026f, -0.7249f));
}

TEST(Luci, taraturaDelloSpot) {
    // Set before the scene is built, and unset below so that later tests do not inherit them.
    setenv("PV_CONO", "30", 1);
    setenv("PV_CONO2", "20", 1);  // below the inner cone: passed on unchanged
    ScenaTavolo s;
    EXPECT_EQ(s.conoInternoSpot(), 30);
    EXPECT_EQ(s.conoSpot(), 20);
    unsetenv("PV_CONO");
    unsetenv("PV_CONO2");
    vicino3(s.spot()->rotazione().rotatedVector(QVector3D(0, 0, -1)),
            (QVector3D(0, 0, 0) - QVector3D(-0.12f, 3, -0.1f)).normalized());
}
