/*
 * Builds starting layouts from a seeded generator, with 1 as the default seed, and compares
 * vectors axis by axis within a tolerance.
 */
#pragma once
// Small helpers of the scene tests.
#include <QQuaternion>
#include <QVector3D>

#include "Mondo.h"

inline Mondo rack(uint64_t seme = 1) {
    Generatore g(seme);
    return Mondo::rastrelliera(g);
}

inline Mondo rombo(uint64_t seme = 1) {
    Generatore g(seme);
    return Mondo::rombo(g);
}

inline void vicino3(QVector3D a, QVector3D b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x(), b.x(), tol);
    EXPECT_NEAR(a.y(), b.y(), tol);
    EXPECT_NEAR(a.z(), b.z(), tol);
}
