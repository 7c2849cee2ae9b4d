#include "Yorvel/dctool.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The device's coordinate space, on both axes.
constexpr double kDeviceLimit = 134217727.0;
constexpr double kTwoPi = 6.283185307179586476925286766559;

bool Finite(const PT& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool Inside(const RECTX& r, double x, double y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }

// Cuts the segment a-b to the rectangle (Liang-Barsky, edges inside). False
// when nothing of it lies there; cutStart / cutEnd tell whether an end moved.
// A moved end is put on the rectangle's edge that cut it, its other
// coordinate taken along the segment from a, which stays exact for ends far
// outside.
bool ClipSegment(const RECTX& r, PT& a, PT& b, bool& cutStart, bool& cutEnd) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - r.x1, r.x2 - a.x, a.y - r.y1, r.y2 - a.y};
  const double edge[4] = {r.x1, r.x2, r.y1, r.y2};
  double t0 = 0.0, t1 = 1.0;
  int e0 = -1, e1 = -1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return false;
      if (t > t0) {
        t0 = t;
        e0 = i;
      }
    } else {
      if (t < t0) return false;
      if (t < t1) {
        t1 = t;
        e1 = i;
      }
    }
  }
  const PT s = a;
  auto onEdge = [&](int i) {
    const double v = edge[i];
    PT out = i < 2 ? PT(v, s.y + (v - s.x) * (dy / dx)) : PT(s.x + (v - s.y) * (dx / dy), v);
    return PT(std::clamp(out.x, r.x1, r.x2), std::clamp(out.y, r.y1, r.y2));
  };
  cutStart = e0 >= 0;
  cutEnd = e1 >= 0;
  if (cutStart) a = onEdge(e0);
  if (cutEnd) b = onEdge(e1);
  return true;
}

POINT Pixel(const PT& p) { return POINT{_f_round(p.x), _f_round(p.y)}; }

// Draws the points as joined segments cut to the area: one Polyline call for
// each run of visible segments that join. 1 when something was drawn.
int DrawRuns(CDC* dc, const RECTX& area, const std::vector<PT>& pts) {
  int drawn = 0;
  std::vector<POINT> run;
  auto flush = [&] {
    if (run.size() >= 2 && dc->Polyline(run.data(), static_cast<int>(run.size()))) drawn = 1;
    run.clear();
  };
  bool joined = false;  // the last segment reached its end uncut
  for (std::size_t i = 1; i < pts.size(); ++i) {
    PT a = pts[i - 1], b = pts[i];
    bool cutStart = false, cutEnd = false;
    if (!ClipSegment(area, a, b, cutStart, cutEnd)) {
      flush();
      joined = false;
      continue;
    }
    if (!joined || cutStart) {
      flush();
      run.push_back(Pixel(a));
    }
    run.push_back(Pixel(b));
    joined = !cutEnd;
  }
  flush();
  return drawn;
}

// The angles (from th1, within the sweep) of the parts of the circle's arc
// that lie in the area, as [from, to] pairs.
std::vector<std::pair<double, double>> VisibleParts(const RECTX& area, const PT& c, double r, double th1,
                                                    double sweep) {
  std::vector<double> cuts{0.0, sweep};
  auto cutAt = [&](double dx, double dy) {
    const double rel = _f_c_angle(std::atan2(dy, dx) - th1);
    if (rel > 0.0 && rel < sweep) cuts.push_back(rel);
  };
  for (double x : {area.x1, area.x2}) {
    const double d = std::fabs(x - c.x);
    if (d > r) continue;
    const double h = std::sqrt((r - d) * (r + d));
    cutAt(x - c.x, h);
    cutAt(x - c.x, -h);
  }
  for (double y : {area.y1, area.y2}) {
    const double d = std::fabs(y - c.y);
    if (d > r) continue;
    const double w = std::sqrt((r - d) * (r + d));
    cutAt(w, y - c.y);
    cutAt(-w, y - c.y);
  }
  std::sort(cuts.begin(), cuts.end());
  std::vector<std::pair<double, double>> parts;
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    const double a = cuts[i - 1], b = cuts[i];
    if (!(b > a)) continue;
    const double m = th1 + (a + b) / 2.0;
    if (!Inside(area, c.x + r * std::cos(m), c.y + r * std::sin(m))) continue;
    if (!parts.empty() && parts.back().second == a) {
      parts.back().second = b;
    } else {
      parts.emplace_back(a, b);
    }
  }
  return parts;
}

// The visible parts of a large circle's arc as chords.
int DrawChords(CDC* dc, const RECTX& area, const PT& c, double r, double th1,
               const std::vector<std::pair<double, double>>& parts) {
  // A chord of angle s lies r * (1 - cos(s / 2)) from the curve: a quarter
  // pixel at most.
  const double step = 2.0 * std::acos(std::max(-1.0, 1.0 - 0.25 / r));
  int drawn = 0;
  for (const auto& [from, to] : parts) {
    const double n = std::clamp(std::ceil((to - from) / step), 1.0, 65536.0);
    std::vector<PT> pts;
    pts.reserve(static_cast<std::size_t>(n) + 1);
    for (double i = 0.0; i <= n; i += 1.0) {
      const double t = th1 + from + (to - from) * (i / n);
      pts.emplace_back(c.x + r * std::cos(t), c.y + r * std::sin(t));
    }
    drawn |= DrawRuns(dc, area, pts);
  }
  return drawn;
}

bool FitsDevice(const PT& c, double r) {
  return std::fabs(c.x) + r <= kDeviceLimit && std::fabs(c.y) + r <= kDeviceLimit;
}

}  // namespace

CDcDrawTool::CDcDrawTool(CDC* dc)
    : m_pDC(dc), m_area{-kDeviceLimit, -kDeviceLimit, kDeviceLimit, kDeviceLimit}, m_bOpen(true) {}

CDcDrawTool::CDcDrawTool(CDC* dc, double left, double top, double right, double bottom) : CDcDrawTool(dc) {
  if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) {
    m_bOpen = false;
    return;
  }
  m_area.x1 = std::max(std::min(left, right), -kDeviceLimit);
  m_area.x2 = std::min(std::max(left, right), kDeviceLimit);
  m_area.y1 = std::max(std::min(top, bottom), -kDeviceLimit);
  m_area.y2 = std::min(std::max(top, bottom), kDeviceLimit);
  m_bOpen = m_area.x1 <= m_area.x2 && m_area.y1 <= m_area.y2;
}

CDcDrawTool::~CDcDrawTool() = default;

int CDcDrawTool::Line(const LN& line) {
  if (!m_bOpen || m_pDC == nullptr || m_pDC->GetSafeHdc() == nullptr) return 0;
  if (!Finite(line.sp) || !Finite(line.ep)) return 0;
  PT a = line.sp, b = line.ep;
  bool cutStart = false, cutEnd = false;
  if (!ClipSegment(m_area, a, b, cutStart, cutEnd)) return 0;
  const POINT pa = Pixel(a), pb = Pixel(b);
  m_pDC->MoveTo(pa.x, pa.y);
  return m_pDC->LineTo(pb.x, pb.y) ? 1 : 0;
}

int CDcDrawTool::Polyline(const POLY& points) {
  if (!m_bOpen || m_pDC == nullptr || m_pDC->GetSafeHdc() == nullptr || points.GetNo() < 2) return 0;
  std::vector<PT> pts(points.Pts(), points.Pts() + points.GetNo());
  for (const PT& p : pts) {
    if (!Finite(p)) return 0;
  }
  return DrawRuns(m_pDC, m_area, pts);
}

int CDcDrawTool::Circle(const CRCL& circle) {
  if (!m_bOpen || m_pDC == nullptr || m_pDC->GetSafeHdc() == nullptr) return 0;
  const PT& c = circle.c;
  const double r = circle.r;
  if (!Finite(c) || !std::isfinite(r) || !(r > 0.0)) return 0;
  std::vector<std::pair<double, double>> parts = VisibleParts(m_area, c, r, 0.0, kTwoPi);
  if (parts.empty()) return 0;
  if (!FitsDevice(c, r)) return DrawChords(m_pDC, m_area, c, r, 0.0, parts);
  const int right = _f_round(c.x + r), y = _f_round(c.y);
  return m_pDC->Arc(_f_round(c.x - r), _f_round(c.y - r), right, _f_round(c.y + r), right, y, right, y) ? 1 : 0;
}

int CDcDrawTool::Arc(const ARC3& arc) {
  if (!m_bOpen || m_pDC == nullptr || m_pDC->GetSafeHdc() == nullptr) return 0;
  if (!Finite(arc.sp()) || !Finite(arc.mp()) || !Finite(arc.ep()) || !arc.IsOK()) return 0;
  const ARC a(arc);
  const PT& c = a.cp();
  const double r = a.r();
  if (!Finite(c) || !std::isfinite(r)) return 0;
  std::vector<std::pair<double, double>> parts = VisibleParts(m_area, c, r, a.th1(), a.Sweep());
  if (parts.empty()) return 0;
  if (!FitsDevice(c, r)) return DrawChords(m_pDC, m_area, c, r, a.th1(), parts);
  // Arc runs counter-clockwise on the screen from its start to its end.
  const bool screenCcw = arc.ClockWise(true) < 0;
  const POINT from = Pixel(screenCcw ? arc.sp() : arc.ep());
  const POINT to = Pixel(screenCcw ? arc.ep() : arc.sp());
  return m_pDC->Arc(_f_round(c.x - r), _f_round(c.y - r), _f_round(c.x + r), _f_round(c.y + r), from.x, from.y,
                    to.x, to.y)
             ? 1
             : 0;
}
