/*
 * Turns an element's geometry into a figure (point, segments, arc or circle) in mapped coordinates
 * and cuts that figure along a closed outline. MakeFigure comes first: it picks the shape by
 * element code, maps the defining points and samples curves into segments. CutInto then gathers
 * the places where the figure meets the outline's edges, sorts and merges them, and classifies
 * each stretch between neighbours by testing its middle with InPolygon. Segments are measured by a
 * parameter from 0 to 1, arcs and circles by angle, so the tolerance is converted to the unit at
 * hand. The piece functions answer distance questions on the same figures.
 */
#include "figure.h"

#include <algorithm>
#include <cmath>

#include "Wendor/geometry.h"

namespace umbrel {

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

// Only x and y are transformed; z passes through as it is.
PT Map(const PT& p, const MTRX& m, bool identity) {
  if (identity) return p;
  PT q = p;
  m.XY(&q.x, &q.y);
  return q;
}

// A crossing's place along segment a-b (0 at a, 1 at b).
double ParamOn(const PT& a, const PT& b, const PT& p) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  // A segment without length has no direction to project on, so the place is its start; this also
  // avoids dividing by zero.
  if (len2 <= 0.0) return 0.0;
  // The projection on a-b divided by the squared length: for a = (0,0), b = (4,0), p = (1,0) it is
  // 4 / 16 = 0.25.
  return ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
}

// z of a point between two vertices: interpolated when both carry one.
double ZAt(const PT& a, const PT& b, double t) {
  if (a.z == PT_NOZ || b.z == PT_NOZ) return PT_NOZ;
  return a.z + (b.z - a.z) * t;
}

PT PointAt(const PT& a, const PT& b, double t) {
  return PT(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, ZAt(a, b, t));
}

// Sorted, with values closer than tol merged into the first of them.
void SortUnique(std::vector<double>& v, double tol) {
  std::sort(v.begin(), v.end());
  std::size_t k = 0;
  for (double x : v) {
    // Each value is compared with the last one kept, not with its direct neighbour, so a chain of
    // close values cannot merge without end: with tol 1, the values 0, 0.6 and 1.2 leave 0 and
    // 1.2.
    if (k == 0 || x - v[k - 1] > tol) v[k++] = x;
  }
  v.resize(k);
}

double AngleOf(const Figure& f, const PT& p) { return _f_atan(p.y - f.c.y, p.x - f.c.x); }

void CutSegments(const Figure& f, const std::vector<LN>& edges, const std::vector<PT>& outline,
                 std::vector<Stretch>& out, std::vector<double>& t) {
  int n = f.SegmentCount();
  for (int i = 0; i < n; ++i) {
    LN s = f.Segment(i);
    double len = _f_length(s.sp, s.ep);
    // Both ends are seeded, so a segment that meets no edge still gives one stretch from 0 to 1.
    t.assign({0.0, 1.0});
    if (len > 0.0) {
      for (const LN& e : edges) {
        PT p;
        short code = GetCrs(s, e, &p);
        if (code == 1 || code == 2) {
          t.push_back(ParamOn(s.sp, s.ep, p));
        } else if (code == -2) {
          t.push_back(ParamOn(s.sp, s.ep, e.sp));
          t.push_back(ParamOn(s.sp, s.ep, e.ep));
        }
      }
    }
    for (double& x : t) x = std::clamp(x, 0.0, 1.0);
    // kTol is a length, so it is divided by the segment's length to become a parameter: 5e-10 for
    // length 2. For length 0 the tolerance 1.0 merges the two seeds into one.
    SortUnique(t, len > 0.0 ? kTol / len : 1.0);
    // Puts the end back when it was merged away, so every segment gives at least one stretch.
    if (t.size() < 2) t.push_back(1.0);
    for (std::size_t k = 0; k + 1 < t.size(); ++k) {
      Stretch st;
      st.seg = i;
      st.from = t[k];
      st.to = t[k + 1];
      st.a = PointAt(s.sp, s.ep, st.from);
      st.b = PointAt(s.sp, s.ep, st.to);
      // No crossing lies between two neighbouring parameters, so one point in the middle decides
      // for the whole stretch.
      st.inside = InPolygon(outline, PointAt(s.sp, s.ep, (st.from + st.to) / 2));
      out.push_back(st);
    }
  }
}

// Adds the angles at which the circle meets the edges, counted from base. An arc passes its th1,
// which makes its own start angle 0; a circle passes 0.
void AddRoundCrossings(const Figure& f, const std::vector<LN>& edges, std::vector<double>& u, double base) {
  CRCL circle(f.c, f.r);
  for (const LN& e : edges) {
    PT p1, p2;
    short code = GetCrs(e, circle, &p1, &p2);
    if (code == 1 || code == 3) {
      u.push_back(_f_c_angle(AngleOf(f, p1) - base));
    } else if (code == 2) {
      u.push_back(_f_c_angle(AngleOf(f, p1) - base));
      u.push_back(_f_c_angle(AngleOf(f, p2) - base));
    }
  }
}

// The angles may run past a full turn, as they do for the stretch of a circle that crosses angle
// 0; cosine and sine repeat, so the points are still right.
Stretch RoundStretch(const Figure& f, const std::vector<PT>& outline, double base, double from, double to) {
  Stretch st;
  st.from = from;
  st.to = to;
  st.a = OnCircle(f, base + from);
  st.b = OnCircle(f, base + to);
  st.inside = InPolygon(outline, OnCircle(f, base + (from + to) / 2));
  return st;
}

}  // namespace

// Four vertices give three segments when open and four when closed. Other kinds have none, so
// loops over segments skip them.
int Figure::SegmentCount() const {
  if (kind != LINES || pts.size() < 2) return 0;
  return static_cast<int>(pts.size()) - (closed ? 0 : 1);
}

LN Figure::Segment(int i) const {
  std::size_t n = pts.size();
  // The remainder leads the last segment of a closed figure back to the first vertex.
  return LN(pts[static_cast<std::size_t>(i)], pts[(static_cast<std::size_t>(i) + 1) % n]);
}

PT OnCircle(const Figure& f, double a) { return PT(f.c.x + f.r * std::cos(a), f.c.y + f.r * std::sin(a)); }

bool MakeFigure(const ElmBody& b, const MTRX& m, bool identity, Figure* out) {
  // Built in place, so that a figure used again keeps its room.
  Figure& f = *out;
  // Every field is set anew, because the figure may still hold a different kind from an earlier
  // call.
  f.kind = Figure::NONE;
  f.pts.clear();
  f.closed = false;
  f.pieceKind = 0;
  f.c = PT();
  f.r = 0.0;
  f.th1 = 0.0;
  f.sweep = 0.0;
  f.dir = 1;
  const Points& p = b.pts;
  auto lines = [&](std::size_t count, bool closed, WORD pieceKind) {
    if (count < 1 || p.size() < count) return false;
    // A polyline with a single vertex becomes a POINT, since it has no segment to cut or measure.
    f.kind = count == 1 ? Figure::POINT : Figure::LINES;
    for (std::size_t i = 0; i < count; ++i) f.pts.push_back(Map(p[i], m, identity));
    // With two points, a closing segment would only run back over the first one, so closing needs
    // at least three.
    f.closed = closed && count > 2;
    f.pieceKind = pieceKind;
    return true;
  };
  auto arc = [&]() {
    if (p.size() < 3) return false;
    ARC3 a(Map(p[0], m, identity), Map(p[1], m, identity), Map(p[2], m, identity));
    if (!a.IsOK()) return false;
    f.kind = Figure::ARC;
    f.c = a.cp();
    f.r = a.r();
    f.th1 = a.th1();
    f.sweep = _f_c_angle(a.th2() - a.th1());
    // Equal start and end angles mean a full turn, not an empty arc; CutInto relies on a positive
    // sweep.
    if (f.sweep <= 0.0) f.sweep = kTwoPi;
    f.dir = a.dir();
    // The two ends as the element gives them, whichever way the arc runs; PieceDistance decides by
    // them which end is nearer.
    f.pts = {Map(p[0], m, identity), Map(p[2], m, identity)};
    return true;
  };
  // Maps centre and radius separately, on a copy of the circle. Validity is tested after mapping,
  // so a circle that the matrix spoils is refused.
  auto circle = [&](const CRCL& c0) {
    CRCL c = c0;
    if (!identity) {
      m.XY(&c.c.x, &c.c.y);
      m.D(&c.r);
    }
    if (!c.IsOK()) return false;
    f.kind = Figure::CIRCLE;
    f.c = c.c;
    f.r = c.r;
    return true;
  };
  auto curve = [&](POLY& sampled) {
    f.kind = Figure::LINES;
    f.pts = PolyPoints(sampled);
    f.pieceKind = UMBRELPIECE_CURVE;
    return f.pts.size() >= 2;
  };
  bool ok = false;
  switch (b.rec.code) {
    case DELMCODE_PT:
      ok = lines(1, false, UMBRELPIECE_POINT);
      break;
    case DELMCODE_STR:
      f.kind = Figure::POINT;
      // A text counts as its origin point; without extra data it falls back to a default point and
      // still succeeds.
      f.pts = {Map(b.XC() ? b.XC()->str.org : PT(), m, identity)};
      ok = true;
      break;
    case DELMCODE_LN:
    case DELMCODE_ARROWLN:
      ok = lines(2, false, UMBRELPIECE_LINE);
      break;
    case DELMCODE_PLN:
      ok = lines(p.size(), b.rec.mode == 1, UMBRELPIECE_LINE);
      break;
    case DELMCODE_ARROWPLN:
      ok = lines(p.size(), false, UMBRELPIECE_LINE);
      break;
    case DELMCODE_ARC:
    case DELMCODE_ARROWARC:
      ok = arc();
      break;
    case DELMCODE_CRL:
      ok = !p.empty() && circle(CRCL(p[0], b.r));
      break;
    case DELMCODE_SPCLN: {
      // The form picks the shape: 3 and 4 are arcs, 5 and 6 circles through three points, 7 and 8
      // closed lines, the rest open lines. Missing extra data counts as form 1.
      WORD form = b.XC() ? b.XC()->spcln.form : 1;
      if (form == 3 || form == 4) {
        ok = arc();
      } else if (form == 5 || form == 6) {
        ok = p.size() >= 3 && circle(CRCL(p[0], p[1], p[2]));
      } else {
        ok = lines(p.size(), form == 7 || form == 8, UMBRELPIECE_LINE);
      }
      break;
    }
    case DELMCODE_SPL: {
      Spline s = MakeSpline(b);
      // The curve is transformed before it is sampled, so the sample points are already in the
      // mapped coordinates.
      if (!identity) s *= m;
      POLY sampled;
      ok = s.GetCurve(&sampled) > 0 && curve(sampled);
      break;
    }
    case DELMCODE_BZR: {
      BZR z = MakeBzr(b);
      if (!identity) z *= m;
      POLY sampled;
      ok = z.GetCurve(&sampled) > 0 && curve(sampled);
      break;
    }
    default:
      break;
  }
  return ok;
}

// An arc gets the box of its whole circle, which may be too large but never too small. A figure
// without points gives a default box.
Box FigureBox(const Figure& f) {
  Box b;
  if (f.kind == Figure::ARC || f.kind == Figure::CIRCLE) {
    b = Box{f.c.x - f.r, f.c.y - f.r, f.c.x + f.r, f.c.y + f.r};
    return b;
  }
  bool first = true;
  for (const PT& p : f.pts) {
    if (first) {
      b = Box{p.x, p.y, p.x, p.y};
      first = false;
    } else {
      b.x1 = std::min(b.x1, p.x);
      b.y1 = std::min(b.y1, p.y);
      b.x2 = std::max(b.x2, p.x);
      b.y2 = std::max(b.y2, p.y);
    }
  }
  return b;
}

bool InPolygon(const std::vector<PT>& outline, const PT& p) {
  std::size_t n = outline.size();
  if (n < 3) return false;
  bool in = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const PT& a = outline[i];
    const PT& b = outline[j];
    // The boundary is settled first, because the crossing count below is not dependable for points
    // on an edge.
    if (Dst(p, LN(a, b)) <= kTol) return true;
    // Counts the edges to the right of p; an odd number means inside. A vertex level with p
    // belongs to just one side, so it is not counted twice, and the two heights differ, so the
    // division holds. In the square from (0,0) to (4,4), the point (1,2) passes only the edge at x
    // = 4 and is inside.
    if ((a.y > p.y) != (b.y > p.y)) {
      double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) in = !in;
    }
  }
  return in;
}

std::vector<PT> OutlinePoints(const POLY& poly) {
  // Several repeats at the end are all dropped, but one point is kept even when all are equal.
  std::vector<PT> pts = PolyPoints(poly);
  while (pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
  return pts;
}

std::vector<LN> OutlineEdges(const std::vector<PT>& outline) {
  std::vector<LN> edges;
  std::size_t n = outline.size();
  edges.reserve(n);
  for (std::size_t i = 0; i < n; ++i) edges.emplace_back(outline[i], outline[(i + 1) % n]);
  return edges;
}

std::vector<Stretch> Cut(const Figure& f, const std::vector<PT>& outline) {
  std::vector<Stretch> out;
  std::vector<double> room;
  CutInto(f, outline, OutlineEdges(outline), out, room);
  return out;
}

// out is emptied first and u is scratch space whose contents mean nothing afterwards. edges must
// come from the same outline: crossings are taken from edges, the inside test from outline.
void CutInto(const Figure& f, const std::vector<PT>& outline, const std::vector<LN>& edges, std::vector<Stretch>& out,
             std::vector<double>& u) {
  out.clear();
  if (f.kind == Figure::LINES) {
    CutSegments(f, edges, outline, out, u);
  } else if (f.kind == Figure::ARC) {
    u.assign({0.0, f.sweep});
    AddRoundCrossings(f, edges, u, f.th1);
    for (double& x : u) {
      // Crossings on the part of the circle that the arc leaves out move to the nearer end, where
      // they merge with the seeded ends. With a sweep of 1.57, the angle 2 goes to 1.57 and the
      // angle 6.2 to 0.
      if (x > f.sweep) x = (x - f.sweep < kTwoPi - x) ? f.sweep : 0.0;
    }
    SortUnique(u, kTol / f.r);
    for (std::size_t k = 0; k + 1 < u.size(); ++k) out.push_back(RoundStretch(f, outline, f.th1, u[k], u[k + 1]));
  } else if (f.kind == Figure::CIRCLE) {
    u.clear();
    AddRoundCrossings(f, edges, u, 0.0);
    SortUnique(u, kTol / f.r);
    // A crossing at angle 0 may show up once near 0 and once just below a full turn; the second is
    // dropped, as it would make a stretch of no length.
    if (u.size() >= 2 && u.back() - u.front() > kTwoPi - kTol / f.r) u.pop_back();
    if (u.size() < 2) {
      // Whole: judged opposite a touching point, if there is one.
      double from = u.empty() ? 0.0 : u[0];
      out.push_back(RoundStretch(f, outline, 0.0, from, from + kTwoPi));
    } else {
      for (std::size_t k = 0; k < u.size(); ++k) {
        // The last stretch runs through angle 0 to the first crossing: crossings at 1 and 3 give 1
        // to 3 and 3 to about 7.28.
        double to = k + 1 < u.size() ? u[k + 1] : u[0] + kTwoPi;
        out.push_back(RoundStretch(f, outline, 0.0, u[k], to));
      }
    }
  } else if (f.kind == Figure::POINT && !f.pts.empty()) {
    Stretch st;
    st.a = st.b = f.pts[0];
    st.inside = InPolygon(outline, f.pts[0]);
    out.push_back(st);
  }
}

// A sampled curve counts as one piece however many segments it has, so the index given to
// PieceDistance is a segment number only for plain lines.
int PieceCount(const Figure& f) {
  if (f.kind == Figure::LINES) return f.pieceKind == UMBRELPIECE_CURVE ? 1 : f.SegmentCount();
  return f.kind == Figure::NONE ? 0 : 1;
}

WORD PieceKind(const Figure& f) {
  switch (f.kind) {
    case Figure::POINT:
      return UMBRELPIECE_POINT;
    case Figure::LINES:
      return f.pieceKind;
    case Figure::ARC:
      return UMBRELPIECE_ARC;
    case Figure::CIRCLE:
      return UMBRELPIECE_CIRCLE;
    default:
      return 0;
  }
}

// A figure of kind NONE leaves the distance at 1e300, which loses against real distances. For
// points and circles nearFirst is false, as they have no two ends.
double PieceDistance(const Figure& f, int i, const PT& p, bool* nearFirst) {
  bool first = false;
  double d = 1e300;
  switch (f.kind) {
    case Figure::POINT:
      d = _f_length(p, f.pts[0]);
      break;
    case Figure::LINES:
      if (f.pieceKind == UMBRELPIECE_CURVE) {
        for (int k = 0; k < f.SegmentCount(); ++k) d = std::min(d, Dst(p, f.Segment(k)));
        first = _f_length(p, f.pts.front()) <= _f_length(p, f.pts.back());
      } else {
        LN s = f.Segment(i);
        d = Dst(p, s);
        first = _f_length(p, s.sp) <= _f_length(p, s.ep);
      }
      break;
    case Figure::ARC: {
      double sq = 0.0;
      // The angles of a figure run counter-clockwise whatever dir says, hence the fixed direction
      // 1. The result is squared, so the root follows.
      SqrDst(p, ARC(f.c, f.r, f.th1, f.th1 + f.sweep, 1), &sq);
      d = std::sqrt(sq);
      first = _f_length(p, f.pts[0]) <= _f_length(p, f.pts[1]);
      break;
    }
    case Figure::CIRCLE:
      // Measured to the rim, not to the disc: the centre of a circle of radius 5 is 5 away.
      d = std::fabs(_f_length(p, f.c) - f.r);
      break;
    default:
      break;
  }
  if (nearFirst) *nearFirst = first;
  return d;
}

Spline MakeSpline(const ElmBody& b) {
  Spline s(MakePoly(b.pts), b.rec.mode == 1 ? 0 : 1);
  if (const ElmExtra* x = b.XC()) {
    s.SetStartPair(x->pairs[0], x->pairs[1]);
    s.SetEndPair(x->pairs[2], x->pairs[3]);
  }
  return s;
}

BZR MakeBzr(const ElmBody& b) {
  BZR z(MakePoly(b.pts), b.rec.mode == 1 ? 0 : 1);
  if (const ElmExtra* x = b.XC()) {
    // Bounded by both lists, so flags beyond the last point are ignored.
    for (std::size_t i = 0; i < x->seg.size() && i < b.pts.size(); ++i) {
      if (x->seg[i]) z.ChgSegPt(static_cast<int>(i), b.pts[i]);
    }
  }
  return z;
}

POLY MakePoly(const Points& pts) {
  return POLY(pts.empty() ? nullptr : pts.data(), static_cast<int>(pts.size()));
}

std::vector<PT> PolyPoints(const POLY& p) {
  const PT* pts = p.Pts();
  // A polygon without points gives an empty list, so callers need no null test.
  return pts ? std::vector<PT>(pts, pts + p.GetNo()) : std::vector<PT>();
}

}  // namespace umbrel
