/*
 * Checks both rounding functions against tables of input, decimals, code and expected value. The
 * angle table covers the unit that each number of decimals stands for and the carry past 60; the
 * checks after it cover the sign of zero and infinity.
 */
#include "Tenvrik/tenvrik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Tenvrik, ValuesRoundByTheConditionsCode) {
  struct Case {
    double value;
    int decimals;
    int code;
    double expected;
  };
  // The last three cases cover the fallbacks: code 0 rounds half, -1 decimals count as 0 (2.5
  // gives 3), and 12 decimals count as 10.
  const Case cases[] = {
      {1.23456, 3, SVY_ROUND_HALF, 1.235}, {1.23449, 3, SVY_ROUND_HALF, 1.234}, {1.2349, 3, SVY_ROUND_DOWN, 1.234},
      {1.2341, 3, SVY_ROUND_UP, 1.235},    {-1.2345, 3, SVY_ROUND_HALF, -1.235}, {1.2345, 3, 0, 1.235},
      {2.5, -1, SVY_ROUND_HALF, 3.0},      {1.23456789012345, 12, SVY_ROUND_DOWN, 1.2345678901},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Svy_MarRtn(c.value, c.decimals, c.code), c.expected) << c.value;
  }
}

TEST(Tenvrik, PackedAnglesRoundInTheirUnitsAndCarry) {
  struct Case {
    double angle;
    int decimals;
    int code;
    double expected;
  };
  // Worked case: 45.3030 to 2 decimals is 2730.5 minutes, which rounds to 2731 and packs as 45.31.
  const Case cases[] = {
      {123.453049, 4, SVY_ROUND_HALF, 123.4530},   // whole seconds
      {123.45305, 4, SVY_ROUND_HALF, 123.4531},
      {123.45305, 4, SVY_ROUND_DOWN, 123.4530},
      {123.453001, 4, SVY_ROUND_UP, 123.4531},
      {10.59595, 4, SVY_ROUND_HALF, 11.0},         // 59.5" carries into the minute and the degree
      {10.595951, 5, SVY_ROUND_HALF, 10.59595},    // tenths of a second
      {10.595951, 5, SVY_ROUND_UP, 10.59596},
      {10.595996, 5, SVY_ROUND_HALF, 11.0},
      {10.305, 2, SVY_ROUND_HALF, 10.31},          // 30'50" to minutes
      {10.3029, 2, SVY_ROUND_HALF, 10.30},
      {10.3025, 3, SVY_ROUND_HALF, 10.303},        // 25" to tens of seconds
      {10.3, 0, SVY_ROUND_HALF, 11.0},             // 30' to whole degrees
      {10.2959, 0, SVY_ROUND_HALF, 10.0},
      {-45.3030, 2, SVY_ROUND_HALF, -45.31},       // the sign is kept
      {0.00001, 4, SVY_ROUND_HALF, 0.0},
      {359.5959, 4, SVY_ROUND_HALF, 359.5959},
  };
  for (const Case& c : cases) {
    // The tolerance is far below the finest step in the table, 0.00001, so a result one step off
    // still fails.
    EXPECT_NEAR(Svy_MarRtn_Ang(c.angle, c.decimals, c.code), c.expected, 1e-9) << c.angle << " / " << c.decimals;
  }
  // Asks for the sign bit because -0.0 compares equal to 0.0.
  EXPECT_FALSE(std::signbit(Svy_MarRtn_Ang(-0.00001, 4, SVY_ROUND_HALF)));
  EXPECT_TRUE(std::isinf(Svy_MarRtn_Ang(std::numeric_limits<double>::infinity(), 4, SVY_ROUND_HALF)));
}

}  // namespace
