/*
 * Cuts lines and arcs to a polygon by splitting them at its edges and keeping the pieces whose
 * middle lies inside. HatchPolygon copies the outline and answers two questions, where a figure
 * crosses the edges and whether a point is inside; the clip functions sort those crossings along
 * the figure and test piece by piece. The edge index choice is read once, when a polygon is built.
 * The const CrossPoints methods share the scratch list edges_, so one polygon must not serve two
 * threads at once.
 */
#include "hatch_clip.h"

#include <cmath>
#include <utility>

#include "edge_index.h"

namespace gorvane {

namespace {

bool g_useIndex = true;

double Manhattan(const PT& a, const PT& b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y); }

}  // namespace

void UseEdgeIndex(bool on) { g_useIndex = on; }
bool UsesEdgeIndex() { return g_useIndex; }

HatchPolygon::HatchPolygon(const POLY& outline) {
  pts_.assign(outline.Pts(), outline.Pts() + outline.GetNo());
  // An empty outline gets no index and falls to the scans, which then find no edge, so no point is
  // inside.
  if (g_useIndex && !pts_.empty()) index_ = std::make_unique<EdgeIndex>(pts_);
}

// Defined here because unique_ptr needs the complete EdgeIndex to delete it, and the header only
// declares that class.
HatchPolygon::~HatchPolygon() = default;

LN HatchPolygon::Edge(int i) const {
  const std::size_t n = pts_.size();
  // The remainder joins the last point to the first; pts_ must not be empty.
  return LN(pts_[static_cast<std::size_t>(i)], pts_[(static_cast<std::size_t>(i) + 1) % n]);
}

void HatchPolygon::Edges(const RECTX& box, std::vector<int>& out) const {
  if (index_ != nullptr) {
    index_->Candidates(box, out);
    return;
  }
  out.resize(pts_.size());
  for (std::size_t i = 0; i < pts_.size(); ++i) out[i] = static_cast<int>(i);
}

bool HatchPolygon::IsInside(double x, double y) const {
  int count = 0;
  if (index_ != nullptr) {
    count = index_->RayCount(x, y);
  } else {
    const std::size_t n = pts_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (RayCrosses(pts_[i], pts_[(i + 1) % n], x, y)) ++count;
    }
  }
  return (count & 1) != 0;
}

void HatchPolygon::CrossPoints(const LN& line, std::vector<PT>& out) const {
  out.clear();
  RECTX box{std::min(line.sp.x, line.ep.x), std::min(line.sp.y, line.ep.y), std::max(line.sp.x, line.ep.x),
            std::max(line.sp.y, line.ep.y)};
  Edges(box, edges_);
  for (int i : edges_) {
    PT p;
    const short r = GetCrs(Edge(i), line, &p);
    if (r == 1 || r == 2) out.push_back(p);
  }
}

void HatchPolygon::CrossPoints(const ARC3& arc, std::vector<PT>& out) const {
  out.clear();
  if (!arc.IsOK()) return;
  const ARC round(arc);
  const double r = round.r();
  const PT& c = round.cp();
  // The box covers the whole circle, so it may name edges that the arc itself never reaches.
  Edges(RECTX{c.x - r, c.y - r, c.x + r, c.y + r}, edges_);
  for (int i : edges_) {
    PT p1, p2;
    const short code = GetCrs(Edge(i), round, &p1, &p2);
    if (code == 1 || code == 3) out.push_back(p1);
    if (code == 2) {
      out.push_back(p1);
      out.push_back(p2);
    }
  }
}

bool IsInsidePolygon(const HatchPolygon& polygon, double x, double y) { return polygon.IsInside(x, y); }

void ClipLineToPolygon(const LN& line, const HatchPolygon& polygon, std::vector<LN>& out) {
  out.clear();
  std::vector<PT> cuts;
  polygon.CrossPoints(line, cuts);
  auto keep = [&](const PT& a, const PT& b) {
    // This also drops the empty piece between two equal cuts, as at a vertex.
    if (Manhattan(a, b) <= 0.001) return;
    const PT m = LN(a, b).GetCenterPt();
    if (polygon.IsInside(m.x, m.y)) out.emplace_back(a, b);
  };
  if (cuts.empty()) {
    keep(line.sp, line.ep);
    return;
  }
  CrossPtSort(cuts.data(), static_cast<int>(cuts.size()), line);
  // The end closes the last piece. A line from x = -5 to 15 across a square from 0 to 10 is cut at
  // 0 and 10; of the middles -2.5, 5 and 12.5 only 5 is inside, so 0 to 10 is kept.
  cuts.push_back(line.ep);
  PT previous = line.sp;
  for (const PT& c : cuts) {
    keep(previous, c);
    previous = c;
  }
}

void ClipArcToPolygon(const ARC3& arc, const HatchPolygon& polygon, std::vector<ARCP>& out) {
  out.clear();
  std::vector<PT> cuts;
  polygon.CrossPoints(arc, cuts);
  if (cuts.empty()) {
    const PT m = arc.mp();
    if (polygon.IsInside(m.x, m.y)) out.emplace_back(arc);
    return;
  }
  SortAlongArcStart(cuts.data(), cuts.size(), arc.sp().x);
  cuts.push_back(arc.ep());
  ARCP piece(arc);
  piece.Sp(arc.sp());
  for (const PT& c : cuts) {
    piece.Ep(c);
    if (Manhattan(piece.sp(), piece.ep()) > 0.001) {
      const PT m = ARC(piece).GetCenterPt();
      if (polygon.IsInside(m.x, m.y)) out.push_back(piece);
    }
    // The start moves on even when the piece was dropped, or the next piece would include it.
    piece.Sp(piece.ep());
  }
}

void SortAlongArcStart(PT* points, std::size_t n, double startX) {
  if (points == nullptr) return;
  // Written as i + 1 < n because n - 1 would wrap around for an unsigned n of 0.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (std::fabs(startX - points[i].x) > std::fabs(startX - points[j].x)) std::swap(points[i], points[j]);
    }
  }
}

void ArcToChords(const ARC3& half, LN out[6]) {
  const PT s = half.sp(), m = half.mp(), e = half.ep();
  const double r = _f_length(s, e) / 2.0;
  // This is r times the cosine of 30 degrees. For s = (4, 0) and e = (0, 0), r is 2 and c about
  // 1.732, so the second point is about (3.732, 1). The left points also use s.y, so both ends
  // must be level.
  const double c = r * std::sqrt(3.0) / 2.0;
  const PT p[7] = {s,
                   PT(s.x - (r - c), s.y + r / 2.0),
                   PT(s.x - r / 2.0, s.y + c),
                   m,
                   PT(e.x + r / 2.0, s.y + c),
                   PT(e.x + (r - c), s.y + r / 2.0),
                   e};
  for (int i = 0; i < 6; ++i) out[i] = LN(p[i], p[i + 1]);
}

}  // namespace gorvane
