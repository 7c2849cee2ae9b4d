// Ellipses and elliptic arcs.
#include <algorithm>
#include <utility>
#include <vector>

#include "Wendor/curve.h"
#include "internal.h"

using namespace wendor;

namespace {

constexpr int kOvalSteps = 72;

// The point of parameter t: centre + R(rot) (a cos t, b sin t).
PT OvalAt(const Oval& o, double t) {
  const double x = o.a * std::cos(t), y = o.b * std::sin(t);
  const double c = std::cos(o.rot), s = std::sin(o.rot);
  return Pt(o.c.x + c * x - s * y, o.c.y + s * x + c * y);
}

// The parameter of the point of the ellipse in the direction of p.
double ParamOf(const Oval& o, const PT& p) {
  const double c = std::cos(o.rot), s = std::sin(o.rot);
  const double dx = p.x - o.c.x, dy = p.y - o.c.y;
  const double lx = c * dx + s * dy, ly = -s * dx + c * dy;
  return _f_atan(ly / o.b, lx / o.a);
}

int Fill(POLY* out, const std::vector<PT>& pts) { return AssignPoints(out, pts) > 0 ? 1 : 0; }

}  // namespace

bool Oval::IsOK() const {
  return Finite(c) && std::isfinite(a) && std::isfinite(b) && std::isfinite(rot) && a > 0.0 && b > 0.0;
}

int Oval::GetDivCount() const { return IsOK() ? kOvalSteps : 0; }

int Oval::MakeOval(POLY* out) const {
  if (out == nullptr || !IsOK()) return 0;
  try {
    std::vector<PT> pts;
    for (int k = 0; k < kOvalSteps; ++k) pts.push_back(OvalAt(*this, kTwoPi * k / kOvalSteps));
    pts.push_back(pts.front());
    return Fill(out, pts);
  } catch (...) {
    return 0;
  }
}

Oval& Oval::operator*=(const MTRX& m) {
  // The image of the unit circle under L = M * R(rot) * diag(a, b) is the
  // ellipse of L's singular values, turned by the angle of its first left
  // singular vector.
  const double cr = std::cos(rot), sr = std::sin(rot);
  const double p = (m.m[0] * cr + m.m[2] * sr) * a, r = (m.m[1] * cr + m.m[3] * sr) * a;
  const double q = (-m.m[0] * sr + m.m[2] * cr) * b, s = (-m.m[1] * sr + m.m[3] * cr) * b;
  const double e = (p + s) / 2.0, f = (p - s) / 2.0, g = (r + q) / 2.0, h = (r - q) / 2.0;
  const double big = std::hypot(e, h), small = std::hypot(f, g);
  const double a1 = std::atan2(g, f), a2 = std::atan2(h, e);
  c *= m;
  a = big + small;
  b = std::fabs(big - small);
  rot = _f_c_angle((a2 + a1) / 2.0);
  return *this;
}

PT OvalArc::spt(int byDir) const { return (byDir && !dir) ? s2 : s1; }

PT OvalArc::ept(int byDir) const { return (byDir && !dir) ? s1 : s2; }

namespace {

double ArcSweep(const OvalArc& oa, double* t1) {
  *t1 = ParamOf(oa.o, oa.s1);
  return SweepOf(*t1, ParamOf(oa.o, oa.s2));
}

}  // namespace

int OvalArc::GetDivCount() const {
  if (!o.IsOK()) return 0;
  double t1;
  const double sweep = ArcSweep(*this, &t1);
  const int n = static_cast<int>(std::ceil(kOvalSteps * sweep / kTwoPi - 1e-9));
  return n < 1 ? 1 : n;
}

int OvalArc::MakeOvalArc(POLY* out, int mode) const {
  if (out == nullptr || !o.IsOK()) return 0;
  try {
    double t1;
    const double sweep = ArcSweep(*this, &t1);
    const int n = GetDivCount();
    std::vector<PT> pts;
    for (int k = 0; k <= n; ++k) pts.push_back(OvalAt(o, t1 + sweep * k / n));
    if (mode && !dir) std::reverse(pts.begin(), pts.end());
    return Fill(out, pts);
  } catch (...) {
    return 0;
  }
}

OvalArc& OvalArc::operator*=(const MTRX& m) {
  o *= m;
  s1 *= m;
  s2 *= m;
  if (m.Det() < 0.0) {
    std::swap(s1, s2);
    dir = dir ? 0 : 1;
  }
  return *this;
}
