#include <gtest/gtest.h>
#include "Tavolo.h"
TEST(Tavolo, predefinito) { EXPECT_EQ(Tavolo::mx(), 0.99); }
