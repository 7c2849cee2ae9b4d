/*
 * Converts angles in place and measures the distance between two sighted points from angles and
 * slope lengths, on zenith and on elevation angles. The second-face angles may be unset, while an
 * unset value among the other six inputs gives its own negative code.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"

namespace colvane_test {
namespace {

using Angles = FieldBookTest;

TEST_F(Angles, PackedAnglesInPlace) {
  double v = 90.0;
  Jdn_CalDmsRad(&v);
  EXPECT_NEAR(v, M_PI / 2, 1e-15);
  Jdn_CalRadDms(&v);
  EXPECT_NEAR(v, 90.0, 1e-10);
  v = kUnset;
  Jdn_CalDmsRad(&v);
  EXPECT_EQ(v, kUnset);
  Jdn_CalDmsRad(nullptr);
}

TEST_F(Angles, DistanceBetweenTwoSights) {
  // Zenith angles: 30 m and 40 m horizontal, 90 degrees apart.
  double h1 = 0.0, v1 = 90.0, s1 = 30.0, h2 = 90.0, v2 = 90.0, s2 = 40.0;
  double r1 = kUnset, r2 = 270.0, out = -1;
  EXPECT_EQ(Jdn_CalKyori(&h1, &v1, &r1, &s1, &h2, &v2, &r2, &s2, &out), 0);
  EXPECT_NEAR(out, 50.0, 1e-9);

  // Elevation angles of 10 degrees on two faces give the one-face result.
  JdnCalJkn jkn;
  Jdn_GetCalJkn(&jkn);
  jkn.angleKind = 2;
  Jdn_PutCalJkn(&jkn);
  v1 = 10.0;
  // 170 on the second face mirrors to 180 - 170 = 10, the same as the first.
  r1 = 170.0;
  v2 = 10.0;
  r2 = kUnset;
  ASSERT_EQ(Jdn_CalKyori(&h1, &v1, &r1, &s1, &h2, &v2, &r2, &s2, &out), 0);
  // Each leg is rounded before the distance: 29.544 and 39.392 give 49.240.
  const double d1 = std::round(30 * std::cos(10 * M_PI / 180) * 1000) / 1000;
  const double d2 = std::round(40 * std::cos(10 * M_PI / 180) * 1000) / 1000;
  EXPECT_NEAR(out, std::round(std::hypot(d1, d2) * 1000) / 1000, 1e-9);
}

TEST_F(Angles, EachUnsetInputHasItsCode) {
  for (int code = 1; code <= 6; ++code) {
    double in[6] = {0.0, 90.0, 30.0, 90.0, 90.0, 40.0};  // h1 v1 s1 h2 v2 s2
    // Code n stands for in[n - 1]: an unset s1, in[2], gives -3.
    in[code - 1] = kUnset;
    double r1 = kUnset, r2 = kUnset, out = 123.0;
    EXPECT_EQ(Jdn_CalKyori(&in[0], &in[1], &r1, &in[2], &in[3], &in[4], &r2, &in[5], &out), -code);
    EXPECT_EQ(out, 123.0);
  }
  double a = 1.0;
  EXPECT_EQ(Jdn_CalKyori(nullptr, &a, &a, &a, &a, &a, &a, &a, &a), -1);
  EXPECT_EQ(Jdn_CalKyori(&a, &a, &a, &a, &a, &a, &a, &a, nullptr), -1);
}

}  // namespace
}  // namespace colvane_test
