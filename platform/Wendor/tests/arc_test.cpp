#include <gtest/gtest.h>

#include "Wendor/geometry.h"

TEST(WendorStub, Compiles_arc) { EXPECT_TRUE(_f_iszero(0.0)); }
