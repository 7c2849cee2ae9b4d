/*
 * Checks the curve classes Spline, BZR, Oval and OvalArc by sampling them into a POLY and
 * comparing the samples with points worked out by hand. ExpectThroughPoints serves both Spline and
 * BZR: it relies on each piece giving the same number of steps, so input point i sits at index i *
 * split. The other tests cover end conditions, segment points, conversion, transforms and input
 * that yields no curve. Split, mode and end conditions are set before a curve is sampled.
 */
#include <limits>
#include <vector>

#include "test_util.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

const std::vector<PT> kPts = {PT(0, 0), PT(10, 5), PT(20, -3), PT(35, 2), PT(40, 12)};

POLY AsPoly(const std::vector<PT>& v) { return POLY(v.data(), static_cast<int>(v.size())); }

// Every point of the list lies on the curve, at the ends of its pieces.
template <class Curve>
void ExpectThroughPoints(const Curve& c, const std::vector<PT>& pts, int split, bool closed) {
  // Five points at split 20 give 4 * 20 + 1 = 81 samples when open and 5 * 20 + 1 = 101 when
  // closed, the extra piece leading back to the first point.
  POLY out;
  const int n = static_cast<int>(pts.size());
  const int pieces = closed ? n : n - 1;
  ASSERT_EQ(c.GetCurve(&out), pieces * split + 1);
  // MakeCurve must report the same count that GetCurve wrote, so callers can use it to learn the
  // size first.
  EXPECT_EQ(c.MakeCurve(), out.GetNo());
  for (int i = 0; i < n; ++i) EXPECT_TRUE(SamePt(out[i * split], pts[static_cast<std::size_t>(i)])) << i;
  if (closed) {
    EXPECT_TRUE(SamePt(out[out.GetNo() - 1], pts[0]));
  }
}

TEST(Spline, PassesThroughItsPoints) {
  // Mode 1 is the open curve and mode 0 the closed one, hence mode == 0 as the closed argument
  // below.
  for (int mode : {1, 0}) {
    Spline s(static_cast<int>(kPts.size()) + 1);
    for (const PT& p : kPts) EXPECT_EQ(s.Add(p), 1);
    s.Mode(mode);
    s.CurveSplit(20);
    ExpectThroughPoints(s, kPts, 20, mode == 0);
  }
  // A spline built from a POLY starts open with 10 steps a piece; no setter is called here, so
  // this pins the defaults.
  const Spline fromPoly(AsPoly(kPts));
  EXPECT_EQ(fromPoly.Mode(), 1);
  ExpectThroughPoints(fromPoly, kPts, 10, false);
}

TEST(Spline, StraightPointsGiveAStraightCurve) {
  // All points have x equal to y but uneven spacing, so any sample off the diagonal shows the two
  // coordinates being treated differently.
  const std::vector<PT> line = {PT(0, 0), PT(1, 1), PT(5, 5), PT(6, 6)};
  Spline s(AsPoly(line));
  POLY out;
  ASSERT_GT(s.GetCurve(&out), 0);
  for (int i = 0; i < out.GetNo(); ++i) EXPECT_NEAR(out[i].x, out[i].y, 1e-9);
}

TEST(Spline, StartConditionSetsTheFirstTangent) {
  Spline s(AsPoly({PT(0, 0), PT(10, 0)}));
  s.SetStartPair(0, 1);  // leave the first point upward
  s.CurveSplit(100);
  POLY out;
  ASSERT_EQ(s.GetCurve(&out), 101);
  EXPECT_GT(out[1].y, 0.0);
  // The chord is horizontal, so only the start condition can make the first step climb more than
  // it runs.
  EXPECT_LT(std::fabs(out[1].x), out[1].y);
  double a, b;
  s.GetStartPair(&a, &b);
  EXPECT_EQ(b, 1.0);
  s.GetEndPair(&a, &b);
  EXPECT_EQ(a, 0.0);
}

TEST(Spline, SplitAutoFollowsTheChords) {
  Spline s(AsPoly({PT(0, 0), PT(30, 0), PT(40, 0)}));
  s.CurveSplitAuto(20);
  POLY out;
  // Chords 30 and 10 of mean 20: 30 and 10 steps.
  EXPECT_EQ(s.GetCurve(&out), 41);
  // Index 30 is where the first chord's 30 steps end, so the joint must be the middle input point.
  EXPECT_TRUE(SamePt(out[30], PT(30, 0)));
  s.CurveSplit(0);  // brought to 1
  // Two pieces of one step each give 2 + 1 points.
  EXPECT_EQ(s.MakeCurve(), 3);
}

TEST(Spline, BadInput) {
  Spline empty;
  POLY out;
  EXPECT_EQ(empty.MakeCurve(), 0);
  EXPECT_EQ(empty.GetCurve(&out), 0);
  Spline one(AsPoly({PT(2, 3)}));
  EXPECT_EQ(one.GetCurve(&out), 1);
  // Points that all coincide collapse to a single output point instead of a run of copies.
  Spline same(AsPoly({PT(2, 3), PT(2, 3), PT(2, 3)}));
  EXPECT_EQ(same.GetCurve(&out), 1);
  Spline nan(AsPoly({PT(0, 0), PT(kNaN, 1), PT(2, 2)}));
  EXPECT_EQ(nan.MakeCurve(), 0);
  EXPECT_EQ(one.GetCurve(nullptr), 0);
  // The odd starting value shows that a failed Get leaves its output alone, while get answers (0,
  // 0) for a bad index.
  PT p(9, 9);
  EXPECT_EQ(one.Get(1, &p), 0);
  EXPECT_TRUE(SamePt(p, PT(9, 9)));
  EXPECT_TRUE(SamePt(one.get(-1), PT(0, 0)));
  EXPECT_EQ(one.ChgSegPt(3, p), 0);
  // Repeated neighbours make no piece; the curve still runs through them.
  Spline rep(AsPoly({PT(0, 0), PT(5, 5), PT(5, 5), PT(10, 0)}));
  rep.CurveSplit(4);
  // Three distinct points remain, so two pieces of 4 steps give 9 samples, with the repeated point
  // at index 4.
  EXPECT_EQ(rep.GetCurve(&out), 9);
  EXPECT_TRUE(SamePt(out[4], PT(5, 5)));
}

TEST(Spline, TransformMovesPointsAndConditions) {
  Spline s(AsPoly({PT(1, 0), PT(2, 0)}));
  s.SetEndPair(1, 0);
  // A quarter turn takes (1, 0) to (0, 1); the end condition has to turn with the points or the
  // curve would change shape.
  s *= MTRX(0, 1, -1, 0, 0, 0);
  EXPECT_TRUE(SamePt(s.get(0), PT(0, 1)));
  double a, b;
  s.GetEndPair(&a, &b);
  EXPECT_NEAR(a, 0, 1e-12);
  EXPECT_NEAR(b, 1, 1e-12);
}

TEST(Bzr, PassesThroughItsPointsAndSegmentPoints) {
  for (int mode : {1, 0}) {
    BZR b(AsPoly(kPts), mode);
    b.CurveSplit(20);
    ExpectThroughPoints(b, kPts, 20, mode == 0);
  }
  // A segment point cuts the curve into sections shaped on their own: moving
  // a point of the second section leaves the first as it was.
  BZR a(6), c(6);
  for (const PT& p : kPts) {
    a.Add(p);
    c.Add(p);
  }
  // Writing the point back at its own place changes no coordinate, it only marks index 2 as a
  // segment point.
  EXPECT_EQ(a.ChgSegPt(2, kPts[2]), 1);
  EXPECT_TRUE(a.IsSegPt(2));
  EXPECT_FALSE(a.IsSegPt(1));
  EXPECT_FALSE(a.IsSegPt(9));
  EXPECT_EQ(c.ChgSegPt(2, kPts[2]), 1);
  c.ChgSegPt(4, PT(40, 30));
  a.CurveSplit(8);
  c.CurveSplit(8);
  POLY pa, pc;
  ASSERT_EQ(a.GetCurve(&pa), 33);
  ASSERT_EQ(c.GetCurve(&pc), 33);
  // Two pieces of 8 steps end at index 16, the segment point; index 20 is inside the next piece,
  // where the moved end point must show.
  for (int i = 0; i <= 16; ++i) EXPECT_TRUE(SamePt(pa[i], pc[i])) << i;
  EXPECT_FALSE(SamePt(pa[20], pc[20]));
  EXPECT_TRUE(SamePt(pc[32], PT(40, 30)));
  EXPECT_EQ(a.ChgSegPt(5, PT()), 0);
}

TEST(Bzr, FromASplineHasItsShape) {
  Spline s(AsPoly(kPts));
  s.CurveSplit(12);
  BZR b;
  ASSERT_TRUE(ConvSplineToBezier(s, b));
  EXPECT_EQ(b.Mode(), 1);
  EXPECT_EQ(b.GetNo(), 5);
  POLY ps, pb;
  // Equal counts need the conversion to carry the split of 12 over: 4 * 12 + 1 = 49 samples on
  // both sides.
  ASSERT_EQ(s.GetCurve(&ps), b.GetCurve(&pb));
  for (int i = 0; i < ps.GetNo(); ++i) EXPECT_TRUE(SamePt(ps[i], pb[i], 1e-9)) << i;
  // A failed conversion must leave the target's old points in place.
  BZR keep(AsPoly({PT(1, 1), PT(2, 2)}), 1);
  EXPECT_FALSE(ConvSplineToBezier(Spline(), keep));
  EXPECT_EQ(keep.GetNo(), 2);
  PT first;
  EXPECT_EQ(keep.Get(0, &first), 1);
  EXPECT_TRUE(SamePt(first, PT(1, 1)));
  keep *= MTRX(1, 0, 0, 1, 5, 0);
  EXPECT_TRUE(SamePt(keep.get(1), PT(7, 2)));
}

TEST(Oval, SamplesTheEllipse) {
  const Oval o(PT(1, 2), 4, 2, kPiT / 6);
  // 72 steps are 5 degrees each, and the 73rd point repeats the first to close the outline.
  ASSERT_EQ(o.GetDivCount(), 72);
  POLY out;
  ASSERT_EQ(o.MakeOval(&out), 1);
  ASSERT_EQ(out.GetNo(), 73);
  EXPECT_TRUE(SamePt(out[0], out[72]));
  const double c = std::cos(kPiT / 6), s = std::sin(kPiT / 6);
  EXPECT_TRUE(SamePt(out[0], PT(1 + 4 * c, 2 + 4 * s)));
  for (int i = 0; i < out.GetNo(); ++i) {
    const double dx = out[i].x - 1, dy = out[i].y - 2;
    // Turns the sample back by the oval's rotation, so it can be put into the axis-aligned
    // equation with 4 * 4 = 16 and 2 * 2 = 4.
    const double lx = c * dx + s * dy, ly = -s * dx + c * dy;
    EXPECT_NEAR(lx * lx / 16 + ly * ly / 4, 1.0, 1e-12);
  }
  const Oval bad(PT(0, 0), 0, 2, 0);
  EXPECT_EQ(bad.GetDivCount(), 0);
  EXPECT_EQ(bad.MakeOval(&out), 0);
  EXPECT_EQ(o.MakeOval(nullptr), 0);
  EXPECT_EQ(Oval(PT(0, 0), kNaN, 1, 0).GetDivCount(), 0);
}

TEST(Oval, TransformsExactly) {
  Oval circle(PT(0, 0), 1, 1, 0);
  circle *= MTRX(2, 0, 0, 1, 3, 0);  // stretched along x
  EXPECT_NEAR(circle.a, 2, 1e-12);
  EXPECT_NEAR(circle.b, 1, 1e-12);
  EXPECT_TRUE(SamePt(circle.c, PT(3, 0)));
  // The sine is tested because a rotation of 0 or of half a turn describes the same ellipse.
  EXPECT_NEAR(std::sin(circle.rot), 0, 1e-12);
  Oval o(PT(0, 0), 3, 1, 0);
  MTRX turn;
  turn.Turn(kPiT / 4);
  o *= turn;
  EXPECT_NEAR(o.a, 3, 1e-12);
  EXPECT_NEAR(o.b, 1, 1e-12);
  EXPECT_NEAR(o.rot, kPiT / 4, 1e-12);
}

TEST(OvalArc, EndsDirectionAndSampling) {
  const Oval o(PT(0, 0), 4, 2, 0);
  OvalArc a(o, PT(4, 0), PT(0, 2), 1);  // the first quarter
  EXPECT_TRUE(SamePt(a.spt(1), PT(4, 0)));
  EXPECT_TRUE(SamePt(a.ept(1), PT(0, 2)));
  // A quarter of the full oval's 72 steps.
  EXPECT_EQ(a.GetDivCount(), 18);
  POLY out;
  ASSERT_EQ(a.MakeOvalArc(&out, 0), 1);
  ASSERT_EQ(out.GetNo(), 19);
  EXPECT_TRUE(SamePt(out[0], PT(4, 0)));
  EXPECT_TRUE(SamePt(out[18], PT(0, 2)));
  a.dir = 0;  // runs from the second point to the first
  EXPECT_TRUE(SamePt(a.spt(1), PT(0, 2)));
  // Argument 1 follows dir, while 0 gives the stored first point whatever dir says; MakeOvalArc's
  // second argument picks its starting end likewise.
  EXPECT_TRUE(SamePt(a.spt(0), PT(4, 0)));
  ASSERT_EQ(a.MakeOvalArc(&out, 1), 1);
  EXPECT_TRUE(SamePt(out[0], PT(0, 2)));
  ASSERT_EQ(a.MakeOvalArc(&out, 0), 1);
  EXPECT_TRUE(SamePt(out[0], PT(4, 0)));
  // A mirror turns the direction over and keeps the points.
  OvalArc m(o, PT(4, 0), PT(0, 2), 1);
  m *= MTRX(1, 0, 0, -1, 0, 0);
  EXPECT_EQ(m.dir, 0);
  EXPECT_TRUE(SamePt(m.spt(1), PT(4, 0)));
  EXPECT_TRUE(SamePt(m.ept(1), PT(0, -2)));
  ASSERT_EQ(m.MakeOvalArc(&out, 0), 1);
  // Sample 9 of 18 is the middle of the arc, so it is the same point from whichever end the
  // sampling starts.
  EXPECT_TRUE(SamePt(out[9], PT(4 * std::cos(kPiT / 4), -2 * std::sin(kPiT / 4))));
  EXPECT_EQ(OvalArc(Oval(), PT(), PT(), 1).GetDivCount(), 0);
  // Equal end points mean the whole oval, not an empty arc.
  EXPECT_EQ(OvalArc(o, PT(4, 0), PT(4, 0), 1).GetDivCount(), 72);
}

}  // namespace
