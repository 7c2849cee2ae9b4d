/*
 * Checks the value texts, the choice of one or two texts, the offset and the placement against
 * fixed tables, with no page or drawing needed.
 */
#include "spot_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(SpotTexts, TheValueIsWrittenOnceAndSplitAtItsPoint) {
  struct Case {
    double v;
    int n;
    const char* whole;
    const char* integer;
    const char* decimal;
  };
  // The cases include a carry into the integer part (12.999), a sign lost by rounding to zero
  // (-0.00001) and 9 decimals limited to 5.
  const Case cases[] = {
      {123.45, 2, "123.45", "123", ".45"}, {-12.5, 1, "-12.5", "-12", ".5"},
      {12.999, 2, "13.00", "13", ".00"},   {-0.5, 1, "-0.5", "-0", ".5"},
      {123.45, 0, "123", "123", ""},       {0.0, 5, "0.00000", "0", ".00000"},
      {-0.00001, 3, "0.000", "0", ".000"}, {7.0, 9, "7.00000", "7", ".00000"},
  };
  for (const Case& c : cases) {
    SpotValueTexts t = SplitSpotValue(c.v, c.n);
    EXPECT_EQ(t.whole, c.whole) << c.v << " " << c.n;
    EXPECT_EQ(t.integer, c.integer) << c.v << " " << c.n;
    EXPECT_EQ(t.decimal, c.decimal) << c.v << " " << c.n;
  }
}

TEST(SpotTexts, OneOrTwoTextsAndTheOffset) {
  // Equal heights give one text even with decimals; unequal heights do so only without them.
  EXPECT_TRUE(IsOneSpotText(3, 3, 2));
  EXPECT_TRUE(IsOneSpotText(3, 2, 0));
  EXPECT_FALSE(IsOneSpotText(3, 2, 2));
  EXPECT_DOUBLE_EQ(SpotTextOffset(1.0, 3.0), 0.8);
  EXPECT_DOUBLE_EQ(SpotTextOffset(0.0, 3.0), 2.4);
}

TEST(SpotTexts, TheNinePositionsAroundTheMark) {
  struct Case {
    int position;
    double dx, dy;
    int horizontal, vertical;
  };
  // Positions 0 and 10 lie just outside the keypad. Like 5 they leave the point unmoved, but 5
  // still has the centring codes 1 and 4.
  const Case cases[] = {
      {1, -1, -1, 2, 8}, {2, 0, -1, 1, 8}, {3, 1, -1, 0, 8}, {4, -1, 0, 2, 4}, {5, 0, 0, 1, 4},
      {6, 1, 0, 0, 4},   {7, -1, 1, 2, 0}, {8, 0, 1, 1, 0},  {9, 1, 1, 0, 0},  {0, 0, 0, 0, 0},
      {10, 0, 0, 0, 0},
  };
  // The position is added to each message to show which row failed.
  for (const Case& c : cases) {
    SpotPlace place = PlaceSpotText(PT(100, 50), c.position, 0.8);
    EXPECT_DOUBLE_EQ(place.point.x, 100 + 0.8 * c.dx) << c.position;
    EXPECT_DOUBLE_EQ(place.point.y, 50 + 0.8 * c.dy) << c.position;
    EXPECT_EQ(place.horizontal, c.horizontal) << c.position;
    EXPECT_EQ(place.vertical, c.vertical) << c.position;
  }
}

}  // namespace
