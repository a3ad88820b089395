// A table of 2.24 m chosen through PV_TAVOLO: every derived point follows the length.
// This program sets the variable itself before anything reads the geometry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "Mondo.h"
#include "Tavolo.h"

namespace {

// Defined first because gtest by default runs a suite's tests in definition order: after another
// test the geometry would already be read and nothing would race.
TEST(TavoloLungo, letturaConcorrente) {
    // The first reads race from several threads; all must see the same geometry.
    std::vector<std::thread> fili;
    // Sized up front, so each thread writes its own element without a lock; the joins come before
    // the values are read.
    std::vector<double> visti(8, 0);
    for (int i = 0; i < 8; ++i) fili.emplace_back([&, i] { visti[i] = Tavolo::mx() + Tavolo::sponde()[5].a.x; });
    for (auto& f : fili) f.join();
    for (double v : visti) EXPECT_EQ(v, 2.24);
}

TEST(TavoloLungo, misureDaPV_TAVOLO) {
    EXPECT_EQ(Costanti::L(), 2.24);
    EXPECT_EQ(Costanti::H(), 1.12);
    EXPECT_EQ(Tavolo::mx(), 1.12);
    EXPECT_EQ(Tavolo::my(), 0.56);
    EXPECT_EQ(Tavolo::puntoTesta(), (V2{-0.56, 0}));
    EXPECT_EQ(Tavolo::puntoPiede(), (V2{0.56, 0}));
}

// Only mx and my follow the length; the offsets (0.012, 0.01, 0.005, 0.088) stay fixed in metres.
// The comparisons are exact, so even a change in rounding fails.
TEST(TavoloLungo, bucheSpondeEPunteSiSpostano) {
    const double mx = 1.12, my = 0.56;
    EXPECT_EQ(Tavolo::buche()[0].centro, (V2{-mx, my}));
    EXPECT_EQ(Tavolo::buche()[0].mira, (V2{0.012 - mx, my - 0.012}));
    EXPECT_EQ(Tavolo::buche()[1].centro, (V2{0, my + 0.01}));
    EXPECT_EQ(Tavolo::buche()[4].mira, (V2{0, -0.005 - my}));
    EXPECT_EQ(Tavolo::buche()[5].centro, (V2{mx, -my}));
    EXPECT_EQ(Tavolo::sponde()[1].b, (V2{mx - 0.088, my}));
    EXPECT_EQ(Tavolo::sponde()[2].a, (V2{0.088 - mx, -my}));
    EXPECT_EQ(Tavolo::sponde()[5].a, (V2{mx, 0.088 - my}));
    EXPECT_EQ(Tavolo::punte()[0], (V2{0.088 - mx, my}));
    EXPECT_EQ(Tavolo::punte()[11], (V2{mx, my - 0.088}));
}

TEST(TavoloLungo, rastrellieraETascheSeguonoLaLunghezza) {
    Generatore g(1);
    Mondo m = Mondo::rastrelliera(g);
    EXPECT_EQ(m.palle[0].p, (V2{-0.56, 0}));
    EXPECT_EQ(m.palle[1].p, (V2{0.56, 0}));
    // The limit moves with my = 0.56: 0.0001 beyond it is pocket 1, 0.0001 short of it is none.
    EXPECT_EQ(Mondo::bucaRaggiunta({0.05, 0.5601}), 1);
    EXPECT_EQ(Mondo::bucaRaggiunta({0.05, 0.5599}), std::nullopt);
    // Just past mx = 1.12, with y above the cushion's end at 0.56 - 0.088 = 0.472.
    EXPECT_EQ(Mondo::bucaRaggiunta({1.1201, 0.5}), 2);
}

}  // namespace

int main(int argc, char** argv) {
    // The final 1 replaces any value inherited from the shell.
    setenv("PV_TAVOLO", "2.24", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
