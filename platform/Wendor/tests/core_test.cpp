#include <cfloat>
#include <cstring>
#include <limits>

#include "test_util.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Mtrx, StoredFormIsTheStructItself) {
  MTRX m(1, 2, 3, 4, 5, 6);
  m.sx = 500;
  m.sy = 100;
  m.rot = 0.25;
  m.cross = 1;
  unsigned char bytes[74];
  std::memcpy(bytes, &m, sizeof bytes);
  double sy = 0;
  std::memcpy(&sy, bytes + 56, 8);
  EXPECT_EQ(sy, 100.0);
  EXPECT_EQ(bytes[72], 1);
  EXPECT_EQ(bytes[73], 0);
  MTRX back;
  std::memcpy(&back, bytes, sizeof bytes);
  EXPECT_EQ(back.m[5], 6.0);
  EXPECT_EQ(back.rot, 0.25);
  const MTRX id;
  EXPECT_EQ(id.m[0], 1.0);
  EXPECT_EQ(id.m[3], 1.0);
  EXPECT_EQ(id.m[4], 0.0);
  EXPECT_EQ(id.sx, 1.0);
  EXPECT_EQ(id.cross, 0);
}

TEST(Mtrx, InverseRoundTrip) {
  MTRX turned;
  turned.Move(-3, 4);
  turned.Turn(0.7);
  const MTRX cases[] = {
      MTRX(),                                 // identity
      MTRX(2, 0, 0, 2, 10, -5),               // scale and move
      MTRX(0.6, 0.8, -0.8, 0.6, 1e5, -2e5),   // turn far from the origin
      MTRX(1, 0, 0, -1, 3, 3),                // mirror
      MTRX(1, 0.5, 0.25, 1, 0, 7),            // shear
      MTRX(500, 0, 0, 100, 0, 0),             // drawing scales
      turned,
  };
  const PT pts[] = {PT(0, 0), PT(1, 2), PT(-123.456, 789.012), PT(1e5, 1e5)};
  for (const MTRX& m : cases) {
    const MTRX inv = ~m;
    for (PT p : pts) {
      PT q = p;
      q *= m;
      q *= inv;
      EXPECT_TRUE(SamePt(q, p, 1e-6)) << m.m[0] << " " << m.m[1] << " " << m.m[4];
    }
    MTRX both = m;
    both *= inv;
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(both.m[i], MTRX().m[i], 1e-9);
  }
}

TEST(Mtrx, SingularAndBadMatricesInvertToIdentity) {
  MTRX singular(1, 2, 2, 4, 5, 6);
  singular.sx = 7;
  const MTRX inv = ~singular;
  EXPECT_EQ(inv.m[0], 1.0);
  EXPECT_EQ(inv.m[1], 0.0);
  EXPECT_EQ(inv.m[4], 0.0);
  EXPECT_EQ(inv.sx, 7.0);  // further values are kept
  const MTRX nan = ~MTRX(kNaN, 0, 0, 1, 0, 0);
  EXPECT_EQ(nan.m[0], 1.0);
  EXPECT_FALSE(singular.HasInverse());
  EXPECT_FALSE(MTRX(kNaN, 0, 0, 1, 0, 0).HasInverse());
  EXPECT_FALSE(MTRX(1, 0, 0, 1, kNaN, 0).HasInverse());
  EXPECT_TRUE(MTRX(1, 0, 0, -1, 3, 3).HasInverse());
}

TEST(Mtrx, FrameOfADirectedSegment) {
  // Translate by -A, then turn by minus the angle of A->B: A at the origin,
  // B on the positive x axis.
  const PT a(2, 3), b(2, 13);
  MTRX m;
  m.Move(-a.x, -a.y);
  m.Turn(-LN(a, b).GetAng());
  PT pa = a, pb = b, side(12, 13);
  pa *= m;
  pb *= m;
  side *= m;
  EXPECT_TRUE(SamePt(pa, PT(0, 0)));
  EXPECT_TRUE(SamePt(pb, PT(10, 0)));
  EXPECT_TRUE(SamePt(side, PT(10, -10)));
  // A point a third of the length to the positive side of the frame maps
  // back to the left of A->B.
  PT peak(5, 10.0 / 3.0);
  peak *= ~m;
  EXPECT_TRUE(SamePt(peak, PT(2 - 10.0 / 3.0, 8)));
}

TEST(Mtrx, XYAndD) {
  const MTRX m(0, 2, -2, 0, 1, 1);  // turn a quarter, scale 2, move (1, 1)
  double x = 1, y = 0;
  m.XY(&x, &y);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 3, 1e-12);
  m.XY(nullptr, &y);
  double len = 2.5;
  m.D(&len);
  EXPECT_DOUBLE_EQ(len, 5.0);
  m.D(nullptr);
}

TEST(Pt, TurnAboutACentre) {
  PT p(2, 1, 5.0);
  p.Turn(PT(1, 1), kPiT / 2);
  EXPECT_TRUE(SamePt(p, PT(1, 2)));
  EXPECT_EQ(p.z, 5.0);
  PT q(2, 1);
  q.Turn(PT(1, 1), 90.0, true);
  EXPECT_TRUE(SamePt(q, PT(1, 2)));
  PT n(2, 1);
  n.Turn(PT(1, 1), kNaN);
  EXPECT_TRUE(SamePt(n, PT(2, 1)));
  EXPECT_TRUE(PT(1, 2, 3) == PT(1, 2, 4));
  EXPECT_TRUE(PT() == PT(0, 0));
  EXPECT_EQ(PT().z, PT_NOZ);
}

TEST(Ln, PositiveDistancesGoLeft) {
  const LN l(PT(0, 0), PT(10, 0));
  EXPECT_TRUE(SamePt(l.GetPtByDst(3), PT(10, 3)));
  EXPECT_TRUE(SamePt(l.GetPtByDst(-3), PT(10, -3)));
  const LN up = l + 2.0;
  EXPECT_TRUE(SamePt(up.sp, PT(0, 2)));
  EXPECT_TRUE(SamePt(up.ep, PT(10, 2)));
  const LN down = l + (-2.0);
  EXPECT_TRUE(SamePt(down.ep, PT(10, -2)));
  EXPECT_TRUE(l.IsLeft(PT(5, 1)));
  EXPECT_FALSE(l.IsLeft(PT(5, -1)));
  EXPECT_FALSE(l.IsLeft(PT(5, 0)));
  // Running the other way the sides change.
  EXPECT_TRUE(SamePt((~l).GetPtByDst(3), PT(0, -3)));
}

TEST(Ln, PointsAlongAndAngles) {
  const LN l(PT(0, 0), PT(10, 0));
  EXPECT_TRUE(SamePt(l.GetPtByOfs(4), PT(4, 0)));
  EXPECT_TRUE(SamePt(l.GetPtByOfs(12), PT(12, 0)));
  EXPECT_TRUE(SamePt(l.GetPtByOfs(-2), PT(-2, 0)));
  EXPECT_TRUE(SamePt(l.GetCenterPt(), PT(5, 0)));
  struct Case {
    PT a, b;
    double ang;
  } angles[] = {{PT(0, 0), PT(1, 0), 0},         {PT(100, 0), PT(0, 0), kPiT},
                {PT(0, 0), PT(0, -1), 3 * kPiT / 2}, {PT(0, 0), PT(1, 1), kPiT / 4}};
  for (const Case& c : angles) EXPECT_NEAR(LN(c.a, c.b).GetAng(), c.ang, 1e-12);
  // A barb at the end, back towards the start, turned by the angle.
  const LN shaft(PT(1, 1.5), PT(3, 1.5));
  const double h = 0.75, c45 = std::cos(kPiT / 4);
  EXPECT_TRUE(SamePt(shaft.GetPtByAngDst(h, kPiT / 4), PT(3 - h * c45, 1.5 - h * c45)));
  EXPECT_TRUE(SamePt(shaft.GetPtByAngDst(h, -kPiT / 4), PT(3 - h * c45, 1.5 + h * c45)));
  EXPECT_TRUE(SamePt(shaft.GetPtByAngDst(h, 45.0, true), PT(3 - h * c45, 1.5 - h * c45)));
}

TEST(Ln, WithoutDirection) {
  const LN dot(PT(3, 4), PT(3, 4));
  EXPECT_TRUE(SamePt(dot.GetPtByDst(5), PT(3, 4)));
  EXPECT_TRUE(SamePt(dot.GetPtByOfs(5), PT(3, 4)));
  EXPECT_TRUE(SamePt(dot.GetPtByAngDst(5, 1), PT(3, 4)));
  EXPECT_EQ(dot.GetAng(), 0.0);
  EXPECT_FALSE(dot.IsLeft(PT(0, 10)));
  EXPECT_TRUE(SamePt((dot + 1.0).sp, PT(3, 4)));
  const LN bad(PT(kNaN, 0), PT(1, 1));
  EXPECT_EQ(bad.GetAng(), 0.0);
  EXPECT_FALSE(bad.IsLeft(PT(0, 1)));
  // No direction to go along: the start as given.
  EXPECT_TRUE(std::isnan(bad.GetPtByOfs(1).x));
  EXPECT_EQ(bad.GetPtByDst(1).y, 1.0);
}

TEST(Ln, FootPoints) {
  const LN l(PT(0, 0), PT(10, 0));
  struct Case {
    PT p;
    int result;
    PT foot;
  } cases[] = {{PT(4, 3), 1, PT(4, 0)},   {PT(0, 5), 1, PT(0, 0)},   {PT(10, -1), 1, PT(10, 0)},
               {PT(-2, 3), 2, PT(-2, 0)}, {PT(15, 3), 2, PT(15, 0)}, {PT(7, 0), 1, PT(7, 0)}};
  for (const Case& c : cases) {
    PT foot(99, 99);
    EXPECT_EQ(F_ConnectCalc::GetPT_PtLn(c.p, l, &foot), c.result) << c.p.x << "," << c.p.y;
    EXPECT_TRUE(SamePt(foot, c.foot));
    EXPECT_EQ(foot.z, PT_NOZ);
  }
  PT untouched(99, 99);
  EXPECT_EQ(F_ConnectCalc::GetPT_PtLn(PT(1, 1), LN(PT(2, 2), PT(2, 2)), &untouched), 0);
  EXPECT_EQ(F_ConnectCalc::GetPT_PtLn(PT(kNaN, 1), l, &untouched), 0);
  EXPECT_TRUE(SamePt(untouched, PT(99, 99)));
  EXPECT_EQ(F_ConnectCalc::GetPT_PtLn(PT(1, 1), l, nullptr), 0);
}

TEST(Ln, DistanceToTheSegment) {
  const LN l(PT(0, 0), PT(10, 0));
  struct Case {
    PT p;
    double d;
  } cases[] = {{PT(5, 3), 3}, {PT(-3, 4), 5}, {PT(13, -4), 5}, {PT(10, 0), 0}, {PT(7, 0), 0}};
  for (const Case& c : cases) EXPECT_NEAR(Dst(c.p, l), c.d, 1e-12);
  EXPECT_NEAR(Dst(PT(3, 4), LN(PT(0, 0), PT(0, 0))), 5, 1e-12);
  EXPECT_EQ(Dst(PT(kNaN, 0), l), DBL_MAX);
  EXPECT_EQ(Dst(PT(0, 0), LN(PT(0, kNaN), PT(1, 1))), DBL_MAX);
  EXPECT_DOUBLE_EQ(_f_length(PT(1, 1, 7), PT(4, 5, -7)), 5.0);
  EXPECT_DOUBLE_EQ(_f_pt_abs(PT(3, -4)), 5.0);
}

TEST(Ln, DistanceToTheLineAndPointsOnTheSegment) {
  const LN l(PT(0, 0), PT(10, 0));
  struct Case {
    PT p;
    double line;  // Dst to LINE(l)
    bool on;      // IsOn(p, l)
  } cases[] = {{PT(5, 3), 3, false},     {PT(-3, 4), 4, false},     {PT(13, -4), 4, false},
               {PT(10, 0), 0, true},     {PT(0, 0), 0, true},       {PT(10 + 1e-10, 0), 0, true},
               {PT(5, 1e-9), 1e-9, true}, {PT(5, 2e-9), 2e-9, false}, {PT(20, 0), 0, false}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Dst(c.p, LINE(l)), c.line, 1e-15) << c.p.x << "," << c.p.y;
    EXPECT_EQ(IsOn(c.p, l), c.on) << c.p.x << "," << c.p.y;
  }
  // Slanted, and a line without direction.
  EXPECT_NEAR(Dst(PT(0, 2), LINE(PT(0, 0), PT(2, 2))), std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(Dst(PT(3, 4), LINE(PT(0, 0), PT(0, 0))), 5, 1e-12);
  EXPECT_TRUE(IsOn(PT(1, 1), LN(PT(1, 1), PT(1, 1))));
  EXPECT_EQ(Dst(PT(kNaN, 0), LINE(l)), DBL_MAX);
  EXPECT_FALSE(IsOn(PT(kNaN, 0), l));
}

TEST(Ln, RectangleCornersByDistanceAndTurn) {
  // Corners of a w x h box from its top-left corner R, turned about R: each
  // next corner is square to the left of the previous side.
  const double w = 4, h = 2;
  for (double a : {0.0, 0.5, 2.0}) {
    const PT tl(0, 0);
    PT bl(0, -h);
    bl.Turn(tl, a);
    const PT br = LN(tl, bl).GetPtByDst(w);
    const PT tr = LN(bl, br).GetPtByDst(h);
    PT ebr(w, -h), etr(w, 0);
    ebr.Turn(tl, a);
    etr.Turn(tl, a);
    EXPECT_TRUE(SamePt(br, ebr)) << a;
    EXPECT_TRUE(SamePt(tr, etr)) << a;
  }
  // A frame from a start point, a direction and an area point on its right.
  const PT p1(0, 0), p3(4, 3);
  PT q;
  ASSERT_EQ(F_ConnectCalc::GetPT_PtLn(p3, LN(p1, PT(10, 0)), &q), 1);
  EXPECT_TRUE(SamePt(q, PT(4, 0)));
  const LN l0(q, p1);
  EXPECT_FALSE(l0.IsLeft(p3));
  EXPECT_TRUE(SamePt(l0.GetPtByDst(-_f_length(q, p3)), PT(0, 3)));
  // A foot behind the start still serves an unbounded construction.
  ASSERT_EQ(F_ConnectCalc::GetPT_PtLn(PT(-2, 3), LN(p1, PT(10, 0)), &q), 2);
  EXPECT_NEAR(_f_length(q, p1), 2.0, 1e-12);
}

TEST(Ln, TransformKeepsElevation) {
  LN l(PT(1, 0, 5), PT(2, 0, 6));
  l *= MTRX(0, 1, -1, 0, 0, 0);
  EXPECT_TRUE(SamePt(l.sp, PT(0, 1)));
  EXPECT_EQ(l.ep.z, 6.0);
}

}  // namespace

namespace {

TEST(Ln, LabelOffsetAndArrowWings) {
  // A label Ofset 2 above a contour, whichever way the contour runs: the
  // point square to the line through the foot, negated when it runs
  // leftward.
  const PT foot(30, 0);
  EXPECT_TRUE(SamePt(LN(PT(0, 0), foot).GetPtByDst(2), PT(30, 2)));
  EXPECT_TRUE(SamePt(LN(PT(100, 0), foot).GetPtByDst(-2), PT(30, 2)));
  EXPECT_NEAR(LN(PT(100, 0), PT(0, 0)).GetAng() + kPiT, 2 * kPiT, 1e-12);
  // An arrow head of size 3 at the tip (0, 0) of a shaft from (10, 0): its
  // wing on the positive side.
  const PT tip(0, 0), tail(10, 0);
  const PT base = LN(tip, tail).GetPtByOfs(3);
  EXPECT_TRUE(SamePt(LN(tip, base).GetPtByDst(0.57735 * 3), PT(3, 1.73205), 1e-9));
}

}  // namespace
