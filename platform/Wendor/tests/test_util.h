// Comparisons shared by the geometry tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "Wendor/geometry.h"

inline constexpr double kNear = 1e-9;
inline constexpr double kPiT = 3.14159265358979323846;

// Only x and y are compared, z is ignored. A NaN coordinate makes the result a failure, because
// its comparison with tol is false.
inline ::testing::AssertionResult SamePt(const PT& a, const PT& b, double tol = kNear) {
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") != (" << b.x << ", " << b.y << ")";
}
