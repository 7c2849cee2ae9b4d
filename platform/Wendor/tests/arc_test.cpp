#include <cfloat>
#include <limits>

#include "test_util.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const PT kO(0, 0);

// A quarter of the circle of radius 10 about the origin, from (10, 0) to
// (0, 10): counter-clockwise, and the same points run clockwise.
const ARC3 kCcw(PT(10, 0), PT(10 * std::cos(kPiT / 4), 10 * std::sin(kPiT / 4)), PT(0, 10));
const ARC3 kCw(PT(0, 10), PT(10 * std::cos(kPiT / 4), 10 * std::sin(kPiT / 4)), PT(10, 0));

TEST(Arc3, SenseOfThreePoints) {
  struct Case {
    ARC3 a;
    int clockwise;
    int dir;
  } cases[] = {
      {kCcw, -1, 1},
      {kCw, 1, 0},
      {ARC3(PT(0, 0), PT(1, 1), PT(2, 2)), 0, 1},   // on one line
      {ARC3(PT(0, 0), PT(0, 0), PT(2, 2)), 0, 1},   // coincident points
      {ARC3(PT(kNaN, 0), PT(1, 1), PT(2, 0)), 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.ClockWise(false), c.clockwise);
    EXPECT_EQ(c.a.ClockWise(true), -c.clockwise);
    EXPECT_EQ(c.a.dir(), c.dir);
    EXPECT_EQ(c.a.IsOK(), c.clockwise != 0);
  }
  EXPECT_TRUE(SamePt(kCw.cp(), kO));
  EXPECT_NEAR(kCw.r(), 10, 1e-12);
  // The same points either way: th1 and th2 are counter-clockwise angles.
  EXPECT_NEAR(kCcw.th1(), 0, 1e-12);
  EXPECT_NEAR(kCcw.th2(), kPiT / 2, 1e-12);
  EXPECT_NEAR(kCw.th1(), 0, 1e-12);
  EXPECT_NEAR(kCw.th2(), kPiT / 2, 1e-12);
}

TEST(Arc3, ConversionsKeepPointsAndDirection) {
  for (const ARC3& a : {kCcw, kCw}) {
    const ARC arc(a);
    const ARCP p(arc);
    const ARC3 back{ARC(p)};
    EXPECT_EQ(back.dir(), a.dir());
    EXPECT_TRUE(SamePt(back.sp(), a.sp()));
    EXPECT_TRUE(SamePt(back.ep(), a.ep()));
    EXPECT_TRUE(SamePt(back.mp(), a.mp()));
    // sp / th1 is the counter-clockwise first end whatever the direction.
    EXPECT_TRUE(SamePt(p.sp(), PT(10, 0)));
    EXPECT_TRUE(SamePt(p.ep(), PT(0, 10)));
    EXPECT_EQ(p.dir(), a.dir() == 1);
    EXPECT_TRUE(SamePt(ARC3(p).sp(), a.sp()));
  }
  // So on a clockwise arc the second angle holds the start point: changing
  // it moves the start and the arc stays clockwise.
  ARC arc(kCw);
  arc.Th2(kPiT * 3 / 4);
  const ARC3 moved{arc};
  EXPECT_EQ(moved.ClockWise(), 1);
  EXPECT_TRUE(SamePt(moved.sp(), PT(-10 * std::cos(kPiT / 4), 10 * std::sin(kPiT / 4))));
  EXPECT_TRUE(SamePt(moved.ep(), PT(10, 0)));
}

TEST(Arc, OffsetsAlongTheCircleFromTh1) {
  const ARC a(kCcw);
  EXPECT_NEAR(a.Sweep(), kPiT / 2, 1e-12);
  EXPECT_TRUE(SamePt(a.GetPtByOfs(10 * kPiT / 2), PT(0, 10)));
  EXPECT_TRUE(SamePt(a.GetPtByOfs(-10 * kPiT / 2), PT(0, -10)));
  EXPECT_TRUE(SamePt(a.GetCenterPt(), kCcw.mp()));
  // The direction does not change where offsets are measured from.
  EXPECT_TRUE(SamePt(ARC(kCw).GetPtByOfs(10 * kPiT / 2), PT(0, 10)));
  // Equal angles: the whole circle.
  EXPECT_NEAR(ARC(kO, 1, 1.0, 1.0).Sweep(), 2 * kPiT, 1e-12);
  EXPECT_NEAR(ARC(kO, 1, 0, 2 * kPiT + 0.5).th2(), 0.5, 1e-12);
}

TEST(Arc, ReverseRunsTheOtherWayBetweenTheEnds) {
  const ARC a(kCcw);
  const ARC r = ~a;
  EXPECT_NEAR(r.th1(), a.th2(), 1e-12);
  EXPECT_NEAR(r.th2(), a.th1(), 1e-12);
  EXPECT_EQ(r.dir(), 0);
  EXPECT_NEAR(r.Sweep(), 3 * kPiT / 2, 1e-12);
  const ARC rr = ~r;
  EXPECT_NEAR(rr.th1(), a.th1(), 1e-12);
  EXPECT_EQ(rr.dir(), a.dir());
}

// Moving one end of an arc by a signed length along its circle, as the
// line-revision tools do it: the first end through Th1, the second through
// the reversed arc.
ARC Extend(ARC a, bool first, double d) {
  const double l0 = a.r() * a.Sweep();
  if (first) {
    const PT x = a.GetPtByOfs(-d);
    a.Th1(LN(a.cp(), x).GetAng());
  } else {
    ARC r = ~a;
    const PT x = r.GetPtByOfs(d);
    r.Th1(LN(r.cp(), x).GetAng());
    a = ~r;
  }
  return l0 + d <= 0 ? ~a : a;
}

TEST(Arc, EndsMovedAlongTheCircle) {
  const ARC a(kCcw);
  const double l0 = 10 * kPiT / 2;
  struct Case {
    bool first;
    double d;
    double length;
  } cases[] = {{true, 5, l0 + 5}, {false, 5, l0 + 5}, {true, -5, l0 - 5}, {false, -20, 20 - l0}, {true, -20, 20 - l0}};
  for (const Case& c : cases) {
    const ARC e = Extend(a, c.first, c.d);
    EXPECT_NEAR(e.r() * e.Sweep(), c.length, 1e-9) << c.first << " " << c.d;
  }
  // The second end moved on by 5: the first stays.
  const ARC e = Extend(a, false, 5);
  EXPECT_NEAR(e.th1(), 0, 1e-12);
  EXPECT_NEAR(e.th2(), kPiT / 2 + 0.5, 1e-12);
  EXPECT_EQ(e.dir(), 1);
  // The first end carried past the second: the arc now lies beyond it and
  // runs from the moved end back to the kept one.
  const ARC past = Extend(a, true, -20);
  EXPECT_NEAR(past.th1(), kPiT / 2, 1e-12);
  EXPECT_NEAR(past.th2(), 2.0, 1e-12);
  EXPECT_TRUE(SamePt(ARC3(past).sp(), PT(10 * std::cos(2.0), 10 * std::sin(2.0))));
}

TEST(Arc, WholeLengthNegativeLiesOnTheOtherSide) {
  // The second end set to length L from the first: X at L along the circle;
  // a negative L leaves an arc of |L| behind the kept end.
  ARC a(kCcw);
  const double len = -5;
  a.Th2(LN(a.cp(), a.GetPtByOfs(len)).GetAng());
  if (len <= 0) a = ~a;
  EXPECT_NEAR(a.r() * a.Sweep(), 5, 1e-9);
  EXPECT_NEAR(a.th2(), 0, 1e-12);
  EXPECT_NEAR(a.th1(), 2 * kPiT - 0.5, 1e-12);
}

TEST(Arcp, JoinedArcsKeepTheirPoints) {
  // Two clockwise quarters of one circle, (0, 10) -> (10, 0) -> (0, -10):
  // the arc from the first start to the last end, made counter-clockwise
  // from the last end, covers (10, 0).
  const ARC3 first(PT(0, 10), PT(7.0710678118654755, 7.0710678118654755), PT(10, 0));
  ASSERT_EQ(first.ClockWise(false), 1);
  const PT s = first.sp(), e(0, -10);
  const ARC3 joined(ARC(ARCP(first.cp(), first.r(), e, s, true)));
  EXPECT_TRUE(SamePt(joined.mp(), PT(10, 0)));
  // A counter-clockwise first arc: from its start to the last end.
  const ARC3 ccw(PT(0, -10), PT(7.0710678118654755, -7.0710678118654755), PT(10, 0));
  ASSERT_EQ(ccw.ClockWise(false), -1);
  const ARC3 joined2(ARC(ARCP(ccw.cp(), ccw.r(), ccw.sp(), PT(0, 10), true)));
  EXPECT_TRUE(SamePt(joined2.mp(), PT(10, 0)));
  EXPECT_TRUE(SamePt(joined2.sp(), PT(0, -10)));
}

TEST(Arcp, EndsMoveByTheirAngle) {
  ARCP p(CRCL(kO, 5), PT(5, 0), PT(0, 5), true);
  p.Sp(PT(0, -1));  // only the angle about the centre counts
  EXPECT_NEAR(ARC(p).th1(), 3 * kPiT / 2, 1e-12);
  p.Ep(PT(-2, 0), 1);
  EXPECT_TRUE(SamePt(p.ep(), PT(-5, 0)));
  EXPECT_FALSE(ARCP(kO, kNaN, PT(1, 0), PT(0, 1), true).IsOK());
}

TEST(Arc, DistanceToTheFiniteArc) {
  const ARC a(kCcw);
  struct Case {
    PT p;
    int result;
    double sq;
  } cases[] = {
      {PT(3, 4), 1, 25},                 // inside, towards the centre
      {PT(0, 20), 1, 100},               // beyond the end, square to it
      {PT(0, -10), 2, 200},              // nearest to the first end
      {PT(-20, 0), 2, 500},              // nearest to the second end
      {kO, 1, 100},                      // the centre: every point is as near
      {PT(10, 0), 1, 0},
  };
  for (const Case& c : cases) {
    double d = -1;
    EXPECT_EQ(SqrDst(c.p, a, &d), c.result) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(d, c.sq, 1e-9);
  }
  double d = 0;
  EXPECT_EQ(SqrDst(PT(1, 1), ARC(), &d), 0);
  EXPECT_EQ(d, DBL_MAX);
  EXPECT_EQ(SqrDst(PT(kNaN, 1), a, &d), 0);
  EXPECT_EQ(d, DBL_MAX);
  EXPECT_EQ(SqrDst(PT(1, 1), a, nullptr), 1);
}

TEST(Crcl, ThroughThreePointsAndInvalid) {
  const CRCL c(PT(5, 0), PT(0, 5), PT(-5, 0));
  EXPECT_TRUE(c.IsOK());
  EXPECT_TRUE(SamePt(c.c, kO));
  EXPECT_NEAR(c.r, 5, 1e-12);
  EXPECT_FALSE(CRCL(PT(0, 0), PT(1, 1), PT(2, 2)).IsOK());
  EXPECT_FALSE(CRCL(ARC3(PT(0, 0), PT(1, 1), PT(2, 2))).IsOK());
  EXPECT_TRUE(CRCL(kCw).IsOK());
  CRCL k(kO, 3);
  k.Invalidate();
  EXPECT_FALSE(k.IsOK());
  EXPECT_EQ(k.r, 0.0);
  EXPECT_FALSE(CRCL(kO, kNaN).IsOK());
  EXPECT_FALSE(CRCL(kO, -1).IsOK());
  // Radius limit: an arc of radius exactly the limit is made.
  EXPECT_TRUE(IsMake_CrclArc3Pt(PT(1e4, 0), PT(0, 1e4), PT(-1e4, 0), 1e4));
  EXPECT_FALSE(IsMake_CrclArc3Pt(PT(1e4 + 1e-3, 0), PT(0, 1e4 + 1e-3), PT(-1e4 - 1e-3, 0), 1e4));
  EXPECT_FALSE(IsMake_CrclArc3Pt(PT(1, 1), PT(1, 1), PT(2, 0), 1e100));
}

TEST(Arc, TransformsKeepOrTurnTheDirection) {
  MTRX turn;
  turn.Turn(kPiT / 2);
  turn.Move(1, 0);
  const MTRX mirror(1, 0, 0, -1, 0, 0);
  const MTRX scale(2, 0, 0, 2, 0, 0);
  for (const ARC3& a : {kCcw, kCw}) {
    ARC3 t = a;
    t *= turn;
    EXPECT_EQ(t.dir(), a.dir());
    EXPECT_TRUE(SamePt(t.cp(), PT(1, 0)));
    ARC3 m = a;
    m *= mirror;
    EXPECT_EQ(m.dir(), 1 - a.dir());
    EXPECT_TRUE(SamePt(m.sp(), PT(a.sp().x, -a.sp().y)));
    ARC arc(a);
    arc *= mirror;
    EXPECT_EQ(arc.dir(), 1 - a.dir());
    EXPECT_TRUE(SamePt(ARC3(arc).sp(), m.sp()));
    EXPECT_TRUE(SamePt(ARC3(arc).mp(), m.mp()));
    ARCP p{ARC(a)};
    p *= mirror;
    EXPECT_TRUE(SamePt(ARC3(p).sp(), m.sp()));
    ARC big(a);
    big *= scale;
    EXPECT_NEAR(big.r(), 20, 1e-12);
    EXPECT_NEAR(big.Sweep(), kPiT / 2, 1e-12);
  }
  CRCL c(PT(1, 1), 2);
  c *= scale;
  EXPECT_TRUE(SamePt(c.c, PT(2, 2)));
  EXPECT_NEAR(c.r, 4, 1e-12);
}

}  // namespace
