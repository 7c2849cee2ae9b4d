/*
 * Checks the rounding, packed-angle and sight arithmetic against values worked out by hand. The
 * sight angles are packed as degrees.minutesseconds, so 12.3015 is 12 deg 30 min 15 s, while the
 * rounding tests use dddmmss.s and NormalizeRad works in radians. VerticalAngle merges two faces
 * into one packed angle, which ResolveSight then splits with a slope distance. An unset input
 * comes back as kUnset rather than entering the arithmetic.
 */
#include "numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace colvane {
namespace {

constexpr double kPi = 3.141592653589793;

JdnRule Rule(short digits, int method) {
  JdnRule r{};
  r.digits = digits;
  r.method = method;
  return r;
}

struct RoundCase {
  short digits;
  int method;
  double in;
  double out;
};

// Method 1 rounds halves away from zero, 2 cuts, 3 goes up unless the value is already exact, and
// 4 takes halves to the even digit (1.125 to 1.12, 1.135 to 1.14). Method 11 uses steps of five in
// the last digit, so 1.26 at one digit lies nearer 1.5 than 1.0. Method 12 behaves like rounding
// one digit further before cutting: 2.96 becomes 3.0 and then 3, 2.94 becomes 2.9 and then 2.
TEST(Rounding, EachMethodAtItsEdges) {
  const RoundCase cases[] = {
      {3, 1, 1.2345, 1.235},   {3, 1, 1.2344999, 1.234}, {3, 1, -1.2345, -1.235}, {3, 2, 1.2349, 1.234},
      {3, 3, 1.2341, 1.235},   {3, 3, 1.234, 1.234},     {2, 4, 1.125, 1.12},     {2, 4, 1.135, 1.14},
      {0, 4, 2.5, 2},          {0, 4, 3.5, 4},           {2, 11, 1.26, 1.25},     {2, 11, 1.28, 1.30},
      {1, 11, 1.26, 1.5},      {0, 12, 2.94, 2},         {0, 12, 2.96, 3},        {3, 7, 1.2349, 1.234},
      {3, 1, 0.9999996, 1.0},  {12, 1, 1.23456789016, 1.234567890},
  };
  for (const RoundCase& c : cases)
    EXPECT_NEAR(Round(Rule(c.digits, c.method), c.in), c.out, 1e-12)
        << c.in << " by {" << c.digits << ", " << c.method << "}";
}

TEST(Rounding, AnglesToMultiplesOfSeconds) {
  // 123 deg 45 min 12.6 s as dddmmss.s goes to 15 s, plus the 1e-7 of the way back.
  EXPECT_NEAR(Round(Rule(-5, 1), 1234512.6), 1234515.0000001, 1e-9);
  EXPECT_NEAR(Round(Rule(-1, 1), 1234559.6), 1234600.0000001, 1e-9);  // 60 s carry into minutes
  // Method 11 on angles: multiples of five steps of n seconds, here 10 s.
  EXPECT_NEAR(Round(Rule(-2, 11), 1234513.0), 1234510.0000001, 1e-9);
  EXPECT_NEAR(Round(Rule(-2, 11), 1234515.0), 1234520.0000001, 1e-9);
}

TEST(Rounding, UnsetAndHugeValuesPass) {
  for (const JdnRule& r : {Rule(3, 1), Rule(-5, 1), Rule(0, 4)}) EXPECT_EQ(Round(r, kUnset), kUnset);
  EXPECT_EQ(Round(Rule(3, 1), 1e300), 1e300);
  EXPECT_TRUE(std::isnan(Round(Rule(3, 1), std::numeric_limits<double>::quiet_NaN())));
}

TEST(PackedAngles, ConvertBothWays) {
  EXPECT_NEAR(DmsToRad(90.0), kPi / 2, 1e-15);
  // The tolerance is a hundredth of the 1e-11 that RadToDms adds, so losing that addition fails
  // here.
  EXPECT_NEAR(RadToDms(kPi / 2), 90.00000000001, 1e-13);
  EXPECT_NEAR(DmsToRad(12.3015), (12 + 30 / 60.0 + 15 / 3600.0) * kPi / 180, 1e-15);
  EXPECT_NEAR(RadToDms(DmsToRad(123.4530)), 123.4530, 1e-10);
  EXPECT_NEAR(DmsToRad(-10.3), -(10.5 * kPi / 180), 1e-15);
  EXPECT_EQ(DmsToRad(kUnset), kUnset);
  EXPECT_EQ(RadToDms(kUnset), kUnset);
}

TEST(PackedAngles, NormalisingNeverLoops) {
  EXPECT_NEAR(NormalizeRad(-kPi / 2), 1.5 * kPi, 1e-15);
  EXPECT_EQ(NormalizeRad(2 * kPi), 0.0);
  EXPECT_EQ(NormalizeRad(2 * kPi - 1e-10), 0.0);
  EXPECT_GE(NormalizeRad(1e300), 0.0);
  EXPECT_EQ(NormalizeRad(std::numeric_limits<double>::infinity()), kUnset);
  EXPECT_EQ(NormalizeRad(std::numeric_limits<double>::quiet_NaN()), kUnset);
}

TEST(Sights, TwoFacesAgreeWithOneFace) {
  // Zenith angles: 80 deg on face left, 280 on face right.
  EXPECT_NEAR(VerticalAngle(1, 80.0, 280.0), 80.0, 1e-9);
  // The right face reduces to 360 deg less 279 deg 59 min 58 s, or 80 deg 0 min 2 s, and its mean
  // with 80 deg is 1 s over.
  EXPECT_NEAR(VerticalAngle(1, 80.0, 279.5958), 80.0001, 1e-9);  // 80 deg 0 min 1 s
  // Elevation angles: 10 deg face left, 170 face right is 10 deg, as one face.
  EXPECT_NEAR(VerticalAngle(2, 10.0, 170.0), 10.0, 1e-9);
  EXPECT_NEAR(VerticalAngle(2, 10.0, kUnset), 10.0, 1e-12);
  // A depression of 10 deg: face left 350 (or -10), face right 190.
  EXPECT_NEAR(VerticalAngle(2, 350.0, 190.0), 350.0, 1e-9);
  // The right face gives 180 - 190 = -10; averaging that with 350 as plain numbers would give 170,
  // so both must be brought to the same turn first.
  EXPECT_NEAR(VerticalAngle(2, -10.0, 190.0), 350.0, 1e-9);
  EXPECT_EQ(VerticalAngle(1, kUnset, 280.0), kUnset);

  const SightParts zenith = ResolveSight(1, 100.0, VerticalAngle(1, 80.0, 280.0));
  const SightParts elevation = ResolveSight(2, 100.0, VerticalAngle(2, 10.0, 170.0));
  EXPECT_NEAR(zenith.vertical, 100 * std::cos(80 * kPi / 180), 1e-6);
  EXPECT_NEAR(zenith.horizontal, 100 * std::sin(80 * kPi / 180), 1e-6);
  EXPECT_NEAR(elevation.vertical, zenith.vertical, 1e-6);
  EXPECT_NEAR(elevation.horizontal, zenith.horizontal, 1e-6);
  EXPECT_EQ(+ResolveSight(1, kUnset, 80.0).vertical, kUnset);
}

TEST(Sights, CosineRule) {
  EXPECT_NEAR(CosineDistance(0.0, 3.0, 90.0, 4.0), 5.0, 1e-12);
  EXPECT_NEAR(CosineDistance(350.0, 10.0, 10.0, 10.0), 2 * 10 * std::sin(10 * kPi / 180), 1e-12);
  EXPECT_NEAR(CosineDistance(45.0, 7.0, 45.0, 7.0), 0.0, 1e-12);
  EXPECT_EQ(CosineDistance(kUnset, 3.0, 90.0, 4.0), kUnset);
  EXPECT_EQ(CosineDistance(0.0, 3.0, 90.0, kUnset), kUnset);
}

}  // namespace
}  // namespace colvane
