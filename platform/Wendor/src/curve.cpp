// Splines and Bezier curves: cubic pieces through the points, tangents from
// a cubic spline per section parametrised by chord length.
#include "Wendor/curve.h"

#include <algorithm>
#include <climits>

#include "internal.h"

using namespace wendor;

namespace {

// Bounds for the steps of one piece: CurveSplit(0) is kept as 1 and CurveSplit(5000) as 1000, and
// the length-weighted counts in BuildCurve pass through the same clamp.
constexpr int kMaxSplit = 1000;

int ClampSplit(int n) { return n < 1 ? 1 : (n > kMaxSplit ? kMaxSplit : n); }

struct V2 {
  double x = 0.0, y = 0.0;
};

// Tangents (first derivatives by chord length) of the cubic spline through
// q. Open: free ends unless a unit start / end tangent is given. Closed: the
// periodic spline through q and back to q[0].
void Tangents(const std::vector<PT>& q, bool closed, const V2* t0, const V2* t1, std::vector<V2>* d) {
  const int m = static_cast<int>(q.size());
  d->assign(static_cast<std::size_t>(m), V2{});
  if (m < 2) return;
  // Wraps the index both ways, so that on a closed curve at(-1) is the last point and h(-1) the
  // closing chord.
  auto at = [&](int i) -> const PT& { return q[static_cast<std::size_t>((i % m + m) % m)]; };
  auto h = [&](int i) { return Len(at(i), at(i + 1)); };  // chord from i to i + 1
  // Row k reads a[k] * d[k-1] + b[k] * d[k] + c[k] * d[k+1] = r[k], with one matrix and separate
  // right sides for x and y.
  std::vector<double> a(static_cast<std::size_t>(m)), b(a), c(a), rx(a), ry(a);
  for (int i = 0; i < m; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const bool first = !closed && i == 0, last = !closed && i == m - 1;
    if (first || last) {
      const V2* t = first ? t0 : t1;
      if (t != nullptr) {
        // With a and c left at 0 the row says d = t, which fixes the end tangent.
        b[k] = 1.0;
        rx[k] = t->x;
        ry[k] = t->y;
      } else {
        const int j = first ? 0 : m - 2;
        const double hj = h(j);
        // Zero second derivative at a free end: 2 * d0 + d1 = 3 * (q1 - q0) / h, and the mirror
        // image of it at the last point.
        b[k] = 2.0;
        (first ? c[k] : a[k]) = 1.0;
        rx[k] = 3.0 * (at(j + 1).x - at(j).x) / hj;
        ry[k] = 3.0 * (at(j + 1).y - at(j).y) / hj;
      }
      continue;
    }
    // Equal second derivatives on both sides of point i. With all chords 1 the row becomes d[i-1]
    // + 4 * d[i] + d[i+1] = 3 * (q[i+1] - q[i-1]). Both chords are divisors, so neighbours must be
    // distinct; BuildCurve drops repeats beforehand.
    const double hp = h(i - 1), hn = h(i);
    a[k] = hn;
    b[k] = 2.0 * (hp + hn);
    c[k] = hp;
    rx[k] = 3.0 * (hn * (at(i).x - at(i - 1).x) / hp + hp * (at(i + 1).x - at(i).x) / hn);
    ry[k] = 3.0 * (hn * (at(i).y - at(i - 1).y) / hp + hp * (at(i + 1).y - at(i).y) / hn);
  }
  // Thomas algorithm on a tridiagonal system, in place.
  auto solve = [m](std::vector<double> aa, std::vector<double> bb, std::vector<double> cc, std::vector<double>& r) {
    // No pivoting is needed because the diagonal outweighs its neighbours. The matrix comes by
    // value since it is solved again for other right sides; r ends up as the solution. aa[0] and
    // cc[m-1] are not read, which lets the closed case keep its corner terms there.
    for (int i = 1; i < m; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      const double w = aa[k] / bb[k - 1];
      bb[k] -= w * cc[k - 1];
      r[k] -= w * r[k - 1];
    }
    r[static_cast<std::size_t>(m - 1)] /= bb[static_cast<std::size_t>(m - 1)];
    for (int i = m - 2; i >= 0; --i) {
      const std::size_t k = static_cast<std::size_t>(i);
      r[k] = (r[k] - cc[k] * r[k + 1]) / bb[k];
    }
  };
  if (!closed) {
    solve(a, b, c, rx);
    solve(a, b, c, ry);
  } else if (m < 3) {
    return;  // two points and back: straight there and back
  } else {
    // Periodic: a[0] couples to the last unknown and c[m-1] to the first
    // (Sherman-Morrison on the cyclic system).
    const std::size_t l = static_cast<std::size_t>(m - 1);
    // The cyclic matrix is split into a tridiagonal one plus a product of two vectors. Taking
    // gamma as -b[0] doubles the first diagonal entry instead of cancelling it.
    const double gamma = -b[0];
    std::vector<double> bb(b);
    bb[0] -= gamma;
    bb[l] -= a[0] * c[l] / gamma;
    std::vector<double> u(static_cast<std::size_t>(m), 0.0);
    u[0] = gamma;
    u[l] = c[l];
    solve(a, bb, c, u);
    // u now holds the solved correction vector, shared by x and y: each is solved without the
    // corners, then loses the multiple f of u that restores them.
    for (std::vector<double>* r : {&rx, &ry}) {
      solve(a, bb, c, *r);
      const double f = ((*r)[0] + a[0] / gamma * (*r)[l]) / (1.0 + u[0] + a[0] / gamma * u[l]);
      for (std::size_t k = 0; k < static_cast<std::size_t>(m); ++k) (*r)[k] -= f * u[k];
    }
  }
  for (std::size_t k = 0; k < static_cast<std::size_t>(m); ++k) (*d)[k] = V2{rx[k], ry[k]};
}

// One cubic in Bezier form: b0 and b3 lie on the curve, b1 and b2 steer it. chord is the distance
// from b0 to b3, kept for sharing out the steps.
struct Piece {
  PT b0, b1, b2, b3;
  double chord;
};

PT BezierAt(const Piece& p, double t) {
  const double s = 1.0 - t;
  const double w0 = s * s * s, w1 = 3.0 * s * s * t, w2 = 3.0 * s * t * t, w3 = t * t * t;
  return Pt(w0 * p.b0.x + w1 * p.b1.x + w2 * p.b2.x + w3 * p.b3.x,
            w0 * p.b0.y + w1 * p.b1.y + w2 * p.b2.y + w3 * p.b3.y);
}

void AddPieces(const std::vector<PT>& q, const std::vector<V2>& d, bool closed, std::vector<Piece>* out) {
  const int m = static_cast<int>(q.size());
  // A closed run has one more piece, from the last point back to the first: 4 points give 4 pieces
  // closed and 3 open.
  const int count = closed ? m : m - 1;
  for (int i = 0; i < count; ++i) {
    const std::size_t k = static_cast<std::size_t>(i), n = static_cast<std::size_t>((i + 1) % m);
    const double hc = Len(q[k], q[n]);
    Piece p;
    p.b0 = q[k];
    p.b3 = q[n];
    // A Bezier piece leaves b0 with derivative 3 * (b1 - b0) in t, while d is per unit of chord,
    // hence hc / 3. A chord of 6 with tangent (1, 0) puts b1 2 units beyond b0.
    p.b1 = Pt(q[k].x + d[k].x * hc / 3.0, q[k].y + d[k].y * hc / 3.0);
    p.b2 = Pt(q[n].x - d[n].x * hc / 3.0, q[n].y - d[n].y * hc / 3.0);
    p.chord = hc;
    out->push_back(p);
  }
}

// Only the direction of a pair counts: (3, 4) gives (0.6, 0.8). A zero or non-finite pair clears
// *given, and the end is then treated as free.
V2 UnitOf(const double pair[2], bool* given) {
  const double n = std::hypot(pair[0], pair[1]);
  *given = std::isfinite(n) && n > 0.0;
  return *given ? V2{pair[0] / n, pair[1] / n} : V2{};
}

// The sampled curve through pts. seg marks segment points (may be NULL);
// start / end pairs condition an open curve's ends (may be NULL). Returns the
// number of points of the curve, written into *out (its own flag word kept)
// unless out is NULL; 0, out untouched, when there are none or memory fails.
// The points are counted before they are written: one allocation however
// long the curve.
int BuildCurve(const std::vector<PT>& pts, const std::vector<unsigned char>* seg, bool closed,
               const double* startPair, const double* endPair, int split, int splitAuto, POLY* out) {
  for (const PT& p : pts)
    if (!Finite(p)) return 0;
  // Distinct neighbours; a dropped repeat hands its segment mark on.
  std::vector<PT> q;
  std::vector<unsigned char> mark;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const bool m = seg != nullptr && i < seg->size() && (*seg)[i];
    // Measured from the last point kept, not the last one read, so a run of tiny moves still
    // yields a point once it has drifted far enough.
    if (!q.empty() && Len(q.back(), pts[i]) <= kEps) {
      if (m) mark.back() = 1;
      continue;
    }
    q.push_back(Pt(pts[i].x, pts[i].y));
    mark.push_back(m ? 1 : 0);
  }
  // A closing point that repeats the first would give a chord of zero length at the seam.
  if (closed && q.size() > 1 && Len(q.front(), q.back()) <= kEps) {
    if (mark.back()) mark.front() = 1;
    q.pop_back();
    mark.pop_back();
  }
  if (q.empty()) return 0;
  if (q.size() == 1) {
    if (out != nullptr && AssignPoints(out, q) == 0) return 0;
    return 1;
  }
  const int m = static_cast<int>(q.size());
  std::vector<int> cuts;  // section ends
  // Each cut is a corner, since the sections on its two sides get their tangents independently. An
  // open curve of 5 points with point 2 marked has cuts 0, 2, 4 and so two sections.
  for (int i = 0; i < m; ++i)
    if (mark[static_cast<std::size_t>(i)] || (!closed && (i == 0 || i == m - 1))) cuts.push_back(i);

  std::vector<Piece> pieces;
  std::vector<V2> d;
  if (closed && cuts.empty()) {
    Tangents(q, true, nullptr, nullptr, &d);
    AddPieces(q, d, true, &pieces);
  } else {
    bool g0 = false, g1 = false;
    const V2 t0 = startPair ? UnitOf(startPair, &g0) : V2{};
    const V2 t1 = endPair ? UnitOf(endPair, &g1) : V2{};
    // On a closed curve the last cut also starts a section, which runs on to the first cut.
    const int sections = closed ? static_cast<int>(cuts.size()) : static_cast<int>(cuts.size()) - 1;
    for (int s = 0; s < sections; ++s) {
      const int from = cuts[static_cast<std::size_t>(s)];
      int to = cuts[static_cast<std::size_t>((s + 1) % cuts.size())];
      // With a single cut at 2 among 5 points, to becomes 7 and the section visits 2, 3, 4, 0, 1,
      // 2.
      if (to <= from) to += m;  // wraps round a closed curve
      std::vector<PT> sq;
      for (int i = from; i <= to; ++i) sq.push_back(q[static_cast<std::size_t>(i % m)]);
      const bool curveStart = !closed && s == 0, curveEnd = !closed && s == sections - 1;
      // The given tangents apply to the outer ends of the whole curve only; ends at inner cuts
      // stay free.
      Tangents(sq, false, (curveStart && g0) ? &t0 : nullptr, (curveEnd && g1) ? &t1 : nullptr, &d);
      AddPieces(sq, d, false, &pieces);
    }
  }

  double mean = 0.0;
  for (const Piece& p : pieces) mean += p.chord;
  mean /= static_cast<double>(pieces.size());
  auto stepsOf = [&](const Piece& p) {
    // splitAuto is the step count of a piece of mean chord: with 8 and chords 1 and 3 the mean is
    // 2, giving 4 and 12 steps.
    return splitAuto > 0 ? ClampSplit(static_cast<int>(std::lround(splitAuto * p.chord / mean))) : split;
  };
  // One for the starting point, then one per step. The sum is kept wide so that it can be compared
  // with INT_MAX before narrowing.
  long long count = 1;
  for (const Piece& p : pieces) count += stepsOf(p);
  if (count > INT_MAX) return 0;
  const int n = static_cast<int>(count);
  if (out == nullptr) return n;
  POLY curve(n);
  curve.Add(pieces.front().b0);
  for (const Piece& p : pieces) {
    const int steps = stepsOf(p);
    // Starts at 1 because b0 was already added as the end of the piece before. The end is added as
    // b3 itself, free of rounding.
    for (int k = 1; k < steps; ++k) curve.Add(BezierAt(p, static_cast<double>(k) / steps));
    curve.Add(p.b3);
  }
  // POLY::Add reports failed memory by its result, not by throwing, so a short curve shows up only
  // here, before *out is touched.
  if (curve.GetNo() != n) return 0;
  curve.flag = out->flag;
  *out = std::move(curve);
  return n;
}

int AddPoint(std::vector<PT>& v, const PT& p) {
  try {
    v.push_back(p);
    return 1;
  } catch (...) {
    return 0;
  }
}

PT PointOr0(const std::vector<PT>& v, int i) {
  return (i >= 0 && i < static_cast<int>(v.size())) ? v[static_cast<std::size_t>(i)] : PT();
}

int CopyPoint(const std::vector<PT>& v, int i, PT* out) {
  if (out == nullptr || i < 0 || i >= static_cast<int>(v.size())) return 0;
  *out = v[static_cast<std::size_t>(i)];
  return 1;
}

// MakeCurve (out NULL) and GetCurve of both curve kinds.
int Sample(const std::vector<PT>& pts, const std::vector<unsigned char>* seg, int mode, const double* start,
           const double* end, int split, int splitAuto, POLY* out) {
  try {
    // Mode 0 is the closed curve, any other value the open one.
    return BuildCurve(pts, seg, mode == 0, start, end, split, splitAuto, out);
  } catch (...) {
    return 0;
  }
}

}  // namespace

// Spline

Spline::Spline(int room) {
  try {
    // The reservation is only a hint; if it fails the list is still usable and grows on Add.
    if (room > 0) pts_.reserve(static_cast<std::size_t>(room));
  } catch (...) {
  }
}

Spline::Spline(const POLY& pts, int mode) : mode_(mode ? 1 : 0) {
  try {
    pts_.assign(pts.Pts(), pts.Pts() + pts.GetNo());
  } catch (...) {
    pts_.clear();
  }
}

int Spline::Add(const PT& p) { return AddPoint(pts_, p); }

PT Spline::get(int i) const { return PointOr0(pts_, i); }

int Spline::Get(int i, PT* out) const { return CopyPoint(pts_, i, out); }

int Spline::ChgSegPt(int i, const PT& p) {
  if (i < 0 || i >= GetNo()) return 0;
  pts_[static_cast<std::size_t>(i)] = p;
  return 1;
}

void Spline::GetStartPair(double* a, double* b) const {
  if (a) *a = start_[0];
  if (b) *b = start_[1];
}

// Stored as given and scaled to unit length only when the curve is sampled, where closed curves
// ignore it.
void Spline::SetStartPair(double a, double b) {
  start_[0] = a;
  start_[1] = b;
}

void Spline::GetEndPair(double* a, double* b) const {
  if (a) *a = end_[0];
  if (b) *b = end_[1];
}

void Spline::SetEndPair(double a, double b) {
  end_[0] = a;
  end_[1] = b;
}

void Spline::CurveSplit(int n) {
  split_ = ClampSplit(n);
  splitAuto_ = 0;
}

// Takes precedence over split_, which keeps its value; CurveSplit switches back by zeroing
// splitAuto_.
void Spline::CurveSplitAuto(int n) { splitAuto_ = ClampSplit(n); }

int Spline::MakeCurve() const { return Sample(pts_, nullptr, mode_, start_, end_, split_, splitAuto_, nullptr); }

int Spline::GetCurve(POLY* out) const {
  // A null out must stop here, since Sample would take it as a request to count only.
  return out ? Sample(pts_, nullptr, mode_, start_, end_, split_, splitAuto_, out) : 0;
}

Spline& Spline::operator*=(const MTRX& m) {
  for (PT& p : pts_) p *= m;
  // The pairs are directions, so they take the linear part of m without its translation.
  for (double* pair : {start_, end_}) {
    double x = pair[0], y = pair[1];
    MapDir(m, &x, &y);
    pair[0] = x;
    pair[1] = y;
  }
  return *this;
}

// BZR

BZR::BZR(int room) {
  try {
    if (room > 0) {
      pts_.reserve(static_cast<std::size_t>(room));
      seg_.reserve(static_cast<std::size_t>(room));
    }
  } catch (...) {
  }
}

BZR::BZR(const POLY& pts, int mode) : mode_(mode ? 1 : 0) {
  try {
    pts_.assign(pts.Pts(), pts.Pts() + pts.GetNo());
    seg_.assign(pts_.size(), 0);
  } catch (...) {
    pts_.clear();
    seg_.clear();
  }
}

int BZR::Add(const PT& p) {
  try {
    pts_.push_back(p);
    try {
      // seg_ must stay as long as pts_, because IsSegPt and ChgSegPt check the index against the
      // point count alone; a failed mark therefore takes its point back.
      seg_.push_back(0);
    } catch (...) {
      pts_.pop_back();
      return 0;
    }
    return 1;
  } catch (...) {
    return 0;
  }
}

PT BZR::get(int i) const { return PointOr0(pts_, i); }

int BZR::Get(int i, PT* out) const { return CopyPoint(pts_, i, out); }

int BZR::ChgSegPt(int i, const PT& p) {
  if (i < 0 || i >= GetNo()) return 0;
  pts_[static_cast<std::size_t>(i)] = p;
  // Unlike the Spline version, changing a point here also marks it, which makes it a section end
  // when the curve is sampled.
  seg_[static_cast<std::size_t>(i)] = 1;
  return 1;
}

bool BZR::IsSegPt(int i) const { return i >= 0 && i < GetNo() && seg_[static_cast<std::size_t>(i)] != 0; }

void BZR::CurveSplit(int n) {
  split_ = ClampSplit(n);
  splitAuto_ = 0;
}

void BZR::CurveSplitAuto(int n) { splitAuto_ = ClampSplit(n); }

int BZR::MakeCurve() const { return Sample(pts_, &seg_, mode_, nullptr, nullptr, split_, splitAuto_, nullptr); }

int BZR::GetCurve(POLY* out) const {
  return out ? Sample(pts_, &seg_, mode_, nullptr, nullptr, split_, splitAuto_, out) : 0;
}

BZR& BZR::operator*=(const MTRX& m) {
  for (PT& p : pts_) p *= m;
  return *this;
}

bool ConvSplineToBezier(const Spline& s, BZR& b) {
  if (s.GetNo() == 0) return false;
  try {
    // Built aside and moved in at the end, so b is unchanged if memory fails. The start and end
    // pairs are not carried over; a BZR is sampled with free ends.
    BZR r;
    r.pts_ = s.pts_;
    r.seg_.assign(s.pts_.size(), 0);
    r.mode_ = s.mode_;
    r.split_ = s.split_;
    r.splitAuto_ = s.splitAuto_;
    b = std::move(r);
    return true;
  } catch (...) {
    return false;
  }
}
