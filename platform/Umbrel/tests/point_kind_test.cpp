/*
 * Checks that the nine point kinds stand in their table at the index equal to their kind, and that
 * a size converts to the expected ratio.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Umbrel/point_kind.h"

namespace {

TEST(PointKind, TheTableAndTheRatioOfASize) {
  ASSERT_EQ(UmbrelPointKindCount(), 9);
  for (int i = 0; i < UmbrelPointKindCount(); ++i) {
    EXPECT_EQ(UmbrelPointKindAt(i)->kind, i);
    EXPECT_EQ(FindUmbrelPointKind(i), UmbrelPointKindAt(i));
  }
  EXPECT_EQ(UmbrelPointKindAt(9), nullptr);
  EXPECT_EQ(UmbrelPointKindAt(-1), nullptr);
  EXPECT_EQ(FindUmbrelPointKind(9), nullptr);

  // Kind 12 is not in the table and gets its size back as the ratio; zero, negative, infinite and
  // NaN sizes give 0.
  struct Case {
    int kind;
    double size, ratio;
  };
  const Case cases[] = {
      {3, 1.0, 0.5}, {0, 1.0, 2.0}, {8, 1.5, 0.5}, {3, 0.0, 0.0}, {12, 2.5, 2.5}, {3, -1.0, 0.0},
      {3, std::numeric_limits<double>::infinity(), 0.0}, {3, std::nan(""), 0.0},
  };
  for (const Case& c : cases) EXPECT_EQ(PntSizeToRatio(c.kind, c.size), c.ratio) << c.kind << " " << c.size;
}

}  // namespace
