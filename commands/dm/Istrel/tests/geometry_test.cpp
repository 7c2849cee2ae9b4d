// The stairs geometry on its own, with P1 (0, 0) and P2 (10, 0).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "stairs_geometry.h"

namespace {

// With both on the x axis and P1 at the origin, a frame's size along is a distance in x and its
// size across one in y.
const PT P1(0, 0), P2(10, 0);

// Ends are compared in order, so a line in the right place that runs the other way fails.
void ExpectLine(const LN& got, const LN& want, const std::string& what) {
  EXPECT_NEAR(got.sp.x, want.sp.x, 1e-9) << what;
  EXPECT_NEAR(got.sp.y, want.sp.y, 1e-9) << what;
  EXPECT_NEAR(got.ep.x, want.ep.x, 1e-9) << what;
  EXPECT_NEAR(got.ep.y, want.ep.y, 1e-9) << what;
}

// A wrong count leaves this helper before any element is read, but the calling test goes on.
void ExpectLines(const std::vector<LN>& got, const std::vector<LN>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) ExpectLine(got[i], want[i], what + " line " + std::to_string(i));
}

std::vector<LN> Lines(const std::vector<StairsLine>& lines) {
  std::vector<LN> out;
  for (const StairsLine& l : lines) out.push_back(l.line);
  return out;
}

std::vector<bool> Marks(const std::vector<StairsLine>& lines) {
  std::vector<bool> out;
  for (const StairsLine& l : lines) out.push_back(l.part == StairsPart::Mark);
  return out;
}

LN Across(double x, double y) { return LN(PT(x, y), PT(x, 0)); }

TEST(StairsGeometry, TheFrameFromThreePoints) {
  struct Case {
    PT p3;
    double along, across;
    int isLeft;
    LN l0, l1, l2, l3;
  };
  // P3's foot on the P1-P2 line sets the size along: (4, 3) has its foot at (4, 0), so 4 along and
  // 3 across. isLeft goes by the run from P1 to that foot, so (-2, 3) expects 1 although (4, 3),
  // also above the x axis, expects 0.
  const Case cases[] = {
      {PT(4, 3), 4, 3, 0, LN(PT(4, 0), P1), LN(PT(4, 3), PT(0, 3)), LN(PT(4, 0), PT(4, 3)), LN(P1, PT(0, 3))},
      {PT(4, -3), 4, 3, 1, LN(PT(4, 0), P1), LN(PT(4, -3), PT(0, -3)), LN(PT(4, 0), PT(4, -3)), LN(P1, PT(0, -3))},
      // The foot behind the start point.
      {PT(-2, 3), 2, 3, 1, LN(PT(-2, 0), P1), LN(PT(-2, 3), PT(0, 3)), LN(PT(-2, 0), PT(-2, 3)), LN(P1, PT(0, 3))},
      // On the direction line: no size across; square to the start point: none along.
      {PT(6, 0), 6, 0, 0, LN(PT(6, 0), P1), LN(PT(6, 0), P1), LN(PT(6, 0), PT(6, 0)), LN(P1, P1)},
      {PT(0, 3), 0, 3, 0, LN(P1, P1), LN(PT(0, 3), PT(0, 3)), LN(P1, PT(0, 3)), LN(P1, PT(0, 3))},
  };
  for (const Case& c : cases) {
    std::string what = "P3 (" + std::to_string(c.p3.x) + ", " + std::to_string(c.p3.y) + ")";
    LN l0, l1, l2, l3;
    // Neither 0 nor 1, so a call that leaves it unset fails.
    int isLeft = -1;
    ASSERT_TRUE(FrameFromPoints(P1, P2, c.p3, l0, l1, l2, l3, isLeft)) << what;
    EXPECT_EQ(isLeft, c.isLeft) << what;
    EXPECT_NEAR(_f_length(l0.sp, l0.ep), c.along, 1e-9) << what;
    EXPECT_NEAR(_f_length(l2.sp, l2.ep), c.across, 1e-9) << what;
    ExpectLine(l0, c.l0, what + " L0");
    ExpectLine(l1, c.l1, what + " L1");
    ExpectLine(l2, c.l2, what + " L2");
    ExpectLine(l3, c.l3, what + " L3");
  }
  // A start point on the direction point gives no frame.
  LN l0(PT(9, 9), PT(9, 9)), l1, l2, l3;
  // Like the (9, 9) line above, a marker value that shows the refused call wrote nothing there.
  int isLeft = 7;
  EXPECT_FALSE(FrameFromPoints(P1, P1, PT(4, 3), l0, l1, l2, l3, isLeft));
  EXPECT_EQ(isLeft, 7);
  ExpectLine(l0, LN(PT(9, 9), PT(9, 9)), "untouched");
}

TEST(StairsGeometry, TheFrameFromTheSizesRunsTowardsTheDirectionPoint) {
  struct Case {
    PT p3;
    double v, h;
    int isLeft;
    LN l0, l1, l2, l3;
  };
  // L2 is the side at P1 and L3 the one at the far end, the reverse of FrameFromPoints. With v 2
  // the point (-2, 3) puts the far end at (2, 0), so isLeft is 0 here, not 1.
  const Case cases[] = {
      {PT(4, 3), 4, 3, 0, LN(PT(4, 0), P1), LN(PT(0, 3), PT(4, 3)), LN(PT(0, 3), P1), LN(PT(4, 3), PT(4, 0))},
      {PT(4, -3), 4, 3, 1, LN(PT(4, 0), P1), LN(PT(0, -3), PT(4, -3)), LN(PT(0, -3), P1), LN(PT(4, -3), PT(4, 0))},
      // The sizes of P3 (-2, 3): the frame still runs from P1 towards P2.
      {PT(-2, 3), 2, 3, 0, LN(PT(2, 0), P1), LN(PT(0, 3), PT(2, 3)), LN(PT(0, 3), P1), LN(PT(2, 3), PT(2, 0))},
  };
  for (const Case& c : cases) {
    std::string what = "P3 (" + std::to_string(c.p3.x) + ", " + std::to_string(c.p3.y) + ")";
    LN l0, l1, l2, l3;
    int isLeft = -1;
    ASSERT_TRUE(FrameFromSizes(P1, P2, c.p3, c.v, c.h, l0, l1, l2, l3, isLeft)) << what;
    EXPECT_EQ(isLeft, c.isLeft) << what;
    ExpectLine(l0, c.l0, what + " L0");
    ExpectLine(l1, c.l1, what + " L1");
    ExpectLine(l2, c.l2, what + " L2");
    ExpectLine(l3, c.l3, what + " L3");
  }
}

TEST(StairsGeometry, StepLinesMarksAndArrow) {
  // The arrow head's strokes are 0.75 long, a quarter of H 3, at 45 degrees, so both offsets are
  // about 0.53.
  const double s45 = 0.75 * std::sin(std::numbers::pi / 4), c45 = 0.75 * std::cos(std::numbers::pi / 4);
  // The frame V 4, H 3 on either side: the top side C -> A.
  const LN top(PT(4, 3), PT(4, 0)), mirrored(PT(4, -3), PT(4, 0));
  struct Case {
    std::string what;
    std::vector<StairsLine> got;
    std::vector<LN> lines;
    std::vector<bool> marks;
  };
  // Even steps share out V: 4 / 4 gives depth 1 and n - 1 lines, as the ends are the frame's own
  // sides. Centred steps keep W: two of 1.5 leave (4 - 3) / 2 = 0.5 at either end, so closing
  // lines at 3.5 and 0.5 join the one at 2; with W 2 no margin is left and they drop out. With
  // type 1, each line follows the marks of the step below it.
  const Case cases[] = {
      {"even n 4", EvenSteps(top, 3, 4, 4, 0, 0), {Across(3, 3), Across(2, 3), Across(1, 3)}, {0, 0, 0}},
      {"even n 4 type 1",
       EvenSteps(top, 3, 4, 4, 1, 0),
       {LN(PT(4, 2), PT(3, 3)), LN(PT(4, 1), PT(3, 0)),  // the first step's marks
        LN(PT(3, 2), PT(2, 3)), LN(PT(3, 1), PT(2, 0)), Across(3, 3),
        LN(PT(2, 2), PT(1, 3)), LN(PT(2, 1), PT(1, 0)), Across(2, 3),
        LN(PT(1, 2), PT(0, 3)), LN(PT(1, 1), PT(0, 0)), Across(1, 3)},
       {1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0}},
      {"even n 4 mirrored", EvenSteps(mirrored, 3, 4, 4, 0, 1), {Across(3, -3), Across(2, -3), Across(1, -3)},
       {0, 0, 0}},
      {"even n 1", EvenSteps(top, 3, 4, 1, 0, 0), {}, {}},
      {"even n 0", EvenSteps(top, 3, 4, 0, 1, 0), {}, {}},
      // H not above the step depth: no marks.
      {"even H = p", EvenSteps(top, 1, 4, 4, 1, 0), {Across(3, 3), Across(2, 3), Across(1, 3)}, {0, 0, 0}},
      {"centring W 1.5 n 2", CentredSteps(top, 3, 4, 1.5, 2, 0, 0), {Across(3.5, 3), Across(2, 3), Across(0.5, 3)},
       {0, 0, 0}},
      {"centring W 2 n 2", CentredSteps(top, 3, 4, 2, 2, 0, 0), {Across(2, 3)}, {0}},
      {"centring W 2 n 2 type 1",
       CentredSteps(top, 3, 4, 2, 2, 1, 0),
       {LN(PT(4, 1), PT(2, 3)), LN(PT(4, 2), PT(2, 0)), LN(PT(2, 1), PT(0, 3)), LN(PT(2, 2), PT(0, 0)),
        Across(2, 3)},
       {1, 1, 1, 1, 0}},
      {"centring H = W", CentredSteps(top, 2, 4, 2, 2, 1, 0), {Across(2, 3)}, {0}},
      {"centring n 0", CentredSteps(top, 3, 4, 1.5, 0, 1, 0), {}, {}},
  };
  for (const Case& c : cases) {
    ExpectLines(Lines(c.got), c.lines, c.what);
    EXPECT_EQ(Marks(c.got), c.marks) << c.what;
  }
  // The second argument is the distance from the top side, so 0 gives that side itself and the
  // full V of 4 the side at P1.
  ExpectLine(StepLine(top, 0, 0), top, "the top side");
  ExpectLine(StepLine(top, 4, 0), LN(PT(0, 3), PT(0, 0)), "the bottom side");
  // Each mark starts one depth, here 1, in from an end of the first line and runs to the matching
  // end of the next.
  ExpectLines(StepMarks(Across(4, 3), Across(3, 3), 1), {LN(PT(4, 2), PT(3, 3)), LN(PT(4, 1), PT(3, 0))}, "marks");
  ExpectLines(StairsArrow(top, 3, 4, 0),
              {LN(PT(3, 1.5), PT(1, 1.5)), LN(PT(3, 1.5), PT(3 - c45, 1.5 - s45)),
               LN(PT(3, 1.5), PT(3 - c45, 1.5 + s45))},
              "arrow");
  // The shaft stays at half of H, from 3/4 to 1/4 of V. The stroke with the lower y still comes
  // first, so the order of the strokes is not mirrored with the frame.
  ExpectLines(StairsArrow(mirrored, 3, 4, 1),
              {LN(PT(3, -1.5), PT(1, -1.5)), LN(PT(3, -1.5), PT(3 - c45, -1.5 - s45)),
               LN(PT(3, -1.5), PT(3 - c45, -1.5 + s45))},
              "arrow mirrored");
}

}  // namespace
