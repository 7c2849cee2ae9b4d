// The cross-section's geometry on its own.
#include "crosssection/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compares x and y only, to within 1e-9; z takes no part, so a test that cares about it checks it
// separately.
void ExpectPt(const PT& got, const PT& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-9) << what;
  EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}

void ExpectLn(const LN& got, const PT& a, const PT& b, const std::string& what) {
  ExpectPt(got.sp, a, what + " start");
  ExpectPt(got.ep, b, what + " end");
}

// By hand: the ground at the centre is 50 + (10.2 - 8.0) = 52.2. The left row ends at x 100 - 5 =
// 95 and y 50 + (10.0 - 8.0) = 52.0, the right row at x 100 + 3 = 103 and y 50 + (9.5 - 8.0) =
// 51.5.
TEST(CrossSectionEngine, TheWorkedExample) {
  // Rows (5.0, 10.0) left and (3.0, 9.5) right, H 10.2, DL 8.0, scales 1,
  // P (100, 50), the default name offset and heights.
  const std::vector<CrossSectionRow> left{{5.0, 10.0}}, right{{3.0, 9.5}};
  CrossSectionInput in;
  in.p = PT(100, 50, 7);
  in.groundHeight = 10.2;
  in.dl = 8.0;
  in.left = left;
  in.right = right;
  CrossSectionGeometry g;
  ASSERT_TRUE(BuildCrossSectionGeometry(in, CrossSectionScalesOf(MTRX()), &g));
  // Stops the test on a wrong count, since the next lines index the first segment of each side.
  ASSERT_EQ(g.left.size(), 1u);
  ASSERT_EQ(g.right.size(), 1u);
  ExpectLn(g.left[0], PT(100, 52.2), PT(95, 52.0), "left");
  ExpectLn(g.right[0], PT(100, 52.2), PT(103, 51.5), "right");
  ExpectLn(g.dlLine, PT(95, 50), PT(103, 50), "DL line");
  // The default name offset puts the name at 50 + 40 = 90; the line keeps one name height of 1.5
  // clear at both ends, hence 51.5 and 88.5.
  ExpectLn(g.centreLine, PT(100, 51.5), PT(100, 88.5), "centre line");
  ExpectPt(g.nameOrigin, PT(100, 90), "name");
  // Both DL values stand 0.3 above the ends of the DL line.
  ExpectPt(g.rightDlOrigin, PT(103, 50.3), "right DL value");
  ExpectPt(g.leftDlOrigin, PT(95, 50.3), "left DL value");
  EXPECT_EQ(g.left[0].ep.z, 7.0) << "every point has P's z";
  EXPECT_EQ(g.dlLine.sp.z, 7.0);
  EXPECT_EQ(CrossSectionDlText(8.0), "DL=8.000");
  EXPECT_EQ(CrossSectionDlText(-0.5), "DL=-0.500");
}

// Each case runs the same build with its own rows, scales and name values. In the
// negative-distance case the left row -2 lands at x +2, on the right, yet the DL line still ends
// at 1, the widest right distance.
TEST(CrossSectionEngine, OtherCases) {
  struct Case {
    const char* name;
    std::vector<CrossSectionRow> left, right;
    MTRX scales;
    double nameOffset, nameHeight;
    std::vector<LN> wantLeft, wantRight;
    LN dl, centre;
  };
  MTRX crosswise;
  crosswise.sx = 2.0;
  crosswise.sy = 3.0;
  crosswise.cross = 1;
  // Both matrices hold 2 and 3 and differ only in the cross flag. For the row {1, 2} the straight
  // one gives x -1 * 2 = -2 and y (2 - 1) * 3 = 3; the crosswise one gives x -3 and y 2.
  MTRX straight = crosswise;
  straight.cross = 0;
  // P (0, 0), H 2, DL 1 throughout: C = (0, Sv), O = (0, -Sv).
  const Case cases[] = {
      {"no rows", {}, {}, MTRX(), 40.0, 1.5, {}, {}, LN(PT(0, 0), PT(0, 0)), LN(PT(0, 1.5), PT(0, 38.5))},
      {"a negative distance lands across and does not widen the DL line",
       {{4, 1}, {-2, 3}},
       {{1, 0}},
       MTRX(),
       40.0,
       1.5,
       {LN(PT(0, 1), PT(-4, 0)), LN(PT(-4, 0), PT(2, 2))},
       {LN(PT(0, 1), PT(1, -1))},
       LN(PT(-4, 0), PT(1, 0)),
       LN(PT(0, 1.5), PT(0, 38.5))},
      {"the widest distance, not the last, ends the DL line",
       {{5, 1}, {3, 1}},
       {},
       MTRX(),
       40.0,
       1.5,
       {LN(PT(0, 1), PT(-5, 0)), LN(PT(-5, 0), PT(-3, 0))},
       {},
       LN(PT(-5, 0), PT(0, 0)),
       LN(PT(0, 1.5), PT(0, 38.5))},
      {"scales: distances by the first value, heights by the second",
       {{1, 2}},
       {},
       straight,
       40.0,
       1.5,
       {LN(PT(0, 3), PT(-2, 3))},
       {},
       LN(PT(-2, 0), PT(0, 0)),
       LN(PT(0, 1.5), PT(0, 38.5))},
      {"crosswise scales swap them",
       {{1, 2}},
       {},
       crosswise,
       40.0,
       1.5,
       {LN(PT(0, 2), PT(-3, 2))},
       {},
       LN(PT(-3, 0), PT(0, 0)),
       LN(PT(0, 1.5), PT(0, 38.5))},
      {"offset 3.0 with height 1.5: the centre line is a point",
       {},
       {},
       MTRX(),
       3.0,
       1.5,
       {},
       {},
       LN(PT(0, 0), PT(0, 0)),
       LN(PT(0, 1.5), PT(0, 1.5))},
  };
  for (const Case& c : cases) {
    CrossSectionInput in;
    in.p = PT(0, 0);
    in.groundHeight = 2.0;
    in.dl = 1.0;
    in.left = c.left;
    in.right = c.right;
    // The centre line runs from nameHeight to nameOffset - nameHeight here, so offset 3.0 with
    // height 1.5 gives 1.5 at both ends.
    in.nameOffset = c.nameOffset;
    in.nameHeight = c.nameHeight;
    CrossSectionGeometry g;
    ASSERT_TRUE(BuildCrossSectionGeometry(in, CrossSectionScalesOf(c.scales), &g)) << c.name;
    // The loops below index the expected lists by the built ones' sizes, so unequal counts must
    // end the test first.
    ASSERT_EQ(g.left.size(), c.wantLeft.size()) << c.name;
    ASSERT_EQ(g.right.size(), c.wantRight.size()) << c.name;
    for (std::size_t i = 0; i < g.left.size(); ++i) ExpectLn(g.left[i], c.wantLeft[i].sp, c.wantLeft[i].ep, c.name);
    for (std::size_t i = 0; i < g.right.size(); ++i) {
      ExpectLn(g.right[i], c.wantRight[i].sp, c.wantRight[i].ep, c.name);
    }
    ExpectLn(g.dlLine, c.dl.sp, c.dl.ep, std::string(c.name) + ": DL line");
    ExpectLn(g.centreLine, c.centre.sp, c.centre.ep, std::string(c.name) + ": centre line");
  }
  // A null result pointer is refused by the return value.
  EXPECT_FALSE(BuildCrossSectionGeometry(CrossSectionInput(), CrossSectionScales(), nullptr));
}

// Two joined segments give three points: the shared point (-4, 0) appears once, and an empty list
// gives no point at all, not even a start.
TEST(CrossSectionEngine, AGroundLinesPointsAreItsStartAndEveryEnd) {
  const std::vector<LN> segments{LN(PT(0, 1), PT(-4, 0)), LN(PT(-4, 0), PT(2, 2))};
  POLY points = CrossSectionGroundPoints(segments);
  ASSERT_EQ(points.GetNo(), 3);
  EXPECT_EQ(points[0], PT(0, 1));
  EXPECT_EQ(points[1], PT(-4, 0));
  EXPECT_EQ(points[2], PT(2, 2));
  EXPECT_EQ(CrossSectionGroundPoints({}).GetNo(), 0);
}

}  // namespace
