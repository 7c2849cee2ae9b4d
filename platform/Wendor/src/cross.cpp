/*
 * Finds where straight and round figures cross, collects the crossings of a polyline and sorts
 * points along a figure. The overloads reduce their arguments to Straight or Round, and a shared
 * solver works on the unbounded line or whole circle before Holds drops points outside the segment
 * or arc. A result of 0 covers both no crossing and an unusable figure, and -2 means the figures
 * coincide, with no point written. The other codes depend on the pairing: 2 means two points where
 * a round figure takes part, but a single point between two straight ones.
 */
#include "Wendor/cross.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "internal.h"

using namespace wendor;

namespace {

// Directions whose sine of angle is at most this are parallel.
constexpr double kParallel = 1e-12;

void Put(PT* out, const PT& p) {
  if (out != nullptr) *out = p;
}

// A single crossing is passed as both a and b, so p2 never keeps an old value when a code above 0
// is returned.
short Two(PT* p1, PT* p2, const PT& a, const PT& b, short code) {
  Put(p1, a);
  Put(p2, b);
  return code;
}

// A straight figure: start, unit direction, length (infinite for a line).
struct Straight {
  PT o;
  double ux = 0.0, uy = 0.0, len = 0.0;
  bool bounded = true;

  // The direction has unit length, so parameters along the figure are true distances and can be
  // compared with kEps directly.
  bool Make(const PT& a, const PT& b, bool isSegment) {
    if (!Finite(a) || !Finite(b)) return false;
    const double dx = b.x - a.x, dy = b.y - a.y, n = std::hypot(dx, dy);
    if (n <= kEps) return false;
    o = a;
    ux = dx / n;
    uy = dy / n;
    len = n;
    bounded = isSegment;
    return true;
  }
  PT At(double s) const { return Pt(o.x + ux * s, o.y + uy * s); }
  // s (a distance from o along the figure) lies on the defining segment.
  bool Within(double s) const { return s >= -kEps && s <= len + kEps; }
  // A line accepts any s. Within remains usable on it, and the LINE pairing needs that to tell 1
  // from 2.
  bool Holds(double s) const { return !bounded || Within(s); }
};

// A round figure: a circle, or the arc of an ARC.
struct Round {
  PT c;
  double r = 0.0, th1 = 0.0, sweep = kTwoPi;
  bool whole = true;

  bool Make(const CRCL& k) {
    if (!k.IsOK()) return false;
    c = k.c;
    r = k.r;
    whole = true;
    return true;
  }
  bool Make(const ARC& a) {
    if (!a.IsOK()) return false;
    c = a.cp();
    r = a.r();
    th1 = a.th1();
    sweep = a.Sweep();
    whole = false;
    return true;
  }
  bool Holds(const PT& p) const {
    if (whole || sweep >= kTwoPi) return true;
    const double rel = _f_c_angle(AngleOf(c, p) - th1);
    // The length tolerance becomes an angle by dividing by r. The second test below accepts points
    // just before th1, whose relative angle wraps to nearly 2*pi.
    const double tol = kEps / r;
    return rel <= sweep + tol || rel >= kTwoPi - tol;
  }
};

// Measures from the foot of the centre. For centre (5,3), radius 5 and the segment (0,0)-(10,0):
// s0 = 5, h = 3, w = 4, giving x = 1 and x = 9 and code 2. A segment ending at x = 6 keeps only
// the first, code 1.
short StraightRound(const Straight& l, const Round& k, PT* p1, PT* p2) {
  const double cx = k.c.x - l.o.x, cy = k.c.y - l.o.y;
  const double s0 = Dot(cx, cy, l.ux, l.uy);     // foot of the centre
  const double h = Cross(l.ux, l.uy, cx, cy);    // distance of the centre from the line
  const double gap = std::fabs(h) - k.r;
  if (gap > kEps) return 0;
  // Within the tolerance of touching, the two crossings are treated as one at the foot, code 3,
  // rather than as two points almost together.
  if (gap >= -kEps) {
    const PT t = l.At(s0);
    if (l.Holds(s0) && k.Holds(t)) return Two(p1, p2, t, t, 3);
    return 0;
  }
  const double w = std::sqrt(std::max(0.0, k.r * k.r - h * h));
  const double sa = s0 - w, sb = s0 + w;
  // a comes before b in the direction of the line, so two crossings are returned in that order.
  const PT a = l.At(sa), b = l.At(sb);
  const bool ina = l.Holds(sa) && k.Holds(a);
  const bool inb = l.Holds(sb) && k.Holds(b);
  if (ina && inb) return Two(p1, p2, a, b, 2);
  if (ina) return Two(p1, p2, a, a, 1);
  if (inb) return Two(p1, p2, b, b, 1);
  return 0;
}

short RoundRound(const Round& k1, const Round& k2, PT* p1, PT* p2) {
  const double dx = k2.c.x - k1.c.x, dy = k2.c.y - k1.c.y, d = std::hypot(dx, dy);
  // Must come first, as the code below divides by d. Here -2 speaks of the circles, not of whether
  // two arcs on them overlap.
  if (d <= kEps) return std::fabs(k1.r - k2.r) <= kEps ? -2 : 0;
  const double ux = dx / d, uy = dy / d;
  // Signed distance from the first centre to the chord through both crossings. Radii 5 and 5 with
  // d = 6 give a = 3 and h = 4.
  const double a = (d * d + k1.r * k1.r - k2.r * k2.r) / (2.0 * d);
  // The circles touch from outside when d is the sum of the radii, from inside when it is their
  // difference.
  const bool touch = std::fabs(d - (k1.r + k2.r)) <= kEps || std::fabs(d - std::fabs(k1.r - k2.r)) <= kEps;
  if (touch) {
    // A smaller first circle touches on the side away from the second centre: radii 1 and 3 with d
    // = 2 give a = -1, so the point lies behind the first centre.
    const double s = a >= 0.0 ? k1.r : -k1.r;
    const PT t = Pt(k1.c.x + ux * s, k1.c.y + uy * s);
    if (k1.Holds(t) && k2.Holds(t)) return Two(p1, p2, t, t, 3);
    return 0;
  }
  // Too far apart, or one inside the other. Tested after touching, so near misses within the
  // tolerance still count as contact.
  if (d > k1.r + k2.r || d < std::fabs(k1.r - k2.r)) return 0;
  const double h = std::sqrt(std::max(0.0, k1.r * k1.r - a * a));
  const double mx = k1.c.x + ux * a, my = k1.c.y + uy * a;
  // The crossing to the left of the direction from the first centre to the second is returned
  // first.
  const PT left = Pt(mx - uy * h, my + ux * h);
  const PT right = Pt(mx + uy * h, my - ux * h);
  const bool inl = k1.Holds(left) && k2.Holds(left);
  const bool inr = k1.Holds(right) && k2.Holds(right);
  if (inl && inr) return Two(p1, p2, left, right, 2);
  if (inl) return Two(p1, p2, left, left, 1);
  if (inr) return Two(p1, p2, right, right, 1);
  return 0;
}

// Sorts points by a key; NaN keys go last. Leaves them as they are when
// memory fails.
template <class Key>
void SortBy(PT* pts, int n, Key key) {
  if (pts == nullptr || n <= 1) return;
  try {
    std::vector<std::pair<double, PT>> v;
    v.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      double k = key(pts[i]);
      // A NaN key would break the ordering that the sort relies on.
      if (std::isnan(k)) k = DBL_MAX;
      v.emplace_back(k, pts[i]);
    }
    // Points with equal keys keep their order. The caller's array is written only after sorting,
    // so a failed allocation leaves it untouched.
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < n; ++i) pts[i] = v[static_cast<std::size_t>(i)].second;
  } catch (...) {
  }
}

}  // namespace

// Returns 1 for a proper crossing, 2 when segments on one line meet only at an end, -2 when they
// share a stretch, otherwise 0.
short GetCrs(const LN& a, const LN& b, PT* p) {
  Straight la, lb;
  if (!la.Make(a.sp, a.ep, true) || !lb.Make(b.sp, b.ep, true)) return 0;
  const double qx = lb.o.x - la.o.x, qy = lb.o.y - la.o.y;
  const double den = Cross(la.ux, la.uy, lb.ux, lb.uy);
  if (std::fabs(den) <= kParallel) {
    if (std::fabs(Cross(la.ux, la.uy, qx, qy)) > kEps) return 0;
    // One line: b's ends as distances along a.
    double s0 = Dot(qx, qy, la.ux, la.uy);
    double s1 = Dot(b.ep.x - la.o.x, b.ep.y - la.o.y, la.ux, la.uy);
    if (s0 > s1) std::swap(s0, s1);
    // With a 10 long: b over 4..15 overlaps by 6, giving -2; b over 12..15 gives -2 as a length, a
    // gap, so 0; b over 10..15 gives 0, a shared end.
    const double overlap = std::min(la.len, s1) - std::max(0.0, s0);
    if (overlap > kEps) return -2;
    if (overlap < -kEps) return 0;
    // b ends where a starts when its upper end s1 is at 0; otherwise the shared point is a's end.
    Put(p, std::fabs(s1) <= kEps ? Pt(a.sp.x, a.sp.y) : Pt(a.ep.x, a.ep.y));
    return 2;
  }
  // Solves a.o + t*ua = b.o + s*ub by cross products. For (0,0)-(10,0) and (4,-3)-(4,5): den = 1,
  // t = 4, s = 3, so the crossing is (4,0).
  const double t = Cross(qx, qy, lb.ux, lb.uy) / den;  // along a
  const double s = Cross(qx, qy, la.ux, la.uy) / den;  // along b
  if (!la.Within(t) || !lb.Within(s)) return 0;
  Put(p, la.At(t));
  return 1;
}

short GetCrs(const LINE& a, const LINE& b, PT* p) {
  Straight la, lb;
  if (!la.Make(a.p1, a.p2, false) || !lb.Make(b.p1, b.p2, false)) return 0;
  const double qx = lb.o.x - la.o.x, qy = lb.o.y - la.o.y;
  const double den = Cross(la.ux, la.uy, lb.ux, lb.uy);
  // Parallel lines either stay apart or are the same line; they have no end to meet at.
  if (std::fabs(den) <= kParallel) return std::fabs(Cross(la.ux, la.uy, qx, qy)) > kEps ? 0 : -2;
  const double t = Cross(qx, qy, lb.ux, lb.uy) / den;
  const double s = Cross(qx, qy, la.ux, la.uy) / den;
  Put(p, la.At(t));
  // The point is written either way; 2 says it lies outside at least one of the defining segments.
  return (la.Within(t) && lb.Within(s)) ? 1 : 2;
}

namespace {

// A straight figure through a and b with a circle or an arc.
template <class R>
short WithRound(const PT& a, const PT& b, bool segment, const R& round, PT* p1, PT* p2) {
  Straight s;
  Round k;
  // Make is chosen by the argument's type, so one template serves circles and arcs.
  if (!s.Make(a, b, segment) || !k.Make(round)) return 0;
  return StraightRound(s, k, p1, p2);
}

template <class R1, class R2>
short Rounds(const R1& a, const R2& b, PT* p1, PT* p2) {
  Round ka, kb;
  if (!ka.Make(a) || !kb.Make(b)) return 0;
  return RoundRound(ka, kb, p1, p2);
}

}  // namespace

short GetCrs(const LN& l, const ARC& a, PT* p1, PT* p2) { return WithRound(l.sp, l.ep, true, a, p1, p2); }
short GetCrs(const LN& l, const CRCL& c, PT* p1, PT* p2) { return WithRound(l.sp, l.ep, true, c, p1, p2); }
short GetCrs(const LINE& l, const ARC& a, PT* p1, PT* p2) { return WithRound(l.p1, l.p2, false, a, p1, p2); }
short GetCrs(const LINE& l, const CRCL& c, PT* p1, PT* p2) { return WithRound(l.p1, l.p2, false, c, p1, p2); }
short GetCrs(const ARC& a, const ARC& b, PT* p1, PT* p2) { return Rounds(a, b, p1, p2); }
short GetCrs(const CRCL& c, const ARC& a, PT* p1, PT* p2) { return Rounds(c, a, p1, p2); }
short GetCrs(const CRCL& a, const CRCL& b, PT* p1, PT* p2) { return Rounds(a, b, p1, p2); }

namespace {

// Adds found points to the caller's buffer while it has room.
struct Collector {
  PT* pts;
  unsigned short capacity;
  unsigned short written = 0;
  int found = 0;
  // found goes on counting when the buffer is full or NULL, so a caller can learn the size it
  // needs.
  void Add(const PT& p) {
    ++found;
    if (pts != nullptr && written < capacity) pts[written++] = p;
  }
};

}  // namespace

// Only listed segments are tested, so a polygon must repeat its first point to include the closing
// side. A crossing at an inner vertex is met by both neighbouring segments and added for each;
// segments lying along l add nothing.
int GetCrossPt(const POLY& poly, const LN& l, PT* pts, unsigned short* count, unsigned short capacity) {
  Collector c{pts, capacity};
  for (int i = 1; i < poly.GetNo(); ++i) {
    PT x;
    const short r = GetCrs(LN(poly[i - 1], poly[i]), l, &x);
    if (r == 1 || r == 2) c.Add(x);
  }
  if (count != nullptr) *count = pts != nullptr ? c.written : 0;
  return c.found;
}

int GetCrossPt(const POLY& poly, const ARC3& a, PT* pts, unsigned short* count, unsigned short capacity) {
  Collector c{pts, capacity};
  if (a.IsOK()) {
    const ARC arc(a);
    for (int i = 1; i < poly.GetNo(); ++i) {
      PT x1, x2;
      const short r = GetCrs(LN(poly[i - 1], poly[i]), arc, &x1, &x2);
      // 3 is a touch, one point written twice, so only x1 is taken.
      if (r == 1 || r == 3) c.Add(x1);
      if (r == 2) {
        c.Add(x1);
        c.Add(x2);
      }
    }
  }
  if (count != nullptr) *count = pts != nullptr ? c.written : 0;
  return c.found;
}

void CrossPtSort(PT* pts, int n, const LN& l) {
  const double dx = l.ep.x - l.sp.x, dy = l.ep.y - l.sp.y;
  if (!(std::hypot(dx, dy) > kEps)) return;
  // The direction is not brought to unit length; that scales all keys alike and leaves the order
  // unchanged.
  SortBy(pts, n, [&](const PT& p) { return Dot(p.x - l.sp.x, p.y - l.sp.y, dx, dy); });
}

void CrossPtSort(PT* pts, int n, const ARC3& a) {
  if (!a.IsOK()) return;
  const ARC arc(a);
  const double sweep = arc.Sweep();
  // Points outside the arc: those nearer its start count as before it.
  const double cut = sweep + (kTwoPi - sweep) / 2.0;
  SortBy(pts, n, [&](const PT& p) {
    const double rel = _f_c_angle(AngleOf(arc.cp(), p) - arc.th1());
    return rel > cut ? rel - kTwoPi : rel;
  });
}

void CrossPtSort(PT* pts, int n, const CRCL& c) {
  if (!c.IsOK()) return;
  // A circle has no start, so the order begins at the +x axis.
  SortBy(pts, n, [&](const PT& p) { return AngleOf(c.c, p); });
}
