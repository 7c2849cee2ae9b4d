#include <gtest/gtest.h>

#include "Wendor/geometry.h"

TEST(WendorStub, Compiles_cross) { EXPECT_TRUE(_f_iszero(0.0)); }
