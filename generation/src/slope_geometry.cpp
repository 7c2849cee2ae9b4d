#include "slope_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "device_lines.h"

namespace gorvane {
namespace {

constexpr double kMinExtent = 0.001;

// The four points in the frame of their top line, with the height of the
// bottom line below the top line: yb(x) = p2.y + s (x - p2.x).
struct RowFrame {
  PT p[4];
  MTRX back;  // frame to page

  // Orients and frames a copy of the points.
  explicit RowFrame(const PT* points) {
    std::copy(points, points + 4, p);
    OrientQuad(p);
    const MTRX frame = SegmentFrame(p[0], p[1]);
    back = ~frame;
    for (PT& q : p) frame.XY(&q.x, &q.y);
  }
  bool Degenerate() const {
    return std::fabs(p[1].x - p[0].x) < kMinExtent || std::fabs(p[3].x - p[2].x) < kMinExtent;
  }
  double Slope() const { return (p[3].y - p[2].y) / (p[3].x - p[2].x); }
  double Bottom(double x) const { return p[2].y + Slope() * (x - p[2].x); }
};

// The gap between the symbols of a row of `count` (RowSpacing); false for a
// degenerate row.
bool RowSpacing(const RowFrame& row, int count, double& gap) {
  if (row.Degenerate()) return false;
  double h = row.p[0].x;
  for (int i = 0; i < count; ++i) h += std::fabs(row.Bottom(h));
  gap = (row.p[1].x - h) / (count + 1);
  return true;
}

PT Mid(const PT& a, const PT& b) { return PT((a.x + b.x) / 2, (a.y + b.y) / 2); }

}  // namespace

void OrientTriangle(PT* points) {
  if (POLY(points, 3).ClockWise(false) == -1) std::swap(points[0], points[1]);
}

void OrientQuad(PT* points) {
  if (POLY(points, 4).ClockWise(false) != -1) return;
  std::swap(points[0], points[1]);
  std::swap(points[2], points[3]);
}

int DrawShape(const SlopeShape& shape, int shapeNo, PT p0, PT p1, PT p2, double baseGap, double apexGap,
              bool orientBase, const MTRX& back, const std::function<void(int, const LN&)>& emit) {
  if (orientBase && LN(p0, p1).IsLeft(p2)) std::swap(p0, p1);
  const double base = _f_length(p0, p1);
  const PT middle = LN(p0, p1).GetPtByOfs(base / 2);
  const PT clamped = _f_length(middle, p2) <= base ? p2 : LN(middle, p2).GetPtByOfs(base);
  const PT apex = ClampsApex(shapeNo) ? clamped : p2;

  // The inner box: the sides moved inward by the mean gap, the base towards
  // the apex by the base gap, the apex back by the apex gap.
  const double inward = (baseGap + apexGap) / 2;
  double left = 0.0, width = 0.0;
  if (p0.x <= p1.x) {
    left = p0.x + inward;
    width = (p1.x - inward) - left;
  } else {
    left = p0.x - inward;
    width = (p1.x + inward) - left;
  }
  const bool up = p2.y >= 0;
  const double level = up ? p0.y + baseGap : p0.y - baseGap;
  const double top = up ? apex.y - apexGap : apex.y + apexGap;
  const double height = top - level;
  if (!(std::fabs(width) >= kMinExtent) || !(std::fabs(height) >= kMinExtent)) return 0;
  const double shear = (apex.x - (p0.x + p1.x) / 2) / height;

  // The outer box: the triangle itself, to the real apex.
  const double outerWidth = p1.x - p0.x;
  const double outerHeight = p2.y - p0.y;
  if (!(std::fabs(outerWidth) >= kMinExtent) || !(std::fabs(outerHeight) >= kMinExtent)) return 0;
  const double outerShear = (p2.x - (p0.x + p1.x) / 2) / outerHeight;

  auto inner = [&](unsigned short px, unsigned short py) {
    const double dy = py / 100.0 * height;
    return PT(left + px / 100.0 * width + shear * dy, level + dy);
  };
  auto outer = [&](unsigned short px, unsigned short py) {
    const double dy = py / 100.0 * outerHeight;
    return PT(p0.x + px / 100.0 * outerWidth + outerShear * dy, p0.y + dy);
  };
  for (int i = 0; i < shape.count; ++i) {
    const SlopeSegment& s = shape.segments[i];
    LN line(inner(s.sx, s.sy), i == shape.longLine ? outer(s.ex, s.ey) : inner(s.ex, s.ey));
    back.XY(&line.sp.x, &line.sp.y);
    back.XY(&line.ep.x, &line.ep.y);
    emit(i, line);
  }
  return 1;
}

int SymbolLines(int shapeNo, const PT* points, double baseGap, double apexGap, const SlopeEmit& emit) {
  PT p[3] = {points[0], points[1], points[2]};
  OrientTriangle(p);
  const MTRX frame = SegmentFrame(p[0], p[1]);
  for (PT& q : p) frame.XY(&q.x, &q.y);
  return DrawShape(kSymbolShapes[shapeNo], shapeNo, p[0], p[1], p[2], baseGap, apexGap, true, ~frame,
                   [&](int, const LN& line) { emit(line); });
}

void RowLines(int shapeNo, const PT* points, unsigned short count, short angle, double baseGap, double apexGap,
              const SlopeEmit& emit) {
  const RowFrame row(points);
  double gap = 0.0;
  if (!RowSpacing(row, count, gap)) return;
  const double lean = angle != 0 ? std::tan(_f_pi() * std::abs(angle) / 180.0) : 0.0;
  const PT& top = row.p[0];
  const LN bottom(row.p[2], row.p[3]);

  // Shape 5: the right line of the last drawn symbol, waiting for the next
  // symbol's left line.
  bool pending = false;
  LN shared;
  double b = top.x + gap;
  for (int j = 0; j < count; ++j, b += std::fabs(row.Bottom(b)) + gap) {
    const double h = std::fabs(row.Bottom(b));
    PT lp(b, top.y), rp(b + h, top.y);
    const double mid = b + h / 2;
    PT apex(mid, row.Bottom(mid));
    if (angle != 0) {
      const LN axis(PT(mid, top.y), PT(angle > 0 ? mid + lean * h : mid - lean * h, row.Bottom(mid)));
      PT crossing;
      if (GetCrs(axis, bottom, &crossing) != 1) continue;
      apex = PT(crossing.x, crossing.y);
    }
    if (LN(lp, rp).IsLeft(apex)) std::swap(lp, rp);
    const bool last = j == count - 1;
    DrawShape(kRowShapes[shapeNo], shapeNo, lp, rp, apex, baseGap, apexGap, false, row.back,
              [&](int segment, const LN& line) {
                if (shapeNo != kSharingShape) {
                  emit(line);
                } else if (segment == kSharedLeft && pending) {
                  emit(LN(Mid(line.sp, shared.sp), Mid(line.ep, shared.ep)));
                  pending = false;
                } else if (segment == kSharedRight && !last) {
                  shared = line;
                  pending = true;
                } else {
                  emit(line);
                }
              });
  }
  if (pending) emit(shared);
}

unsigned short AutomaticCount(const PT* points) {
  if (!AllFinite(points, 4)) return 0;
  const RowFrame row(points);
  if (row.p[2].y * row.p[3].y < 0 || row.Degenerate()) return 0;
  // At most 101 symbols are counted: a count that would not end (a height
  // that is not a number, or too small to move a far position on) stops
  // there. A height counts as under 1 beyond the geometry's zero tolerance,
  // so that the frame's rounding does not decide a height of exactly 1.
  constexpr int kMaxCounted = 101;
  double h = row.p[0].x;
  int k = 0;
  for (int i = 0; i < kMaxCounted; ++i) {
    const double l = std::fabs(row.Bottom(h));
    h += l;
    if ((l < 1 && !_f_iszero(l - 1)) || h - row.p[1].x > 0.001) break;
    ++k;
  }
  return static_cast<unsigned short>(std::min(k, 100));
}

}  // namespace gorvane
