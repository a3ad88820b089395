// A PV_TAVOLO that is not a length: the default table, and one line on standard error
// at the first read only. This program sets the variable itself before anything reads
// the geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Tavolo.h"

namespace {

TEST(TavoloErrato, predefinitoConUnaSolaRiga) {
    testing::internal::CaptureStderr();
    const double l = Costanti::L();
    const double mx = Tavolo::mx();
    std::string righe = testing::internal::GetCapturedStderr();
    EXPECT_EQ(l, 1.98);
    EXPECT_EQ(mx, 0.99);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), '\n'), 1) << righe;
    EXPECT_NE(righe.find("PV_TAVOLO"), std::string::npos) << righe;

    testing::internal::CaptureStderr();
    EXPECT_EQ(Costanti::L(), 1.98);
    EXPECT_EQ(Tavolo::my(), 0.495);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace

int main(int argc, char** argv) {
    setenv("PV_TAVOLO", " 2.24", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
