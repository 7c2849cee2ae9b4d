/*
 * Checks ArwSizeToRatio over a table of kinds and sizes, the refused ones included.
 */
#include "Kaltro/arrow_size.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ArwSizeToRatio, TheSizeAgainstTheKindsStandard) {
  // Kind 12 has the standard 0.5 · (2 + 1) = 1.5, so size 3.0 gives 2.0.
  struct Case {
    int kind;
    double size;
    double ratio;
  } cases[] = {
      {11, 2.0, 2.0}, {12, 3.0, 2.0}, {14, 2.5, 1.0}, {16, 7.0, 2.0}, {17, 2.0, 0.5},
      {0, 3.0, 1.0},  {-1, 3.0, 1.0}, {100, 3.0, 1.0}, {12, 0.0, 1.0}, {12, -1.0, 1.0},
      {12, std::numeric_limits<double>::infinity(), 1.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ArwSizeToRatio(c.kind, c.size), c.ratio) << c.kind << " " << c.size;
}

}  // namespace
