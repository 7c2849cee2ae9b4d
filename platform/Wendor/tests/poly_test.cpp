/*
 * Exercises POLY as a container and as a shape: orientation, parallel offset, bounding box,
 * reversal, transform and copying. Make builds the inputs and ExpectPts compares whole results
 * point by point. The square kCcwSquare is shared by the orientation and offset tests, which
 * derive the opposite direction from it with ~.
 */
#include <limits>
#include <vector>

#include "test_util.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

POLY Make(std::initializer_list<PT> pts) {
  const std::vector<PT> v(pts);
  return POLY(v.data(), static_cast<int>(v.size()));
}

void ExpectPts(const POLY& p, std::initializer_list<PT> want) {
  // A wrong count leaves the helper here, before the loop could index past the end.
  ASSERT_EQ(p.GetNo(), static_cast<int>(want.size()));
  int i = 0;
  for (const PT& w : want) {
    EXPECT_TRUE(SamePt(p[i], w, 1e-9)) << "point " << i;
    ++i;
  }
}

const POLY kCcwSquare = Make({PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10)});

// The sign is -1 for counter-clockwise, and passing true flips it. A repeated closing point
// changes nothing; no area, too few points or a NaN give 0.
TEST(Poly, Orientation) {
  struct Case {
    POLY p;
    int cw;
  } cases[] = {
      {kCcwSquare, -1},
      {~kCcwSquare, 1},
      {Make({PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10), PT(0, 0)}), -1},
      {Make({PT(0, 0), PT(5, 5), PT(10, 10)}), 0},
      {Make({PT(0, 0), PT(10, 0)}), 0},
      {POLY(), 0},
      {Make({PT(0, 0), PT(kNaN, 0), PT(1, 1)}), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.p.ClockWise(false), c.cw);
    EXPECT_EQ(c.p.ClockWise(true), -c.cw);
  }
}

TEST(Poly, ParallelOfASquareInwardAndOutward) {
  // Negative moves a polygon's sides inward, positive outward, whichever way
  // it runs; corners are mitred.
  ExpectPts(kCcwSquare.GetParallel(-1, false), {PT(1, 1), PT(9, 1), PT(9, 9), PT(1, 9)});
  ExpectPts(kCcwSquare.GetParallel(1, false), {PT(-1, -1), PT(11, -1), PT(11, 11), PT(-1, 11)});
  // The result keeps the reversed order of its input, so it starts from (0, 10) moved to (1, 9).
  ExpectPts((~kCcwSquare).GetParallel(-1, false), {PT(1, 9), PT(9, 9), PT(9, 1), PT(1, 1)});
  ExpectPts(Make({PT(0, 0), PT(10, 0), PT(10, 10), PT(0, 10), PT(0, 0)}).GetParallel(-2, false),
            {PT(2, 2), PT(8, 2), PT(8, 8), PT(2, 8), PT(2, 2)});
  // A box moved in by a tenth of a thousandth.
  const POLY in = kCcwSquare.GetParallel(-0.0001, false);
  EXPECT_TRUE(SamePt(in[0], PT(0.0001, 0.0001), 1e-12));
  EXPECT_TRUE(SamePt(in[2], PT(9.9999, 9.9999), 1e-12));
}

TEST(Poly, ParallelOfAPolylineGoesLeft) {
  const POLY base = Make({PT(0, 0), PT(10, 0), PT(10, 10)});
  // The path runs right, then up. Its left sides lie on y = 1 and x = 9, which meet at the corner
  // (9, 1); on the right they meet at (11, -1).
  ExpectPts(base.GetParallel(1, true), {PT(0, 1), PT(9, 1), PT(9, 10)});
  ExpectPts(base.GetParallel(-1, true), {PT(0, -1), PT(11, -1), PT(11, 10)});
  // A straight vertex and a repeated point move square.
  ExpectPts(Make({PT(0, 0), PT(5, 0), PT(5, 0), PT(10, 0)}).GetParallel(2, true),
            {PT(0, 2), PT(5, 2), PT(5, 2), PT(10, 2)});
  // A polygon of no area is offset as a polyline.
  ExpectPts(Make({PT(0, 0), PT(10, 0), PT(20, 0)}).GetParallel(1, false), {PT(0, 1), PT(10, 1), PT(20, 1)});
}

// A direction is needed to offset anything, so coinciding points, a single point or a NaN in
// points or distance give no result.
TEST(Poly, ParallelOfBadInputIsEmpty) {
  EXPECT_EQ(Make({PT(1, 1), PT(1, 1), PT(1, 1)}).GetParallel(1).GetNo(), 0);
  EXPECT_EQ(Make({PT(1, 1)}).GetParallel(1).GetNo(), 0);
  EXPECT_EQ(Make({PT(0, 0), PT(kNaN, 1)}).GetParallel(1).GetNo(), 0);
  EXPECT_EQ(kCcwSquare.GetParallel(kNaN).GetNo(), 0);
}

TEST(Poly, BoxReverseTransformAndAccess) {
  // The NaN point is left out of the box, which spans the other three.
  const POLY p = Make({PT(3, -1), PT(-2, 4), PT(kNaN, 0), PT(5, 2)});
  const RECTX r = p.GetRectPlygn();
  EXPECT_EQ(r.x1, -2);
  EXPECT_EQ(r.y1, -1);
  EXPECT_EQ(r.x2, 5);
  EXPECT_EQ(r.y2, 4);
  const RECTX empty = POLY().GetRectPlygn();
  EXPECT_EQ(empty.x2, 0);
  ExpectPts(~Make({PT(1, 0), PT(2, 0), PT(3, 0)}), {PT(3, 0), PT(2, 0), PT(1, 0)});
  POLY m = Make({PT(1, 0, 7)});
  m *= MTRX(0, 1, -1, 0, 0, 0);
  EXPECT_TRUE(SamePt(m[0], PT(0, 1)));
  // The plane transform leaves z as it was.
  EXPECT_EQ(m[0].z, 7.0);
  EXPECT_TRUE(SamePt(m.get(5), PT(0, 0)));
  EXPECT_EQ(m.Set(-1, PT(1, 1)), 0);
  EXPECT_EQ(m.Set(0, PT(4, 4)), 1);
}

TEST(Poly, CopiesOwnTheirPoints) {
  // The argument only reserves room: the count starts at 0, and 20 points go in although 8 were
  // asked for.
  POLY a(8);
  EXPECT_EQ(a.GetNo(), 0);
  EXPECT_EQ(a.Pts(), nullptr);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Add(PT(i, i)), 1);
  a.flag = 3;
  POLY b = a;
  // Changing the copy must not reach the original's points.
  b.Set(0, PT(-1, -1));
  EXPECT_EQ(a[0].x, 0.0);
  EXPECT_EQ(b.flag, 3);
  POLY c;
  c = b;
  // Self-assignment must keep the points.
  c = c;
  EXPECT_EQ(c.GetNo(), 20);
  POLY d = std::move(c);
  EXPECT_EQ(d.GetNo(), 20);
  EXPECT_EQ(POLY(nullptr, 5).GetNo(), 0);
  EXPECT_EQ(POLY(a.Pts(), -1).GetNo(), 0);
}

}  // namespace
