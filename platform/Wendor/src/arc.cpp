/*
 * Builds round figures from points or from one another, maps them by a matrix and measures
 * distances to them. Circum finds the circle through three points for CRCL, ARC3::Fit and
 * IsMake_CrclArc3Pt, while ARC is the form through which ARCP and ARC3 convert into each other. In
 * an ARC th1 to th2 runs counter-clockwise whatever dir says, so a mirroring matrix must swap the
 * ends. A figure that cannot be built has radius 0; the conversions test IsOK first.
 */
#include "Wendor/arc.h"

#include <utility>

#include "internal.h"

using namespace wendor;

namespace {

// The circle through three points; false when two coincide or all lie on one
// line (by the zero tolerance), or a point is not finite.
bool Circum(const PT& p0, const PT& p1, const PT& p2, PT* c, double* r) {
  if (!Finite(p0) || !Finite(p1) || !Finite(p2)) return false;
  // Works relative to p0. For (0,0), (2,0), (0,2): cr = 4 and d = 8, so ux = uy = 1 and the radius
  // is the square root of 2.
  const double ax = p1.x - p0.x, ay = p1.y - p0.y;
  const double bx = p2.x - p0.x, by = p2.y - p0.y;
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la <= kEps || lb <= kEps || Len(p1, p2) <= kEps) return false;
  const double cr = Cross(ax, ay, bx, by);
  // Distance of p2 from the line p0 p1.
  if (std::fabs(cr) / la <= kEps) return false;
  const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by;
  const double d = 2.0 * cr;
  const double ux = (by * a2 - ay * b2) / d;
  const double uy = (ax * b2 - bx * a2) / d;
  const double rad = std::hypot(ux, uy);
  // Huge coordinates can overflow the squares above; the infinity or NaN ends here, before *c and
  // *r are written.
  if (!std::isfinite(rad) || rad <= kEps) return false;
  *c = Pt(p0.x + ux, p0.y + uy);
  *r = rad;
  return true;
}

// Sends a length of 1 through MTRX::D. Uneven scaling by 2 and 8 gives 4, so a circle stays a
// circle.
double ScaleOf(const MTRX& m) {
  double s = 1.0;
  m.D(&s);
  return s;
}

}  // namespace

CRCL::CRCL(const PT& p0, const PT& p1, const PT& p2) {
  if (!Circum(p0, p1, p2, &c, &r)) Invalidate();
}

CRCL::CRCL(const ARC3& a) {
  if (a.IsOK()) {
    c = a.cp();
    r = a.r();
  }
}

CRCL::CRCL(const ARC& a) {
  if (a.IsOK()) {
    c = a.cp();
    r = a.r();
  }
}

void CRCL::Invalidate() {
  c = PT();
  r = 0.0;
}

bool CRCL::IsOK() const { return Finite(c) && std::isfinite(r) && r > 0.0; }

CRCL& CRCL::operator*=(const MTRX& m) {
  c *= m;
  m.D(&r);
  return *this;
}

// ARC

ARC::ARC(const PT& centre, double radius, double a1, double a2, int d)
    : c_(centre), r_(std::isfinite(radius) ? radius : 0.0), th1_(_f_c_angle(a1)), th2_(_f_c_angle(a2)),
      dir_(d ? 1 : 0) {}

ARC::ARC(const ARC3& a) {
  if (!a.IsOK()) return;
  c_ = a.cp();
  r_ = a.r();
  th1_ = a.th1();
  th2_ = a.th2();
  dir_ = a.dir();
}

// sp gives th1 and ep gives th2 whichever way dir points; only their angles count, not their
// distance from the centre.
ARC::ARC(const ARCP& a) {
  if (!a.IsOK()) return;
  c_ = a.cp();
  r_ = a.r();
  th1_ = AngleOf(c_, a.sp());
  th2_ = AngleOf(c_, a.ep());
  dir_ = a.dir() ? 1 : 0;
}

void ARC::Th1(double angle, int degrees) { th1_ = _f_c_angle(degrees ? angle * kPi / 180.0 : angle); }

void ARC::Th2(double angle, int degrees) { th2_ = _f_c_angle(degrees ? angle * kPi / 180.0 : angle); }

double ARC::Sweep() const { return SweepOf(th1_, th2_); }

// The offset is not held to the arc: a negative len runs clockwise from th1, and a long one passes
// th2.
PT ARC::GetPtByOfs(double len) const {
  if (!IsOK() || !std::isfinite(len)) return Pt(c_.x, c_.y);
  return OnCircle(c_, r_, th1_ + len / r_);
}

PT ARC::GetCenterPt() const {
  if (!IsOK()) return Pt(c_.x, c_.y);
  // Half the sweep is added to th1 because averaging the angles fails across zero: from 3*pi/2 to
  // pi/2 the middle is angle 0, not pi.
  return OnCircle(c_, r_, th1_ + Sweep() / 2.0);
}

bool ARC::IsOK() const { return Finite(c_) && std::isfinite(r_) && r_ > 0.0; }

// Gives the rest of the circle. Since dir flips along with the ends, travel still starts and
// finishes at the same two points.
ARC ARC::operator~() const { return ARC(c_, r_, th2_, th1_, dir_ ? 0 : 1); }

ARC& ARC::operator*=(const MTRX& m) {
  double a1 = MapAngle(m, th1_), a2 = MapAngle(m, th2_);
  c_ *= m;
  r_ *= ScaleOf(m);
  // Mirroring y turns the arc 0..pi/2 into angles 0 and 3*pi/2. Swapped, they sweep pi/2 again;
  // unswapped they would sweep 3*pi/2.
  if (m.Det() < 0.0) {
    // A mirror turns the counter-clockwise sweep over.
    std::swap(a1, a2);
    dir_ = dir_ ? 0 : 1;
  }
  th1_ = a1;
  th2_ = a2;
  return *this;
}

// ARCP

ARCP::ARCP(const PT& centre, double radius, const PT& s, const PT& e, bool d)
    : c_(centre), r_(std::isfinite(radius) ? radius : 0.0), sp_(s), ep_(e), dir_(d) {}

ARCP::ARCP(const CRCL& circle, const PT& s, const PT& e, bool d) : ARCP(circle.c, circle.r, s, e, d) {}

ARCP::ARCP(const ARC& a) : c_(a.cp()), r_(a.r()), dir_(a.dir() != 0) {
  if (!a.IsOK()) {
    r_ = 0.0;
    return;
  }
  sp_ = OnCircle(c_, r_, a.th1());
  ep_ = OnCircle(c_, r_, a.th2());
}

ARCP::ARCP(const ARC3& a) : ARCP(ARC(a)) {}

void ARCP::Sp(const PT& p, int onCircle) {
  // Moves p radially onto the circle. A point at the centre has no direction and lands at angle 0.
  sp_ = (onCircle && IsOK() && Finite(p)) ? OnCircle(c_, r_, AngleOf(c_, p)) : p;
}

void ARCP::Ep(const PT& p, int onCircle) {
  ep_ = (onCircle && IsOK() && Finite(p)) ? OnCircle(c_, r_, AngleOf(c_, p)) : p;
}

bool ARCP::IsOK() const { return Finite(c_) && std::isfinite(r_) && r_ > 0.0; }

ARCP& ARCP::operator*=(const MTRX& m) {
  c_ *= m;
  sp_ *= m;
  ep_ *= m;
  r_ *= ScaleOf(m);
  if (m.Det() < 0.0) {
    std::swap(sp_, ep_);
    dir_ = !dir_;
  }
  return *this;
}

// ARC3

ARC3::ARC3(const PT& p0, const PT& p1, const PT& p2) : p_{p0, p1, p2} { Fit(); }

ARC3::ARC3(const ARC& a) {
  if (!a.IsOK()) {
    p_[0] = p_[1] = p_[2] = Pt(a.cp().x, a.cp().y);
    return;
  }
  const double sweep = a.Sweep();
  const PT s = OnCircle(a.cp(), a.r(), a.th1());
  const PT e = OnCircle(a.cp(), a.r(), a.th2());
  // The points follow the direction of travel, so a clockwise arc starts at th2, while th1_ and
  // th2_ stay counter-clockwise.
  p_[0] = a.dir() ? s : e;
  p_[1] = OnCircle(a.cp(), a.r(), a.th1() + sweep / 2.0);
  p_[2] = a.dir() ? e : s;
  c_ = a.cp();
  th1_ = a.th1();
  th2_ = a.th2();
  dir_ = a.dir();
  // Three points cannot hold a whole circle.
  r_ = Len(s, e) > kEps ? a.r() : 0.0;
}

ARC3::ARC3(const ARCP& a) : ARC3(ARC(a)) {}

void ARC3::Fit() {
  PT c;
  double r = 0.0;
  if (!Circum(p_[0], p_[1], p_[2], &c, &r)) {
    c_ = PT();
    r_ = 0.0;
    th1_ = th2_ = 0.0;
    dir_ = 1;
    return;
  }
  c_ = c;
  r_ = r;
  const bool ccw = Cross(p_[1].x - p_[0].x, p_[1].y - p_[0].y, p_[2].x - p_[0].x, p_[2].y - p_[0].y) > 0.0;
  dir_ = ccw ? 1 : 0;
  // th1_ is the counter-clockwise start: (1,0), (0,1), (-1,0) give 0 and pi with dir_ 1, and the
  // reversed points give the same angles with dir_ 0.
  th1_ = AngleOf(c_, ccw ? p_[0] : p_[2]);
  th2_ = AngleOf(c_, ccw ? p_[2] : p_[0]);
}

int ARC3::ClockWise(bool yDown) const {
  if (!IsOK()) return 0;
  const int cw = dir_ ? -1 : 1;
  return yDown ? -cw : cw;
}

bool ARC3::IsOK() const { return r_ > 0.0; }

ARC3& ARC3::operator*=(const MTRX& m) {
  // Points that formed no arc are moved but not fitted, so enlarging them cannot turn them into
  // one. Fit finds the new direction itself, so a mirror needs no swap here.
  const bool ok = IsOK();
  for (PT& p : p_) p *= m;
  if (ok) Fit();
  return *this;
}

// Returns 1 when p faces the arc, 2 when an end is nearest, 0 for bad input. For radius 2 over
// 0..pi/2, (5,0) gives 9 and 1; (0,-5) gives 29 and 2, measured to (2,0).
int SqrDst(const PT& p, const ARC& a, double* d) {
  double dummy;
  double* out = d ? d : &dummy;
  if (!a.IsOK() || !Finite(p)) {
    *out = DBL_MAX;
    return 0;
  }
  const double rc = Len(a.cp(), p);
  const double rel = _f_c_angle(AngleOf(a.cp(), p) - a.th1());
  const double tol = kEps / a.r();
  // At the centre the angle means nothing and every arc point is r away. The last test catches
  // points a hair before th1, whose relative angle wraps to nearly 2*pi.
  if (rc <= kEps || rel <= a.Sweep() + tol || rel >= kTwoPi - tol) {
    *out = (rc - a.r()) * (rc - a.r());
    return 1;
  }
  const PT s = OnCircle(a.cp(), a.r(), a.th1());
  const PT e = OnCircle(a.cp(), a.r(), a.th2());
  const double ds = Len(p, s), de = Len(p, e);
  *out = ds < de ? ds * ds : de * de;
  return 2;
}

bool IsMake_CrclArc3Pt(const PT& p0, const PT& p1, const PT& p2, double limit) {
  PT c;
  double r = 0.0;
  // Nearly straight points give a very large radius, which limit lets the caller refuse.
  return Circum(p0, p1, p2, &c, &r) && r <= limit;
}
