/*
 * Checks the functions that find where segments, unbounded lines, circles, arcs and polygons meet,
 * and the sorting of the points found. Most tests run a table of cases through one loop: the
 * outputs are preset to kUnset, the call is made, and then both the return code and the points are
 * compared. A case that expects kUnset therefore also proves that the outputs were left unwritten.
 * The trimming tests chain the calls, sorting the crossings first and then cutting arcs at them,
 * which works only in that order. The last test replaces tables with generated figures and checks
 * that the points found lie on them.
 */
#include <limits>
#include <vector>

#include "test_util.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
// No expected crossing lies here, so a point still equal to it after a call was not written.
const PT kUnset(-999, -999);
const PT kO(0, 0);

// For two segments, code 1 is a crossing or a touch, 2 is collinear segments sharing just one end,
// -2 is collinear segments overlapping over a length, and 0 is no result. Only 1 and 2 come with a
// point; for 0 and -2, p is kUnset.
struct SegCase {
  const char* name;
  LN b;
  short code;
  PT p;
};

TEST(GetCrs, SegmentWithSegment) {
  const LN a(PT(0, 0), PT(10, 0));
  const SegCase cases[] = {
      {"crossing", LN(PT(5, -5), PT(5, 5)), 1, PT(5, 0)},
      {"touching with an end", LN(PT(5, 0), PT(5, 5)), 1, PT(5, 0)},
      {"touching its end", LN(PT(10, -5), PT(10, 5)), 1, PT(10, 0)},
      {"corner", LN(PT(10, 0), PT(10, 5)), 1, PT(10, 0)},
      {"on an extension of b", LN(PT(5, 1), PT(5, 5)), 0, kUnset},
      {"on an extension of a", LN(PT(12, -5), PT(12, 5)), 0, kUnset},
      {"parallel", LN(PT(0, 1), PT(10, 1)), 0, kUnset},
      {"collinear overlapping", LN(PT(5, 0), PT(15, 0)), -2, kUnset},
      {"collinear inside", LN(PT(2, 0), PT(3, 0)), -2, kUnset},
      {"collinear end to end", LN(PT(10, 0), PT(20, 0)), 2, PT(10, 0)},
      {"collinear end to start", LN(PT(-5, 0), PT(0, 0)), 2, PT(0, 0)},
      {"collinear apart", LN(PT(11, 0), PT(20, 0)), 0, kUnset},
      {"zero length", LN(PT(5, 0), PT(5, 0)), 0, kUnset},
      {"NaN", LN(PT(kNaN, 0), PT(5, 5)), 0, kUnset},
  };
  for (const SegCase& c : cases) {
    PT p = kUnset;
    EXPECT_EQ(GetCrs(a, c.b, &p), c.code) << c.name;
    EXPECT_TRUE(SamePt(p, c.p)) << c.name;
    // The code must not depend on the order of the two segments, and a null output pointer is
    // accepted when only the code is wanted.
    EXPECT_EQ(GetCrs(c.b, a, nullptr), c.code) << c.name << " (swapped)";
  }
}

// With unbounded lines the codes shift in meaning: 1 is a crossing within both pairs of defining
// points, ends included, and 2 is one beyond at least one pair. The line x = 12 meets y = 0 at
// (12, 0), past a's second point at x = 10, so it gives 2 where the same segments gave 0.
TEST(GetCrs, LineWithLine) {
  const LINE a(PT(0, 0), PT(10, 0));
  const struct {
    const char* name;
    LINE b;
    short code;
    PT p;
  } cases[] = {
      {"crossing between the points", LINE(PT(5, -5), PT(5, 5)), 1, PT(5, 0)},
      {"crossing at an end", LINE(PT(10, 0), PT(10, 5)), 1, PT(10, 0)},
      {"on an extension", LINE(PT(12, -5), PT(12, 5)), 2, PT(12, 0)},
      {"on both extensions", LINE(PT(12, 3), PT(12, 5)), 2, PT(12, 0)},
      {"parallel", LINE(PT(0, 1), PT(10, 1)), 0, kUnset},
      {"the same line", LINE(PT(20, 0), PT(30, 0)), -2, kUnset},
      {"no direction", LINE(PT(3, 3), PT(3, 3)), 0, kUnset},
      {"NaN", LINE(PT(0, kNaN), PT(1, 1)), 0, kUnset},
  };
  for (const auto& c : cases) {
    PT p = kUnset;
    EXPECT_EQ(GetCrs(a, c.b, &p), c.code) << c.name;
    EXPECT_TRUE(SamePt(p, c.p)) << c.name;
  }
}

TEST(GetCrs, JoinAtTheCrossingOfTwoPicks) {
  // A second pick across the end of the first segment: its line crosses the
  // first one's line at that end; the end picked near (10, 4) lies on the
  // pick's side, and the first segment's end on the new line counts as not
  // left of it.
  const LN first(PT(0, 0), PT(10, 0)), second(PT(10, -5), PT(10, 5));
  PT x;
  // The crossing sits at first's end and in the middle of second, so it is within both pairs of
  // points and gives 1, not 2.
  ASSERT_EQ(GetCrs(LINE(second), LINE(first), &x), 1);
  EXPECT_TRUE(SamePt(x, PT(10, 0)));
  EXPECT_TRUE(first.IsLeft(PT(10, 4)));
  EXPECT_TRUE(first.IsLeft(second.ep));
  EXPECT_FALSE(first.IsLeft(second.sp));
  const LN joined(x, second.ep);
  EXPECT_TRUE(joined.IsLeft(PT(9, 0)));
  EXPECT_TRUE(joined.IsLeft(first.sp));
  // first.ep is the crossing itself, so it lies exactly on joined, and IsLeft is false for a point
  // on the line.
  EXPECT_FALSE(joined.IsLeft(first.ep));
  // A parallel pick finds no crossing.
  EXPECT_EQ(GetCrs(LINE(PT(0, 3), PT(10, 3)), LINE(first), &x), 0);
}

TEST(GetCrs, MitredCornersOfParallels) {
  // Consecutive parallels of a base line meet where the offset line turns;
  // outward corners lie on both extensions.
  const LN k1(PT(0, 0), PT(10, 0)), k2(PT(10, 0), PT(10, 10));
  PT x;
  // A positive offset moves to the left: k1 becomes y = 1 and k2, which runs upward, becomes x =
  // 9. They meet at (9, 1), inside both shifted segments, hence 1.
  EXPECT_EQ(GetCrs(LINE(k1 + 1.0), LINE(k2 + 1.0), &x), 1);
  EXPECT_TRUE(SamePt(x, PT(9, 1)));
  // With -1 the parallels are y = -1 for x from 0 to 10 and x = 11 for y from 0 to 10. Their
  // meeting point (11, -1) is past both, hence 2; callers that mitre corners must accept either
  // code.
  EXPECT_EQ(GetCrs(LINE(k1 + (-1.0)), LINE(k2 + (-1.0)), &x), 2);
  EXPECT_TRUE(SamePt(x, PT(11, -1)));
}

struct RoundCase {
  const char* name;
  short code;
  PT p1, p2;
};

// Compares a code and both points with a case. A single hit or a tangent point is expected in both
// outputs, so such cases list the same point twice.
void Check(short got, const PT& p1, const PT& p2, const RoundCase& c) {
  EXPECT_EQ(got, c.code) << c.name;
  EXPECT_TRUE(SamePt(p1, c.p1)) << c.name;
  EXPECT_TRUE(SamePt(p2, c.p2)) << c.name;
}

// Against a circle, 1 and 2 count the crossings and 3 marks a tangent. Two crossings come in the
// order in which the segment meets them, so reversing the segment swaps p1 and p2.
TEST(GetCrs, SegmentWithCircle) {
  const CRCL k(kO, 5);
  const struct {
    LN l;
    RoundCase want;
  } cases[] = {
      {LN(PT(-10, 0), PT(10, 0)), {"through", 2, PT(-5, 0), PT(5, 0)}},
      {LN(PT(10, 0), PT(-10, 0)), {"through, other way", 2, PT(5, 0), PT(-5, 0)}},
      {LN(PT(0, 0), PT(10, 0)), {"one end inside", 1, PT(5, 0), PT(5, 0)}},
      {LN(PT(5, 0), PT(10, 0)), {"ending on it", 1, PT(5, 0), PT(5, 0)}},
      {LN(PT(-10, 5), PT(10, 5)), {"tangent", 3, PT(0, 5), PT(0, 5)}},
      {LN(PT(1, 5), PT(10, 5)), {"tangent outside the segment", 0, kUnset, kUnset}},
      {LN(PT(-10, 6), PT(10, 6)), {"missing", 0, kUnset, kUnset}},
      {LN(PT(-1, 0), PT(1, 0)), {"inside", 0, kUnset, kUnset}},
      {LN(PT(6, 0), PT(10, 0)), {"on an extension", 0, kUnset, kUnset}},
      {LN(PT(1, 1), PT(1, 1)), {"zero length", 0, kUnset, kUnset}},
  };
  for (const auto& c : cases) {
    PT p1 = kUnset, p2 = kUnset;
    Check(GetCrs(c.l, k, &p1, &p2), p1, p2, c.want);
  }
  PT p1 = kUnset;
  // A zero or NaN radius is no circle: the result is 0 and p1 stays as it was. The second output
  // may be null.
  EXPECT_EQ(GetCrs(LN(PT(-10, 0), PT(10, 0)), CRCL(kO, 0), &p1, nullptr), 0);
  EXPECT_EQ(GetCrs(LN(PT(-10, 0), PT(10, 0)), CRCL(kO, kNaN), &p1, nullptr), 0);
  EXPECT_TRUE(SamePt(p1, kUnset));
}

TEST(GetCrs, LineWithCircleCountsTheWholeLine) {
  const CRCL k(kO, 5);
  PT p1, p2;
  // Both defining points are inside the circle, yet the line through them leaves it on either
  // side, so there are two crossings where a segment would have none.
  EXPECT_EQ(GetCrs(LINE(PT(0, 0), PT(1, 0)), k, &p1, &p2), 2);
  EXPECT_TRUE(SamePt(p1, PT(-5, 0)));
  EXPECT_TRUE(SamePt(p2, PT(5, 0)));
  EXPECT_EQ(GetCrs(LINE(PT(7, 5), PT(8, 5)), k, &p1, &p2), 3);
  EXPECT_TRUE(SamePt(p1, PT(0, 5)));
  EXPECT_EQ(GetCrs(LINE(PT(7, 6), PT(8, 6)), k, &p1, &p2), 0);
  EXPECT_EQ(GetCrs(LINE(PT(7, 6), PT(7, 6)), k, &p1, &p2), 0);
}

// The quarter of the circle of radius 5 from (5, 0) to (0, 5).
const ARC kQuarter(kO, 5, 0, kPiT / 2, 1);

TEST(GetCrs, StraightWithArc) {
  // The line x + y = 2 * r2 is 2 * r2 / sqrt(2) = 5 from the centre, so it touches the circle at
  // (r2, r2).
  const double r2 = 5 / std::sqrt(2.0);
  // Putting y = 6 - x into x*x + y*y = 25 gives 2*x*x - 12*x + 11 = 0, with roots (6 - sqrt(14)) /
  // 2, about 1.13, and (6 + sqrt(14)) / 2, about 4.87. The segment starts at x = 0, so lo comes
  // first.
  const double lo = (6 - std::sqrt(14.0)) / 2, hi = (6 + std::sqrt(14.0)) / 2;
  // The arc keeps only hits in its range: y = 3 meets the full circle at x = -4 and x = 4, and
  // just (4, 3) is on the quarter. The line x = 5 touches the circle exactly at the arc's end,
  // which counts as in range and keeps the tangent code 3.
  const struct {
    LN l;
    RoundCase want;
  } cases[] = {
      {LN(PT(-10, 3), PT(10, 3)), {"one in the arc's range", 1, PT(4, 3), PT(4, 3)}},
      {LN(PT(0, 6), PT(6, 0)), {"two in range", 2, PT(lo, hi), PT(hi, lo)}},
      {LN(PT(-10, -3), PT(10, -3)), {"outside the arc's range", 0, kUnset, kUnset}},
      {LN(PT(0, 2 * r2), PT(2 * r2, 0)), {"tangent in range", 3, PT(r2, r2), PT(r2, r2)}},
      {LN(PT(-10, -5), PT(10, -5)), {"tangent outside the range", 0, kUnset, kUnset}},
      {LN(PT(5, -3), PT(5, 3)), {"through the arc's end", 3, PT(5, 0), PT(5, 0)}},
      {LN(PT(-10, 3), PT(0, 3)), {"segment short of it", 0, kUnset, kUnset}},
  };
  for (const auto& c : cases) {
    PT p1 = kUnset, p2 = kUnset;
    Check(GetCrs(c.l, kQuarter, &p1, &p2), p1, p2, c.want);
  }
  PT p1 = kUnset, p2 = kUnset;
  EXPECT_EQ(GetCrs(LINE(PT(-10, 3), PT(-9, 3)), kQuarter, &p1, &p2), 1);
  EXPECT_TRUE(SamePt(p1, PT(4, 3)));
  EXPECT_EQ(GetCrs(LN(PT(-10, 3), PT(10, 3)), ARC(), &p1, &p2), 0);
}

TEST(GetCrs, RoundWithRound) {
  // Touching depends on the centre distance: 10 = 5 + 5 from outside, 2 = 5 - 3 inside and 2 = 7 -
  // 5 around. For centres 8 apart and equal radii of 5, the crossings are at x = 4 and y = 3 or
  // -3, since 16 + 9 = 25.
  const CRCL k(kO, 5);
  const struct {
    CRCL other;
    RoundCase want;
  } cases[] = {
      {CRCL(PT(8, 0), 5), {"crossing", 2, PT(4, 3), PT(4, -3)}},
      {CRCL(PT(10, 0), 5), {"touching outside", 3, PT(5, 0), PT(5, 0)}},
      {CRCL(PT(2, 0), 3), {"touching inside", 3, PT(5, 0), PT(5, 0)}},
      {CRCL(PT(-2, 0), 7), {"touching around", 3, PT(5, 0), PT(5, 0)}},
      {CRCL(PT(11, 0), 5), {"apart", 0, kUnset, kUnset}},
      {CRCL(PT(1, 0), 1), {"inside", 0, kUnset, kUnset}},
      {CRCL(kO, 3), {"concentric", 0, kUnset, kUnset}},
      {CRCL(kO, 5), {"the same circle", -2, kUnset, kUnset}},
      {CRCL(PT(8, 0), 0), {"no circle", 0, kUnset, kUnset}},
  };
  for (const auto& c : cases) {
    PT p1 = kUnset, p2 = kUnset;
    Check(GetCrs(k, c.other, &p1, &p2), p1, p2, c.want);
  }
  // Arcs keep only the crossings in their ranges.
  const ARC upper(kO, 5, 0, kPiT, 1), lower(kO, 5, kPiT, 0, 1);
  // The left half of the circle about (8, 0). It holds both (4, 3) and (4, -3), so it is upper
  // that drops the second one.
  const ARC other(PT(8, 0), 5, kPiT / 2, 3 * kPiT / 2, 1);
  const struct {
    // Selects which call the loop below makes; the code expected from that call is in want.
    short got;
    RoundCase want;
  } arcs[] = {
      {0, {"circle and arc", 1, PT(4, 3), PT(4, 3)}},
      {1, {"arc and arc, both upper", 1, PT(4, 3), PT(4, 3)}},
      {2, {"arcs on one circle", -2, kUnset, kUnset}},
      {3, {"circle and arc out of range", 0, kUnset, kUnset}},
  };
  for (const auto& c : arcs) {
    PT p1 = kUnset, p2 = kUnset;
    short got = 0;
    if (c.got == 0) got = GetCrs(CRCL(PT(8, 0), 5), upper, &p1, &p2);
    if (c.got == 1) got = GetCrs(upper, other, &p1, &p2);
    if (c.got == 2) got = GetCrs(upper, lower, &p1, &p2);
    // These circles cross at x = 169 / 40 = 4.225, about 32 degrees either side of the x axis,
    // while the arc covers 90 to 180 degrees.
    if (c.got == 3) got = GetCrs(CRCL(PT(20, 0), 16), ARC(kO, 5, kPiT / 2, kPiT, 1), &p1, &p2);
    Check(got, p1, p2, c.want);
  }
}

TEST(GetCrs, InsideTestCountsCrossings) {
  // A ray almost straight up crosses the edges of a polygon an odd number of
  // times from inside.
  const PT sq[] = {PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10), PT(0, 0)};
  auto inside = [&](double x, double y) {
    // The slight tilt keeps the ray from being parallel to the upright sides, and its length takes
    // it far past the square.
    const LN ray(PT(x, y), PT(x + 0.00001, y + 100000));
    int n = 0;
    // Codes 0 and -2 add nothing to the count. From (5, 5) only the top side is hit, so n is 1;
    // from (5, -1) the bottom and the top are hit, so n is 2 and the point is outside.
    for (int i = 1; i < 5; ++i) n += GetCrs(LN(sq[i - 1], sq[i]), ray, nullptr) == 1;
    return n % 2 == 1;
  };
  EXPECT_TRUE(inside(5, 5));
  EXPECT_TRUE(inside(0.5, 9.5));
  EXPECT_FALSE(inside(-1, 5));
  EXPECT_FALSE(inside(5, 11));
  EXPECT_FALSE(inside(5, -1));
}

TEST(GetCrs, AxisEndingOnABottomLine) {
  // A slanted segment whose end lies on a horizontal line meets it.
  const double t = std::tan(kPiT / 6);
  const LN axis(PT(15, 0), PT(15 + t * 10, -10)), bottom(PT(-5, -10), PT(105, -10));
  PT x;
  EXPECT_EQ(GetCrs(axis, bottom, &x), 1);
  EXPECT_TRUE(SamePt(x, PT(15 + t * 10, -10)));
}

TEST(GetCrossPt, PolygonWithLineAndArc) {
  const PT sq[] = {PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10), PT(0, 0)};
  const POLY poly(sq, 5);
  PT pts[4];
  unsigned short n = 99;
  EXPECT_EQ(GetCrossPt(poly, LN(PT(-5, 5), PT(15, 5)), pts, &n, 4), 2);
  EXPECT_EQ(n, 2);
  // The points follow the order of the polygon's sides, not the direction of the line: the right
  // side comes before the left one.
  EXPECT_TRUE(SamePt(pts[0], PT(10, 5)));
  EXPECT_TRUE(SamePt(pts[1], PT(0, 5)));
  // Through a vertex: once for each of its segments.
  EXPECT_EQ(GetCrossPt(poly, LN(PT(-5, -5), PT(15, 15)), pts, &n, 4), 4);
  // A buffer too small: what fits is written, the number found returned.
  EXPECT_EQ(GetCrossPt(poly, LN(PT(-5, 5), PT(15, 5)), pts, &n, 1), 2);
  // n is the number written, while the return value is the number found; a result above n tells
  // the caller that points were dropped.
  EXPECT_EQ(n, 1);
  EXPECT_EQ(GetCrossPt(poly, LN(PT(-5, 5), PT(15, 5)), nullptr, &n, 4), 2);
  EXPECT_EQ(n, 0);
  // No closing segment is added.
  const POLY open(sq, 4);
  // Four points give three sides, and without the left one only (10, 5) remains.
  EXPECT_EQ(GetCrossPt(open, LN(PT(-5, 5), PT(15, 5)), pts, &n, 4), 1);
  // A half circle over the bottom side.
  const ARC3 half(PT(7, 0), PT(5, 2), PT(3, 0));
  // The arc's two ends rest on the bottom side and count as crossings.
  EXPECT_EQ(GetCrossPt(poly, half, pts, &n, 4), 2);
  // Centre (5, 5), radius 6, upper half: it cuts the right and left sides once each at y of about
  // 8.32 and the top twice, at x of about 1.68 and 8.32.
  const ARC3 big(PT(11, 5), PT(5, 11), PT(-1, 5));
  EXPECT_EQ(GetCrossPt(poly, big, pts, &n, 4), 4);
  // Three points in a row define no circle, so nothing is found.
  EXPECT_EQ(GetCrossPt(poly, ARC3(PT(0, 0), PT(1, 1), PT(2, 2)), pts, &n, 4), 0);
}

TEST(CrossPtSort, AlongASegment) {
  PT pts[] = {PT(7, 0), PT(2, 1), PT(9, -1), PT(-1, 0), PT(2, -1)};
  // Points are ordered by their place along the direction of the segment, whatever their distance
  // from it, and those beyond its ends are kept: x = -1 sorts before the start.
  CrossPtSort(pts, 5, LN(PT(0, 0), PT(10, 0)));
  const double xs[] = {-1, 2, 2, 7, 9};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pts[i].x, xs[i]);
  EXPECT_EQ(pts[1].y, 1);  // equal places keep their order
  CrossPtSort(pts, 5, LN(PT(10, 0), PT(0, 0)));
  EXPECT_EQ(pts[0].x, 9);
  CrossPtSort(nullptr, 5, LN(PT(0, 0), PT(1, 0)));
  PT one[] = {PT(kNaN, 0), PT(1, 0)};
  CrossPtSort(one, 2, LN(PT(0, 0), PT(1, 0)));
  // The NaN point has gone to the end, behind the usable one.
  EXPECT_EQ(one[0].x, 1);
}

TEST(CrossPtSort, AlongAnArcAndRoundACircle) {
  auto at = [](double deg) { return PT(5 * std::cos(deg * kPiT / 180), 5 * std::sin(deg * kPiT / 180)); };
  // From 300 degrees counter-clockwise to 120, through 0.
  const ARC3 ccw(at(300), at(30), at(120));
  // The gap outside the arc runs from 120 to 300 degrees with its middle at 210. So 250 counts as
  // before the start and 200 as past the end.
  PT pts[] = {at(90), at(10), at(330), at(-10), at(250), at(200)};
  CrossPtSort(pts, 6, ccw);
  EXPECT_TRUE(SamePt(pts[0], at(250)));  // outside, nearer the start
  EXPECT_TRUE(SamePt(pts[1], at(330)));
  EXPECT_TRUE(SamePt(pts[2], at(-10)));
  EXPECT_TRUE(SamePt(pts[3], at(10)));
  EXPECT_TRUE(SamePt(pts[4], at(90)));
  EXPECT_TRUE(SamePt(pts[5], at(200)));  // outside, nearer the end
  // The same points run clockwise sort the same way: from th1.
  const ARC3 cw(at(120), at(30), at(300));
  PT again[] = {at(90), at(10), at(330)};
  CrossPtSort(again, 3, cw);
  EXPECT_TRUE(SamePt(again[0], at(330)));
  EXPECT_TRUE(SamePt(again[2], at(90)));
  // Around a full circle the order is by angle from 0 up to a whole turn, so -30 degrees counts as
  // 330 and comes last.
  PT round[] = {at(270), at(10), at(180), at(-30)};
  CrossPtSort(round, 4, CRCL(kO, 5));
  EXPECT_TRUE(SamePt(round[0], at(10)));
  EXPECT_TRUE(SamePt(round[1], at(180)));
  EXPECT_TRUE(SamePt(round[2], at(270)));
  EXPECT_TRUE(SamePt(round[3], at(-30)));
}

TEST(CrossPtSort, IntervalsOfATrimmedCircle) {
  // A circle cut by x = 3 and picked near (4.9, 0): the interval that wraps
  // round from the last point to the first is the one picked, and what stays
  // runs from the first point round to the last.
  const CRCL k(kO, 5);
  PT pts[2];
  // The segment runs upward and finds (3, -4) first; sorting by angle puts (3, 4), at about 53
  // degrees, ahead of it.
  ASSERT_EQ(GetCrs(LN(PT(3, -10), PT(3, 10)), k, &pts[0], &pts[1]), 2);
  CrossPtSort(pts, 2, k);
  EXPECT_TRUE(SamePt(pts[0], PT(3, 4)));
  const PT pick(4.9, 0);
  double d0, d1;
  // From pts[1] to pts[0] the arc passes through (5, 0), only 0.1 from the pick. The other arc
  // comes no nearer than its ends, more than 4 away.
  SqrDst(pick, ARC(ARCP(k, pts[1], pts[0], true)), &d0);
  SqrDst(pick, ARC(ARCP(k, pts[0], pts[1], true)), &d1);
  EXPECT_LT(d0, d1);
  const ARC3 kept(ARC(ARCP(k, pts[0], pts[1], true)));
  EXPECT_TRUE(SamePt(kept.mp(), PT(-5, 0)));
}

TEST(CrossPtSort, IntervalsOfATrimmedClockwiseArc) {
  // A clockwise arc from (0, 5) to (5, 0) crossed at 30 and 60 degrees: the
  // points follow its ARCP from sp, so Sp at the first point cuts the part
  // next to sp away.
  auto at = [](double deg) { return PT(5 * std::cos(deg * kPiT / 180), 5 * std::sin(deg * kPiT / 180)); };
  const ARC3 cw(at(90), at(45), at(0));
  ARCP p{ARC(cw)};
  PT pts[] = {at(60), at(30)};
  CrossPtSort(pts, 2, cw);
  // The order runs against the clockwise arc, from its ep at 0 degrees towards its sp at 90, so 30
  // comes before 60.
  EXPECT_TRUE(SamePt(pts[0], at(30)));
  p.Sp(pts[0], 1);
  const ARC3 rest{ARC(p)};
  EXPECT_EQ(rest.ClockWise(), 1);
  EXPECT_TRUE(SamePt(rest.sp(), at(90)));
  // The cut took away 0 to 30 degrees, the stretch next to cw.ep(). For a clockwise arc, the start
  // of the ARCP is thus the ep of the ARC3, and the direction survives the conversion there and
  // back.
  EXPECT_TRUE(SamePt(rest.ep(), at(30)));
}

}  // namespace

namespace {

TEST(GetCrs, PointsFoundLieOnBothFigures) {
  unsigned seed = 12345;
  auto rnd = [&]() {
    // Unsigned overflow wraps by definition, which this generator relies on. The values run from
    // -10 to 10 in steps of 0.001. The seed is fixed, but C++ leaves the evaluation order of
    // function arguments open, so another compiler may build different figures.
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) % 20001) / 1000.0 - 10.0;
  };
  int found = 0;
  for (int i = 0; i < 2000; ++i) {
    const LN a(PT(rnd(), rnd()), PT(rnd(), rnd())), b(PT(rnd(), rnd()), PT(rnd(), rnd()));
    // Adding 0.1 keeps the radius above zero, because a circle without radius gives no crossings.
    const CRCL k(PT(rnd(), rnd()), std::fabs(rnd()) + 0.1), k2(PT(rnd(), rnd()), std::fabs(rnd()) + 0.1);
    const ARC arc(k.c, k.r, rnd(), rnd(), 1);
    PT p, q;
    if (GetCrs(a, b, &p) == 1) {
      ++found;
      EXPECT_LT(Dst(p, a), 1e-7);
      EXPECT_LT(Dst(p, b), 1e-7);
    }
    short r = GetCrs(a, k, &p, &q);
    // Positive codes are the ones that fill p and q; with one hit both hold the same point, so q
    // can be tested without looking at the code.
    if (r > 0) {
      ++found;
      EXPECT_LT(Dst(p, a), 1e-7);
      EXPECT_NEAR(_f_length(p, k.c), k.r, 1e-7);
      EXPECT_NEAR(_f_length(q, k.c), k.r, 1e-7);
    }
    r = GetCrs(a, arc, &p, &q);
    if (r > 0) {
      // Starting at 1 makes the bound below fail if d is not written.
      double d = 1;
      EXPECT_EQ(SqrDst(p, arc, &d), 1);
      EXPECT_LT(d, 1e-12);
    }
    r = GetCrs(k, k2, &p, &q);
    if (r > 0) {
      ++found;
      EXPECT_NEAR(_f_length(p, k.c), k.r, 1e-7);
      EXPECT_NEAR(_f_length(q, k2.c), k2.r, 1e-7);
    }
  }
  // The checks above run only when something is found, so without this a GetCrs that returned 0
  // throughout would pass. Arc hits are not counted.
  EXPECT_GT(found, 500);
}

}  // namespace
