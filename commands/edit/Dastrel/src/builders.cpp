// The three builders of the combine run (area_ln_page.h says what each
// makes).
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "area_ln_page.h"

namespace {

// How far the sweeps of an arc chain may miss a whole turn and still make
// one: the joints may each be off by the tolerance.
double TurnSlack(int joints, double tol, double radius) {
  // Each joint may be off by tol, which seen from the centre is an angle of tol / radius; the
  // extra one stands for the closing joint between the last arc and the first. Three arcs (2
  // joints) at tol 0.01 and radius 10 give 3 * 0.001 = 0.003 rad. A radius of 0 would divide by
  // zero, so it gets the rounding margin alone.
  return radius > 0.0 ? (joints + 1) * tol / radius + 1e-9 : 1e-9;
}

// The points of a curve figure (a spline's turned into a Bezier curve's
// when asked) and its segment points.
struct CurvePoints {
  std::vector<PT> pts;
  std::vector<bool> seg;
};

// A spline's points are taken as they stand, none marked as a segment point. Both lists have the
// same length, and a figure of another kind leaves both empty.
CurvePoints PointsOf(const CombFigure& fig) {
  CurvePoints out;
  if (const Spline* s = fig.GetSpline()) {
    for (int i = 0; i < s->GetNo(); ++i) out.pts.push_back(s->get(i));
    out.seg.assign(out.pts.size(), false);
  } else if (const BZR* b = fig.Bezier()) {
    for (int i = 0; i < b->GetNo(); ++i) {
      out.pts.push_back(b->get(i));
      out.seg.push_back(b->IsSegPt(i));
    }
  }
  return out;
}

}  // namespace

// The counterpart of GatherSources, which draws the sources with 5: the builders' failing returns
// after that draw come through here, so a refused chain does not keep that look.
void CAreaLnPage::RedrawNormal(std::vector<Source>& sources) {
  for (Source& s : sources) DrawSelectObj(s.elm.get(), 2);
}

// The sources keep the order of figs but point into it, so figs must outlive out. A figure whose
// element cannot be opened is left out, which can make the sources fewer than the figures.
void CAreaLnPage::OpenElements(const CFigureList& figs, ChainElements& out) {
  UMBREL* model = Model();
  out.sources.clear();
  out.lastOpened = false;
  for (POSITION pos = figs.GetHeadPosition(); pos != nullptr;) {
    const CombFigure& fig = figs.GetNext(pos);
    std::unique_ptr<UMBRELELM> elm(Bormel_CreateElm(model, static_cast<ULONG>(fig.m_nElmNo), nullptr));
    // Overwritten on each pass, so in the end it tells about the last figure alone. The builders
    // take sources.back() as the element to keep, and that is the chain's last one only when this
    // is true.
    out.lastOpened = elm != nullptr;
    if (elm != nullptr) out.sources.push_back(Source{&fig, std::move(elm)});
  }
}

// After true, sources.back() exists and belongs to the chain's last figure; the builders rely on
// both. extSource stays null when keepNo is -1 or no source has that number.
bool CAreaLnPage::GatherSources(ChainElements& elms, int keepNo, UMBRELELM** extSource) {
  *extSource = nullptr;
  for (Source& s : elms.sources) {
    if (keepNo != -1 && s.elm->GetNo() == static_cast<ULONG>(keepNo)) *extSource = s.elm.get();
    DrawSelectObj(s.elm.get(), 5);
  }
  if (elms.sources.empty() || !elms.lastOpened) {
    RedrawNormal(elms.sources);
    return false;
  }
  return true;
}

// For results the last element cannot hold. The new element takes the last source's attributes and
// division, and is complete before it is appended.
bool CAreaLnPage::FinishNew(std::vector<Source>& sources, UMBRELELM* extSource, UMBRELELM& created, int* out) {
  UMBRELELM* kept = sources.back().elm.get();
  created.CopyAttr(kept);
  created.CopySysExtParam(kept, 0, 0, 1);
  UMBREL* model = Model();
  if (extSource != nullptr) CopyExtData(model, extSource, model, &created);
  std::unique_ptr<UMBRELDIVISION> division(kept->GetParentDivision());
  ULONG no = division != nullptr ? division->Append(&created, -1) : UMBREL_NONE;
  if (no == UMBREL_NONE) {
    RedrawNormal(sources);
    return false;
  }
  KCmdDraw_SingleElm request(division.get(), &created, 0, 0, 0);
  GetCmdData()->DrawData(request, Bormel_GetNowPageNo(), 0x100, 1, 1);
  *out = static_cast<int>(no);
  // Only after the append has succeeded do the sources go, so a failure above loses no element.
  // The last one goes too, since the new element replaces them all.
  for (Source& s : sources) {
    s.elm->Remove();
    s.elm->Flush();
  }
  return true;
}

// The last element takes the joined geometry and keeps its number. The caller sets the geometry
// while making the call; when that failed, Flush is not reached and nothing is written or removed.
bool CAreaLnPage::FinishRewrite(std::vector<Source>& sources, bool geometrySet, int* out) {
  UMBRELELM* kept = sources.back().elm.get();
  if (!geometrySet || kept->Flush() == 0) {
    RedrawNormal(sources);
    return false;
  }
  DrawSelectObj(kept, 2);
  *out = static_cast<int>(kept->GetNo());
  // Stops before the last source, which now holds the result: of three sources, 0 and 1 are
  // removed and 2 stays.
  for (std::size_t i = 0; i + 1 < sources.size(); ++i) {
    sources[i].elm->Remove();
    sources[i].elm->Flush();
  }
  return true;
}

bool CAreaLnPage::BuildPolyline(ChainElements& elms, int keepNo, bool makeNew, double, int* out) {
  std::vector<Source>& sources = elms.sources;
  UMBRELELM* extSource = nullptr;
  if (!GatherSources(elms, keepNo, &extSource)) return false;
  UMBRELELM* kept = sources.back().elm.get();
  POLY points;
  for (const Source& s : sources) {
    if (const LN* l = s.fig->Line()) {
      points.Add(l->sp);
      points.Add(l->ep);
    } else if (const POLY* p = s.fig->Poly()) {
      for (int i = 0; i < p->GetNo(); ++i) points.Add((*p)[i]);
    }
  }
  // The figures are in drawing coordinates, the element stores those of its division; the inverse
  // matrix leads back.
  points *= ~ElementDivisionMtrx(kept);
  // A chain ending in a line has no polyline to rewrite: it makes a new one.
  if (makeNew || kept->Code() != DELMCODE_PLN) {
    UMBRELROOT root(Model());
    DELM_PLN created(Model(), UMBREL_NONE, UMBREL_NONE, nullptr);
    if (created.SetPoly(0, points) == 0) {
      RedrawNormal(sources);
      return false;
    }
    return FinishNew(sources, extSource, created, out);
  }
  return FinishRewrite(sources, kept->SetPoly(0, points) != 0, out);
}

// Centre, radius and turning direction come from the first arc, the far end from the last. The
// summed sweeps decide between a refusal, a new circle and a longer last arc.
bool CAreaLnPage::BuildArc(ChainElements& elms, int keepNo, double tol, int* out) {
  std::vector<Source>& sources = elms.sources;
  UMBRELELM* extSource = nullptr;
  if (!GatherSources(elms, keepNo, &extSource)) return false;
  UMBRELELM* kept = sources.back().elm.get();
  const ARC3* first = sources.front().fig->Arc();
  const ARC3* last = sources.back().fig->Arc();
  if (first == nullptr || last == nullptr) {
    RedrawNormal(sources);
    return false;
  }
  PT s = first->sp();
  PT e = last->ep();
  PT c = first->cp();
  double r = first->r();
  // Decides the order in which the ends go to ARCP below: s, e with true, or e, s with false.
  bool counterClockwise = first->ClockWise(false) == -1;
  double sweep = 0.0;
  for (const Source& src : sources) {
    if (const ARC3* a = src.fig->Arc()) sweep += ARC(*a).Sweep();
  }
  double turn = 2.0 * std::numbers::pi;
  double slack = TurnSlack(static_cast<int>(sources.size()) - 1, tol, r);
  // Two arcs of 200 and 170 degrees with radius 10 and tol 0.01 sum to 6.458 rad, above 6.283 +
  // 0.002, and are refused.
  if (sweep > turn + slack) {  // the arcs overlap beyond a whole turn
    RedrawNormal(sources);
    return false;
  }
  MTRX toDivision = ~ElementDivisionMtrx(kept);
  // Both tests are needed: the ends also lie close together in a chain of very short arcs, and
  // only the sweep tells that from a full circle.
  if (_f_length(s, e) <= tol && sweep >= turn - slack) {
    UMBRELROOT root(Model());
    DELM_CRL created(Model(), UMBREL_NONE, UMBREL_NONE, nullptr);
    CRCL circle(c, r);
    toDivision.XY(&circle.c.x, &circle.c.y);
    toDivision.D(&circle.r);
    if (created.SetCrcl(0, circle) == 0) {
      RedrawNormal(sources);
      return false;
    }
    return FinishNew(sources, extSource, created, out);
  }
  // The arc from s to e, turning as the first arc does.
  ARCP joined = counterClockwise ? ARCP(c, r, s, e, true) : ARCP(c, r, e, s, false);
  ARC3 arc{ARC(joined)};
  arc *= toDivision;
  return FinishRewrite(sources, kept->SetArc(0, arc, 0) != 0, out);
}

// Splines alone rewrite the last spline, Bezier curves alone rewrite the last Bezier curve, and a
// mixture becomes a new Bezier element in place of all the sources.
bool CAreaLnPage::BuildCurve(ChainElements& elms, int keepNo, int* out) {
  std::vector<Source>& sources = elms.sources;
  UMBRELELM* extSource = nullptr;
  if (!GatherSources(elms, keepNo, &extSource)) return false;
  UMBRELELM* kept = sources.back().elm.get();
  int splines = 0;
  int beziers = 0;
  // The point sequence: every figure's points, the two touching ends of
  // neighbours replaced by their middle (the joint).
  std::vector<PT> seq;
  std::vector<bool> seg;
  std::vector<std::size_t> joints;
  const std::size_t n = sources.size();
  for (std::size_t i = 0; i < n; ++i) {
    const CombFigure& fig = *sources[i].fig;
    if (fig.GetSpline() != nullptr) ++splines;
    if (fig.Bezier() != nullptr) ++beziers;
    CurvePoints cp = PointsOf(fig);
    // Ends at a joint are skipped here because their middle is added below. Two figures of 4
    // points give 3 + 1 + 3 = 7 points with the joint at index 3. The test for an empty list keeps
    // size() - 1 from wrapping round.
    std::size_t from = i == 0 ? 0 : 1;
    std::size_t to = i + 1 == n ? cp.pts.size() : (cp.pts.empty() ? 0 : cp.pts.size() - 1);
    for (std::size_t k = from; k < to; ++k) {
      seq.push_back(cp.pts[k]);
      seg.push_back(cp.seg[k]);
    }
    if (i + 1 < n) {
      PT end, start;
      fig.GetEndPoint(end);
      sources[i + 1].fig->GetStartPoint(start);
      joints.push_back(seq.size());
      // Ends at x = 10 and 10.002 meet at 10.001; the height is the earlier figure's.
      seq.push_back(PT((end.x + start.x) / 2.0, (end.y + start.y) / 2.0, end.z));
      seg.push_back(false);
    }
  }
  MTRX toDivision = ~ElementDivisionMtrx(kept);
  if (beziers == 0) {
    const Spline* firstSpline = sources.front().fig->GetSpline();
    const Spline* lastSpline = sources.back().fig->GetSpline();
    if (firstSpline == nullptr || lastSpline == nullptr) {
      RedrawNormal(sources);
      return false;
    }
    Spline joined(static_cast<int>(seq.size()) + 1);
    for (const PT& p : seq) joined.Add(p);
    // The outer ends keep the pairs of the first and last spline; those at the joints are dropped.
    double a = 0.0, b = 0.0;
    firstSpline->GetStartPair(&a, &b);
    joined.SetStartPair(a, b);
    lastSpline->GetEndPair(&a, &b);
    joined.SetEndPair(a, b);
    joined *= toDivision;
    return FinishRewrite(sources, kept->Code() == DELMCODE_SPL && kept->SetSpline(joined) != 0, out);
  }
  BZR joined(static_cast<int>(seq.size()) + 1);
  for (const PT& p : seq) joined.Add(p);
  for (std::size_t i = 0; i < seq.size(); ++i) {
    if (seg[i]) joined.ChgSegPt(static_cast<int>(i), seq[i]);
  }
  joined *= toDivision;
  if (splines == 0) {
    for (std::size_t j : joints) {
      // Read back from joined, which is already in division coordinates; seq still holds the point
      // in drawing coordinates.
      PT p = joined.get(static_cast<int>(j));
      joined.ChgSegPt(static_cast<int>(j), p);
    }
    return FinishRewrite(sources, kept->Code() == DELMCODE_BZR && kept->SetBzr(joined) != 0, out);
  }
  UMBRELROOT root(Model());
  DELM_BZR created(Model(), UMBREL_NONE, UMBREL_NONE, nullptr);
  if (created.SetBzr(joined) == 0) {
    RedrawNormal(sources);
    return false;
  }
  return FinishNew(sources, extSource, created, out);
}
