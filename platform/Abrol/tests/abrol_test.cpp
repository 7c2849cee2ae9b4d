/*
 * Tests the comparison of point numbers, decimal rounding and the geodetic system setting. The
 * first two depend on their arguments alone, while the setting persists between calls, so its test
 * puts 0 back at the end.
 */
#include "Abrol/abrol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Abrol/testing.h"

namespace {

TEST(Abrol, PointNumbersCompareByUnsignedBytes) {
  const char a[8] = {'0', '0', '0', '1', 0, 0, 0, 0};
  const char b[8] = {'0', '0', '0', '2', 0, 0, 0, 0};
  const char high[8] = {'\x81', 0, 0, 0, 0, 0, 0, 0};  // a lead byte sorts after ASCII
  EXPECT_LT(CmpTen(a, b), 0);
  EXPECT_GT(CmpTen(b, a), 0);
  EXPECT_EQ(CmpTen(a, a), 0);
  // Where char is signed, '\x81' is negative, and comparing plain chars would sort it before '0'.
  EXPECT_GT(CmpTen(high, b), 0);
  EXPECT_LT(CmpTen(nullptr, a), 0);
  EXPECT_GT(CmpTen(a, nullptr), 0);
  EXPECT_EQ(CmpTen(nullptr, nullptr), 0);
}

TEST(Abrol, RoundingAtTheFirstDroppedDigit) {
  struct Case {
    double value;
    // Position of the first dropped digit, with 1 the first decimal: 4 keeps three decimals, so
    // 1234.5675 gives 1234.568.
    int digit;
    int mode;
    double expected;
  };
  const Case cases[] = {
      {1234.56749, 4, ABROL_MARU_HALF, 1234.567},
      {1234.5675, 4, ABROL_MARU_HALF, 1234.568},
      {-1.0005, 4, ABROL_MARU_HALF, -1.001},  // half away from zero
      {2.675, 3, ABROL_MARU_HALF, 2.68},      // the digits as written, not the binary value
      {-0.0004, 4, ABROL_MARU_HALF, 0.0},
      {9.9996, 4, ABROL_MARU_HALF, 10.0},
      {12.5, 1, ABROL_MARU_HALF, 13.0},
      {12.5, -3, ABROL_MARU_HALF, 13.0},      // below 1: whole numbers
      {1.23, 4, ABROL_MARU_HALF, 1.23},       // nothing to drop
      {1.2345, 17, ABROL_MARU_HALF, 1.2345},
      {1.2349, 4, ABROL_MARU_DOWN, 1.234},
      {-1.2349, 4, ABROL_MARU_DOWN, -1.234},
      {1.2341, 4, ABROL_MARU_UP, 1.235},
      {1.2340, 4, ABROL_MARU_UP, 1.234},
      {-1.2341, 4, ABROL_MARU_UP, -1.235},
      {1.2345, 4, 99, 1.235},                 // unknown mode: half
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(CmpMaru(c.value, c.digit, c.mode), c.expected) << c.value << " at " << c.digit;
  }
  // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so the sign of the zero needs its own check.
  EXPECT_FALSE(std::signbit(CmpMaru(-0.0004, 4, 0)));
  // NaN equals nothing, itself included, hence isnan.
  EXPECT_TRUE(std::isnan(CmpMaru(std::numeric_limits<double>::quiet_NaN(), 4, 0)));
  EXPECT_EQ(CmpMaru(1e300, 4, 0), 1e300);
}

TEST(Abrol, TheGeodeticSystemIsTheHosts) {
  EXPECT_EQ(GetDefSKTI(), 0);
  abrol::SetDefSKTI(1);
  EXPECT_EQ(GetDefSKTI(), 1);
  abrol::SetDefSKTI(0);
}

}  // namespace
