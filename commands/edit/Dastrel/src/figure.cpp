/*
 * Holds the geometry of one element in a variant and supplies what chaining and marking need from
 * it. MakeElementFigure reads an element and brings its geometry into drawing coordinates; the end
 * point queries and Reverse then let figures be put in order head to tail. ElementDivisionMtrx
 * gives the matrix whose inverse leads back to the element's own coordinates. For marking,
 * CFigureList::Draw sends each figure through the view matrix to a drawing tool, while
 * HatchMarkingContext keeps the device context's state and puts it back.
 */
#include "figure.h"

#include <memory>
#include <utility>

#include "Bormel/bormel.h"
#include "command/gcsr_func.h"

// Number -1 means that the figure belongs to no element; IsSameElement relies on it.
void CombFigure::Reset() {
  m_geometry = std::monostate();
  m_nElmNo = -1;
  m_nPieceNo = 0;
  m_ptPos = PT(0.0, 0.0, PT_NOZ);
}

// Drops the geometry alone; the element number, piece and position stay.
void CombFigure::Release() { m_geometry = std::monostate(); }

void CombFigure::Clear() {
  Release();
  Reset();
}

void CombFigure::CopyFrom(const CombFigure& other) {
  if (&other != this) *this = other;
}

void CombFigure::SetPoint(const PT& p) { m_geometry = p; }
void CombFigure::SetLine(const LN& l) { m_geometry = l; }
void CombFigure::SetPoly(const POLY& p) { m_geometry = p; }
void CombFigure::SetCircle(const CRCL& c) { m_geometry = c; }
void CombFigure::SetArc(const ARC3& a) { m_geometry = a; }
void CombFigure::SetOval(const Oval& o) { m_geometry = o; }
void CombFigure::SetOvalArc(const OvalArc& a) { m_geometry = a; }
void CombFigure::SetSpline(const Spline& s) { m_geometry = s; }
void CombFigure::SetBezier(const BZR& b) { m_geometry = b; }

// Returns 0 and leaves out untouched when there is no start: an empty figure, a circle, an oval,
// or a curve without points.
int CombFigure::GetStartPoint(PT& out) const {
  switch (Kind()) {
    case COMBFIG_POINT: out = *Point(); return 1;
    case COMBFIG_LINE: out = Line()->sp; return 1;
    case COMBFIG_POLY:
      if (Poly()->GetNo() == 0) return 0;
      out = (*Poly())[0];
      return 1;
    case COMBFIG_ARC: out = Arc()->sp(); return 1;
    case COMBFIG_OVALARC: out = GetOvalArc()->spt(1); return 1;
    case COMBFIG_SPLINE:
      if (GetSpline()->GetNo() == 0) return 0;
      out = GetSpline()->get(0);
      return 1;
    case COMBFIG_BEZIER:
      if (Bezier()->GetNo() == 0) return 0;
      out = Bezier()->get(0);
      return 1;
    default: return 0;
  }
}

int CombFigure::GetEndPoint(PT& out) const {
  switch (Kind()) {
    case COMBFIG_POINT: out = *Point(); return 1;
    case COMBFIG_LINE: out = Line()->ep; return 1;
    case COMBFIG_POLY:
      // Without this test an empty polyline would be read at index -1; the curves below have the
      // same guard.
      if (Poly()->GetNo() == 0) return 0;
      out = (*Poly())[Poly()->GetNo() - 1];
      return 1;
    case COMBFIG_ARC: out = Arc()->ep(); return 1;
    case COMBFIG_OVALARC: out = GetOvalArc()->ept(1); return 1;
    case COMBFIG_SPLINE:
      if (GetSpline()->GetNo() == 0) return 0;
      out = GetSpline()->get(GetSpline()->GetNo() - 1);
      return 1;
    case COMBFIG_BEZIER:
      if (Bezier()->GetNo() == 0) return 0;
      out = Bezier()->get(Bezier()->GetNo() - 1);
      return 1;
    default: return 0;
  }
}

// The end pairs change places and sign, because the curve now runs through its ends the other way:
// an end pair of (3, 4) becomes the start pair (-3, -4).
Spline ReversedSpline(const Spline& s) {
  POLY points(s.GetNo());
  for (int i = s.GetNo() - 1; i >= 0; --i) points.Add(s.get(i));
  Spline r(points, s.Mode());
  double a = 0.0, b = 0.0;
  s.GetEndPair(&a, &b);
  r.SetStartPair(-a, -b);
  s.GetStartPair(&a, &b);
  r.SetEndPair(-a, -b);
  return r;
}

BZR ReversedBezier(const BZR& b) {
  int n = b.GetNo();
  BZR r(n);
  for (int i = n - 1; i >= 0; --i) r.Add(b.get(i));
  for (int i = 0; i < n; ++i) {
    // Point i lands at n - 1 - i, so in a curve of 4 points a mark on 1 moves to 2. The marks
    // follow in a second pass, when all the points are in place.
    if (b.IsSegPt(i)) r.ChgSegPt(n - 1 - i, b.get(i));
  }
  r.Mode(b.Mode());
  return r;
}

// Exchanges what GetStartPoint and GetEndPoint return. Points, circles and ovals have no direction
// here and stay as they are.
void CombFigure::Reverse() {
  switch (Kind()) {
    case COMBFIG_LINE: {
      LN& l = std::get<LN>(m_geometry);
      std::swap(l.sp, l.ep);
      break;
    }
    case COMBFIG_POLY: m_geometry = ~*Poly(); break;
    case COMBFIG_ARC: {
      const ARC3& a = *Arc();
      // Passing the middle point keeps the arc on the same side of its chord. The new arc is
      // complete before the assignment replaces the one that a refers to.
      m_geometry = ARC3(a.ep(), a.mp(), a.sp());
      break;
    }
    case COMBFIG_OVALARC: {
      OvalArc& a = std::get<OvalArc>(m_geometry);
      a.dir = a.dir != 0 ? 0 : 1;
      break;
    }
    case COMBFIG_SPLINE: m_geometry = ReversedSpline(*GetSpline()); break;
    case COMBFIG_BEZIER: m_geometry = ReversedBezier(*Bezier()); break;
    default: break;
  }
}

// Goes by the kind and the curve's mode, not by distance: a polyline or arc whose ends meet still
// counts as open.
bool CombFigure::IsClosed() const {
  switch (Kind()) {
    case COMBFIG_CIRCLE:
    case COMBFIG_OVAL: return true;
    case COMBFIG_SPLINE: return GetSpline()->Mode() == 0;
    case COMBFIG_BEZIER: return Bezier()->Mode() == 0;
    default: return false;
  }
}

bool CombFigure::IsSameElement(int number, int piece) const {
  // The test for -1 keeps two figures without an element from counting as the same.
  return m_nElmNo != -1 && m_nElmNo == number && m_nPieceNo == piece;
}

MTRX ElementDivisionMtrx(UMBRELELM* elm) {
  if (elm == nullptr) return MTRX();
  // The division returned is owned here and deleted on return; without one the default matrix
  // stands in.
  std::unique_ptr<UMBRELDIVISION> division(elm->GetParentDivision());
  return division != nullptr ? division->GetMtrx() : MTRX();
}

// Builds a local figure and moves it to out only at the end, so a failure leaves out as it was.
// The piece number matters for lines and arcs; the other kinds are taken whole and keep piece 0.
// Polylines and curves with fewer than minPoints points are refused.
bool MakeElementFigure(UMBRELELM* elm, int piece, const MTRX& toDrawing, int minPoints, CombFigure& out) {
  if (elm == nullptr) return false;
  CombFigure fig;
  switch (elm->Code()) {
    case DELMCODE_LN: {
      LN l;
      if (!elm->GetLn(piece, l)) return false;
      l *= toDrawing;
      fig.SetLine(l);
      fig.m_nPieceNo = static_cast<short>(piece);
      break;
    }
    case DELMCODE_PLN: {
      POLY p;
      if (elm->ElmMode() == 1 || !elm->GetPoly(0, p) || p.GetNo() < minPoints) return false;
      p *= toDrawing;
      fig.SetPoly(p);
      break;
    }
    case DELMCODE_ARC: {
      ARC3 a;
      if (!elm->GetArc(piece, a)) return false;
      a *= toDrawing;
      fig.SetArc(a);
      fig.m_nPieceNo = static_cast<short>(piece);
      break;
    }
    case DELMCODE_SPL: {
      Spline s;
      // Mode 0 is what IsClosed calls closed; such a spline has no free ends to join.
      if (!elm->GetSpline(s) || s.Mode() == 0 || s.GetNo() < minPoints) return false;
      s *= toDrawing;
      fig.SetSpline(s);
      break;
    }
    case DELMCODE_BZR: {
      BZR b;
      // Stricter than for splines: any mode but 1 is refused, not just the closed one.
      if (!elm->GetBzr(b) || b.Mode() != 1 || b.GetNo() < minPoints) return false;
      b *= toDrawing;
      fig.SetBezier(b);
      break;
    }
    default: return false;
  }
  fig.m_nElmNo = static_cast<int>(elm->GetNo());
  // The move below replaces the whole of out, so its position is carried over first.
  fig.m_ptPos = out.m_ptPos;
  out = std::move(fig);
  return true;
}

HatchMarkingContext::HatchMarkingContext(CDC* dc) : m_pDC(dc), m_tool(dc) {
  if (m_pDC == nullptr) return;
  // Taken before SelectPen can put in a pen of its own, so the destructor has the caller's objects
  // to give back.
  m_hSavedPen = GetCurrentObject(m_pDC->GetSafeHdc(), OBJ_PEN);
  m_hSavedBrush = GetCurrentObject(m_pDC->GetSafeHdc(), OBJ_BRUSH);
  m_nSavedRop = m_pDC->GetROP2();
  m_nSavedBkMode = m_pDC->GetBkMode();
}

HatchMarkingContext::~HatchMarkingContext() {
  if (m_pDC == nullptr) return;
  HDC hdc = m_pDC->GetSafeHdc();
  if (m_hSavedPen != nullptr) ::SelectObject(hdc, m_hSavedPen);
  if (m_hSavedBrush != nullptr) ::SelectObject(hdc, m_hSavedBrush);
  // GetROP2 and GetBkMode return 0 on failure, so 0 means there is nothing to restore.
  if (m_nSavedRop != 0) m_pDC->SetROP2(m_nSavedRop);
  if (m_nSavedBkMode != 0) m_pDC->SetBkMode(m_nSavedBkMode);
  // m_pen and m_brush are deleted with the members, after they were selected out.
}

void HatchMarkingContext::SelectPen(int style, int width, COLORREF color) {
  if (m_pDC == nullptr) return;
  if (m_pen.GetSafeHandle() != nullptr) {
    // A pen must not be deleted while it is selected, so the saved one goes back in first. If
    // CreatePen then fails, drawing goes on with that saved pen.
    if (m_hSavedPen != nullptr) ::SelectObject(m_pDC->GetSafeHdc(), m_hSavedPen);
    m_pen.DeleteObject();
  }
  if (m_pen.CreatePen(style, width, color)) m_pDC->SelectObject(&m_pen);
}

namespace {

// Draws a sampled curve, when it has two points or more.
void DrawSampled(CDcDrawTool& tool, POLY& points, const MTRX& view) {
  if (points.GetNo() < 2) return;
  // Changes the caller's points in place; they must still be in drawing coordinates and must not
  // be used as such afterwards.
  points *= view;
  tool.Polyline(points);
}

// Each case transforms a copy or sampled points, so the figure itself keeps its drawing
// coordinates and can be drawn again for another view.
void DrawFigure(CDcDrawTool& tool, const CombFigure& fig, const MTRX& view) {
  switch (fig.Kind()) {
    case COMBFIG_LINE: {
      LN l = *fig.Line();
      l *= view;
      tool.Line(l);
      break;
    }
    case COMBFIG_POLY: {
      POLY p = *fig.Poly();
      p *= view;
      tool.Polyline(p);
      break;
    }
    case COMBFIG_CIRCLE: {
      CRCL c = *fig.Circle();
      view.XY(&c.c.x, &c.c.y);
      view.D(&c.r);
      tool.Circle(c);
      break;
    }
    case COMBFIG_ARC: {
      ARC3 a = *fig.Arc();
      a *= view;
      tool.Arc(a);
      break;
    }
    case COMBFIG_OVAL: {
      const Oval& o = *fig.GetOval();
      if (o.GetDivCount() <= 0) break;
      // The oval is sampled untransformed, since DrawSampled applies the view matrix to the
      // points.
      POLY p(o.GetDivCount() + 10);
      if (o.MakeOval(&p)) DrawSampled(tool, p, view);
      break;
    }
    case COMBFIG_OVALARC: {
      const OvalArc& a = *fig.GetOvalArc();
      if (a.GetDivCount() <= 0) break;
      POLY p(a.GetDivCount() + 10);
      if (a.MakeOvalArc(&p, 0)) DrawSampled(tool, p, view);
      break;
    }
    case COMBFIG_SPLINE: {
      Spline s = *fig.GetSpline();
      s.CurveSplit(20);
      POLY p;
      // The curve is computed before its points are fetched, and a failure of either step draws
      // nothing.
      if (s.MakeCurve() > 0 && s.GetCurve(&p) > 0) DrawSampled(tool, p, view);
      break;
    }
    case COMBFIG_BEZIER: {
      BZR b = *fig.Bezier();
      b.CurveSplit(20);
      POLY p;
      if (b.MakeCurve() > 0 && b.GetCurve(&p) > 0) DrawSampled(tool, p, view);
      break;
    }
    default: break;
  }
}

}  // namespace

void CFigureList::Draw(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, int) {
  if (dc == nullptr || IsEmpty()) return;
  // Stands before the two mode changes so that it saves the caller's settings; its destructor
  // restores them on return.
  HatchMarkingContext context(dc);
  dc->SetROP2(R2_COPYPEN);
  dc->SetBkMode(TRANSPARENT);
  MTRX toView = view != nullptr ? view->GetMtrx() : MTRX();
  const KGcsrFunc* marker = func;
  // The marker's own colour goes first, data.markColor serves when func is null. One pen does for
  // the whole list.
  context.SelectPen(PS_SOLID, 1, marker != nullptr ? marker->OnMarkColor(data) : data.markColor);
  for (POSITION pos = GetHeadPosition(); pos != nullptr;) DrawFigure(context.Tool(), GetNext(pos), toView);
}
