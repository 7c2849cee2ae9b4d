/*
 * Does the plane arithmetic under the other figures: angles and sweeps, the affine matrix, and
 * offsets, distances and foot points of straight lines. A matrix maps x to m0*x + m2*y + m4 and y
 * to m1*x + m3*y + m5, and each operation added to it acts after those already there. Most line
 * functions get their direction from Unit, and when it finds none they return a fixed fallback,
 * such as an end point or 0.
 */
#include "Wendor/core.h"

#include "internal.h"

namespace wendor {

double AngleOf(const PT& c, const PT& p) { return _f_atan(p.y - c.y, p.x - c.x); }

// Counter-clockwise turn from a1 to a2. Equal angles mean a whole circle, not an empty arc; 3*pi/2
// to pi/2 gives pi.
double SweepOf(double a1, double a2) {
  const double s = _f_c_angle(a2 - a1);
  return s == 0.0 ? kTwoPi : s;
}

// The angle travels as a direction vector, so turning, mirroring and uneven scaling are all
// followed, and the result is back in one turn.
double MapAngle(const MTRX& m, double a) {
  double x = std::cos(a), y = std::sin(a);
  MapDir(m, &x, &y);
  return _f_atan(y, x);
}

}  // namespace wendor

using namespace wendor;

PT& PT::Turn(const PT& centre, double angle, bool degrees) {
  const double a = degrees ? angle * kPi / 180.0 : angle;
  if (!std::isfinite(a)) return *this;
  const double c = std::cos(a), s = std::sin(a);
  // Both offsets are taken before x is overwritten, since y needs the old x.
  const double dx = x - centre.x, dy = y - centre.y;
  x = centre.x + c * dx - s * dy;
  y = centre.y + s * dx + c * dy;
  return *this;
}

PT& PT::operator*=(const MTRX& m) {
  m.XY(&x, &y);
  return *this;
}

double _f_length(const PT& a, const PT& b) { return _f_length(&a.x, &a.y, &b.x, &b.y); }

double _f_pt_abs(const PT& v) { return std::hypot(v.x, v.y); }

MTRX::MTRX(double m0, double m1, double m2, double m3, double m4, double m5) : m{m0, m1, m2, m3, m4, m5} {}

void MTRX::XY(double* x, double* y) const {
  if (x == nullptr || y == nullptr) return;
  const double nx = m[0] * *x + m[2] * *y + m[4];
  const double ny = m[1] * *x + m[3] * *y + m[5];
  *x = nx;
  *y = ny;
}

// Multiplies in place by the square root of the area factor: scaling by 3 has determinant 9 and
// triples the length. A mirror's negative determinant does not make it negative.
void MTRX::D(double* length) const {
  if (length != nullptr) *length *= std::sqrt(std::fabs(Det()));
}

// The elements are tested too, as an infinite translation leaves the determinant finite. The zero
// test is absolute: an even scale of 0.00001 has determinant 1e-10 and counts as having no
// inverse.
bool MTRX::HasInverse() const {
  const double det = Det();
  bool finite = std::isfinite(det);
  for (int i = 0; i < 6; ++i) finite = finite && std::isfinite(m[i]);  // by index: the array is packed
  return finite && !_f_iszero(det);
}

MTRX MTRX::operator~() const {
  // Starting from a copy keeps whatever else the matrix carries; only the six elements change.
  // Without an inverse they become the identity.
  MTRX inv = *this;
  const double det = Det();
  if (!HasInverse()) {
    const MTRX id;
    for (int i = 0; i < 6; ++i) inv.m[i] = id.m[i];
    return inv;
  }
  inv.m[0] = m[3] / det;
  inv.m[1] = -m[1] / det;
  inv.m[2] = -m[2] / det;
  inv.m[3] = m[0] / det;
  // Uses the inverted linear part, so it must follow the four lines above. Scaling by 2 and moving
  // by 6 gives m0 = 0.5 and m4 = -3, which takes 8 back to 1.
  inv.m[4] = -(inv.m[0] * m[4] + inv.m[2] * m[5]);
  inv.m[5] = -(inv.m[1] * m[4] + inv.m[3] * m[5]);
  return inv;
}

MTRX& MTRX::operator*=(const MTRX& next) {
  // next(this(p)): the linear parts multiply, the translation is mapped.
  const double a0 = next.m[0] * m[0] + next.m[2] * m[1];
  const double a1 = next.m[1] * m[0] + next.m[3] * m[1];
  const double a2 = next.m[0] * m[2] + next.m[2] * m[3];
  const double a3 = next.m[1] * m[2] + next.m[3] * m[3];
  const double a4 = next.m[0] * m[4] + next.m[2] * m[5] + next.m[4];
  const double a5 = next.m[1] * m[4] + next.m[3] * m[5] + next.m[5];
  // Stored only after all six are computed, since each product reads old elements; this also lets
  // a matrix be multiplied by itself.
  m[0] = a0;
  m[1] = a1;
  m[2] = a2;
  m[3] = a3;
  m[4] = a4;
  m[5] = a5;
  return *this;
}

// The turn is about the origin and comes last: after Move(1, 0), a quarter turn sends the origin
// to (0,1).
void MTRX::Turn(double angle) {
  if (!std::isfinite(angle)) return;
  const double c = std::cos(angle), s = std::sin(angle);
  *this *= MTRX(c, s, -s, c, 0.0, 0.0);
}

void MTRX::Move(double dx, double dy) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) return;
  m[4] += dx;
  m[5] += dy;
}

namespace {

// Unit direction of the line; false when it has none.
bool Unit(const LN& l, double* ux, double* uy, double* len) {
  // The outputs are written only on success, so callers must test the result before using them.
  const double dx = l.ep.x - l.sp.x, dy = l.ep.y - l.sp.y;
  const double n = std::hypot(dx, dy);
  if (!std::isfinite(n) || n <= kEps) return false;
  *ux = dx / n;
  *uy = dy / n;
  if (len) *len = n;
  return true;
}

}  // namespace

PT LN::GetPtByDst(double d) const {
  double ux, uy;
  if (!Unit(*this, &ux, &uy, nullptr) || !std::isfinite(d)) return Pt(ep.x, ep.y);
  // (-uy, ux) is the unit normal to the left: from (0,0) to (10,0), d = 2 gives (10,2), and a
  // negative d goes right.
  return Pt(ep.x - uy * d, ep.y + ux * d);
}

PT LN::GetPtByOfs(double d) const {
  double ux, uy;
  if (!Unit(*this, &ux, &uy, nullptr) || !std::isfinite(d)) return Pt(sp.x, sp.y);
  // Not held to the segment: a negative d lies behind sp, and one above the length lies past ep.
  return Pt(sp.x + ux * d, sp.y + uy * d);
}

PT LN::GetPtByAngDst(double d, double angle, bool degrees) const {
  double ux, uy;
  const double a = degrees ? angle * kPi / 180.0 : angle;
  if (!Unit(*this, &ux, &uy, nullptr) || !std::isfinite(d) || !std::isfinite(a)) return Pt(ep.x, ep.y);
  // Back towards sp, turned by a.
  const double bx = -ux, by = -uy;
  const double c = std::cos(a), s = std::sin(a);
  // Angle 0 leads from ep back to sp. On (0,0) to (10,0), d = 2 at 90 degrees gives (10,-2).
  return Pt(ep.x + d * (c * bx - s * by), ep.y + d * (s * bx + c * by));
}

PT LN::GetCenterPt() const { return Pt((sp.x + ep.x) / 2.0, (sp.y + ep.y) / 2.0); }

double LN::GetAng() const {
  double ux, uy;
  if (!Unit(*this, &ux, &uy, nullptr)) return 0.0;
  return _f_atan(ep.y - sp.y, ep.x - sp.x);
}

bool LN::IsLeft(const PT& p) const {
  double ux, uy;
  if (!Unit(*this, &ux, &uy, nullptr) || !Finite(p)) return false;
  // The cross product is the signed distance from the line; a point exactly on it is not left.
  return Cross(ux, uy, p.x - sp.x, p.y - sp.y) > 0.0;
}

LN LN::operator+(const double& d) const {
  double ux, uy;
  if (!Unit(*this, &ux, &uy, nullptr) || !std::isfinite(d)) return *this;
  const double ox = -uy * d, oy = ux * d;
  return LN(PT(sp.x + ox, sp.y + oy, sp.z), PT(ep.x + ox, ep.y + oy, ep.z));
}

LN& LN::operator*=(const MTRX& m) {
  sp *= m;
  ep *= m;
  return *this;
}

double Dst(const PT& p, const LN& l) {
  if (!Finite(p) || !Finite(l.sp) || !Finite(l.ep)) return DBL_MAX;
  const double dx = l.ep.x - l.sp.x, dy = l.ep.y - l.sp.y;
  const double len2 = dx * dx + dy * dy;
  if (len2 <= kEps * kEps) return Len(p, l.sp);
  double t = Dot(p.x - l.sp.x, p.y - l.sp.y, dx, dy) / len2;
  // Clamping makes the nearest end count beyond the segment: from (13,4) to (0,0)-(10,0), t = 1.3
  // becomes 1 and the distance is 5.
  if (t < 0.0) t = 0.0;
  if (t > 1.0) t = 1.0;
  return std::hypot(p.x - (l.sp.x + t * dx), p.y - (l.sp.y + t * dy));
}

double Dst(const PT& p, const LINE& l) {
  if (!Finite(p) || !Finite(l.p1) || !Finite(l.p2)) return DBL_MAX;
  const double dx = l.p2.x - l.p1.x, dy = l.p2.y - l.p1.y;
  const double len = std::hypot(dx, dy);
  if (len <= kEps) return Len(p, l.p1);
  // No clamping, because the line has no ends: the same point and line give 4.
  return std::fabs((p.x - l.p1.x) * dy - (p.y - l.p1.y) * dx) / len;
}

bool IsOn(const PT& p, const LN& l) { return Dst(p, l) <= WENDOR_ZERO; }

int F_ConnectCalc::GetPT_PtLn(const PT& p, const LN& l, PT* foot) {
  double ux, uy, len;
  if (foot == nullptr || !Finite(p) || !Unit(l, &ux, &uy, &len)) return 0;
  const double s = Dot(p.x - l.sp.x, p.y - l.sp.y, ux, uy);  // along the line from sp
  *foot = Pt(l.sp.x + ux * s, l.sp.y + uy * s);
  // The foot is written in both cases; 1 means it lies on the segment, ends included, and 2 beyond
  // it.
  return (s >= -kEps && s <= len + kEps) ? 1 : 2;
}
