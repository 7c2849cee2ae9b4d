/*
 * Builds a run of figures joined end to end, either one at a time through Append or by walking the
 * drawing from joint to joint. Both ways take the list's tail as the place to go on from, and a
 * new figure normally starts at the joint. For each step the search asks FindConnection for a
 * single candidate, which is sifted by IsConnectable and Contains and turned into a figure by
 * BuildFound. The search can also hang its first find on the start of a lone figure without
 * turning that figure, so the running order is settled in the copy CopyOriented makes.
 */
#include "figure_chain.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Bormel/bormel.h"
#include "command/shared_geometry.h"

namespace {

double Dist(const PT& a, const PT& b) { return _f_length(a, b); }

// Both arcs lie on one circle: centres within tol, radii within 1e-4.
bool OnOneCircle(const ARC3& a, const ARC3& b, double tol) {
  return Dist(a.cp(), b.cp()) <= tol && IsNearZero(a.r() - b.r()) != 0;
}

bool IsStraight(int figureKind) { return figureKind == COMBFIG_LINE || figureKind == COMBFIG_POLY; }
bool IsCurve(int figureKind) { return figureKind == COMBFIG_SPLINE || figureKind == COMBFIG_BEZIER; }

}  // namespace

CFigureChain::CFigureChain(UMBREL* model, int unused) : m_pModel(model), m_nUnused(unused) {}

CFigureChain::~CFigureChain() { m_Figures.RemoveAll(); }

int CFigureChain::Append(const CombFigure& fig) {
  if (m_Figures.IsEmpty()) {
    m_Figures.AddTail(fig);
    return 1;
  }
  // Tested after the empty case, so that a circle can still open a chain. While it is the tail,
  // its missing end points make the test below refuse any further figure.
  if (fig.IsClosed()) return 0;
  CombFigure& tail = m_Figures.GetTail();
  // Compares with the tail alone; a caller that must keep out earlier figures asks Contains first.
  if (fig.Kind() == tail.Kind() && tail.IsSameElement(fig.m_nElmNo, fig.m_nPieceNo)) return 0;
  PT ts, te, ns, ne;
  if (!tail.GetStartPoint(ts) || !tail.GetEndPoint(te) || !fig.GetStartPoint(ns) || !fig.GetEndPoint(ne)) return 0;

  // A chain of one figure: the first figure is turned towards the new one
  // (ties keep it).
  CombFigure first;
  bool turnFirst = false;
  if (m_Figures.GetCount() == 1) {
    // m1 and m2 are the shortest gaps from the first figure's start and end to the new figure.
    // With (0,0)-(10,0) and a new line (0,5)-(0,1), m1 is 1 and m2 about 10.05, so the first is
    // turned and te becomes (0,0). The new line's ends then lie 5 and 1 away, so it is turned too
    // and starts at (0,1).
    double m1 = std::min(Dist(ts, ns), Dist(ts, ne));
    double m2 = std::min(Dist(te, ns), Dist(te, ne));
    if (m2 > m1) {
      first = tail;
      first.Reverse();
      turnFirst = true;
      std::swap(ts, te);
    }
  }
  const CombFigure& last = turnFirst ? first : tail;

  // The new figure starts at its end nearer to the tail's end; a tie goes by
  // the tail's position.
  CombFigure add(fig);
  double d5 = Dist(te, ns);
  double d6 = Dist(te, ne);
  if (!_f_iszero(d5 - d6)) {
    if (d6 < d5) add.Reverse();
  } else if (Dist(last.m_ptPos, ne) < Dist(last.m_ptPos, ns)) {
    add.Reverse();
  }
  // Arcs of a chain turn one way.
  if (last.Kind() == COMBFIG_ARC && add.Kind() == COMBFIG_ARC) {
    // Outranks the choice by distance: a new arc of the opposite sense is turned even if it then
    // starts at its far end. A sense of 0 on either side leaves it alone.
    int tailSense = last.Arc()->ClockWise(false);
    int addSense = add.Arc()->ClockWise(false);
    if (tailSense != 0 && addSense != 0 && tailSense != addSense) add.Reverse();
  }

  // The turned first figure is written back after the new one is in the list, so running out of
  // memory in AddTail leaves the chain unchanged.
  m_Figures.AddTail(add);
  if (turnFirst) m_Figures.GetHead() = std::move(first);
  return 1;
}

int CFigureChain::IsSingleClosed() const {
  return m_Figures.GetCount() == 1 && m_Figures.GetHead().IsClosed() ? 1 : 0;
}

int CFigureChain::Contains(int elementNo, int pieceNo) const {
  for (POSITION pos = m_Figures.GetHeadPosition(); pos != nullptr;) {
    if (m_Figures.GetNext(pos).IsSameElement(elementNo, pieceNo)) return 1;
  }
  return 0;
}

void CFigureChain::RemoveElement(int elementNo) {
  for (POSITION pos = m_Figures.GetHeadPosition(); pos != nullptr;) {
    POSITION at = pos;
    // GetNext moves pos on, so the node to remove is kept in at. The piece number plays no part
    // here.
    if (m_Figures.GetNext(pos).m_nElmNo == elementNo) {
      m_Figures.RemoveAt(at);
      return;
    }
  }
}

int CFigureChain::CopyOriented(CFigureList& out) const {
  out.RemoveAll();
  bool turnFirst = false;
  if (m_Figures.GetCount() >= 2) {
    POSITION pos = m_Figures.GetHeadPosition();
    const CombFigure& a = m_Figures.GetNext(pos);
    const CombFigure& b = m_Figures.GetNext(pos);
    PT as, ae, bs;
    // The second figure already starts at the joint, so its start is enough to judge by. A stored
    // (0,0)-(10,0) followed by (0,0)-(0,5) gives 0 < 10, and the copy of the first runs
    // (10,0)-(0,0).
    if (a.GetStartPoint(as) && a.GetEndPoint(ae) && b.GetStartPoint(bs)) turnFirst = Dist(as, bs) < Dist(ae, bs);
  }
  for (POSITION pos = m_Figures.GetHeadPosition(); pos != nullptr;) {
    bool isFirst = pos == m_Figures.GetHeadPosition();
    POSITION added = out.AddTail(m_Figures.GetNext(pos));
    if (isFirst && turnFirst) out.GetAt(added).Reverse();
  }
  return out.IsEmpty() ? 0 : 1;
}

void CFigureChain::DrawMonitor(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc,
                               int flag) const {
  CFigureList figs;
  if (CopyOriented(figs) == 1) figs.Draw(func, data, view, dc, flag);
}

bool CFigureChain::IsConnectable(const CombFigure& fig, double tol) const {
  if (m_Figures.IsEmpty()) return true;
  const CombFigure& last = m_Figures.GetTail();
  // Apart from arcs the kinds alone decide, and no gap between end points is measured. A tail of
  // another kind, such as a circle, takes no follower.
  if (IsStraight(last.Kind())) return IsStraight(fig.Kind());
  if (last.Kind() == COMBFIG_ARC) return fig.Kind() == COMBFIG_ARC && OnOneCircle(*last.Arc(), *fig.Arc(), tol);
  if (IsCurve(last.Kind())) return IsCurve(fig.Kind());
  return false;
}

bool CFigureChain::IsConnectable(UMBRELELM* elm, double tol) const {
  if (m_Figures.IsEmpty()) return true;
  if (elm == nullptr) return false;
  const CombFigure& last = m_Figures.GetTail();
  int code = elm->Code();
  if (IsStraight(last.Kind())) return code == DELMCODE_LN || code == DELMCODE_PLN;
  if (last.Kind() == COMBFIG_ARC) {
    ARC3 arc;
    if (code != DELMCODE_ARC || !elm->GetArc(0, arc)) return false;
    // The chain's arc is in drawing coordinates, so the element's arc has to be brought there
    // first: in a division scaled by 2, a stored radius of 5 is compared as 10.
    arc *= ElementDivisionMtrx(elm);
    return OnOneCircle(*last.Arc(), arc, tol);
  }
  if (IsCurve(last.Kind())) return code == DELMCODE_SPL || code == DELMCODE_BZR;
  return false;
}

namespace {

// The pieces a point selection of the connection search asks for: pieces,
// elements inside groups, and the host's further bits.
constexpr ULONG kSearchSelectMode = 0x54388;

struct Candidate {
  ULONG elmNo = UMBREL_NONE;
  int piece = 0;
  WORD pieceKind = 0;
};

// The figure of a found element, turned to start at its end nearer to P
// (ties keep the stored direction), with its position.
bool BuildFound(UMBRELELM* elm, const Candidate& c, const MTRX& toDrawing, const PT& p, CombFigure& out) {
  int code = elm->Code();
  bool wholeCurve = code == DELMCODE_PLN || code == DELMCODE_SPL || code == DELMCODE_BZR;
  CombFigure fig;
  if (c.pieceKind == UMBRELPIECE_ARC) {
    if (code != DELMCODE_ARC || !MakeElementFigure(elm, c.piece, toDrawing, 0, fig)) return false;
    if (!ARC(*fig.Arc()).IsOK()) return false;
    if (Dist(p, fig.Arc()->ep()) < Dist(p, fig.Arc()->sp())) fig.Reverse();
    fig.m_ptPos = fig.Arc()->mp();
  } else if (c.pieceKind == UMBRELPIECE_CURVE || (c.pieceKind == UMBRELPIECE_LINE && wholeCurve)) {
    // Two points are needed because the middle of the first segment becomes the position. Polyline
    // (0,0), (10,0), (10,10) found at (10,10) is turned, its first segment is then (10,10)-(10,0)
    // and the position (10,5).
    if (!wholeCurve || !MakeElementFigure(elm, 0, toDrawing, 2, fig)) return false;
    PT s, e;
    fig.GetStartPoint(s);
    fig.GetEndPoint(e);
    if (Dist(p, e) < Dist(p, s)) fig.Reverse();
    PT p0, p1;
    switch (fig.Kind()) {
      case COMBFIG_POLY: p0 = (*fig.Poly())[0]; p1 = (*fig.Poly())[1]; break;
      case COMBFIG_SPLINE: p0 = fig.GetSpline()->get(0); p1 = fig.GetSpline()->get(1); break;
      default: p0 = fig.Bezier()->get(0); p1 = fig.Bezier()->get(1); break;
    }
    fig.m_ptPos = LN(p0, p1).GetCenterPt();
  } else if (c.pieceKind == UMBRELPIECE_LINE) {
    LN l;
    if (!elm->GetLn(c.piece, l)) return false;
    l *= toDrawing;
    if (Dist(p, l.ep) < Dist(p, l.sp)) std::swap(l.sp, l.ep);
    fig.SetLine(l);
    // This branch does not go through MakeElementFigure, so it sets the tags itself; without them
    // Contains could not recognise the line later.
    fig.m_nElmNo = static_cast<int>(elm->GetNo());
    fig.m_nPieceNo = static_cast<short>(c.piece);
    fig.m_ptPos = l.GetCenterPt();
  } else {
    return false;
  }
  out = std::move(fig);
  return true;
}

}  // namespace

// The tolerance does not widen the selection at the point; it is passed to IsConnectable, where it
// limits the distance between arc centres.
int CFigureChain::FindConnection(CKDocument* doc, CView* view, UMBREL* model, const PT& point, double tol,
                                 CombFigure& out) {
  if (doc == nullptr || view == nullptr || model == nullptr || !view->IsKindOf(RUNTIME_CLASS(CKDocView))) return 0;
  auto* docView = static_cast<CKDocView*>(view);
  if (docView->GetDocument() != doc) return 0;
  std::unique_ptr<UMBRELPAGE> page(model->CreatePageObjFromOrder(docView->GetPageOrder()));
  if (page == nullptr) return 0;

  UmbrelSelect result(model);
  CKCadUmbrelSelectFuncBase filter(doc, 0, nullptr);
  UmbrelSelData request(model, nullptr, docView->GetPageOrder(), docView->GetMtrx(), kSearchSelectMode,
                        UMBRELSELECT_AREA(point), &filter, &result, 9999);
  if (page->Select(&request) == 0 || request.Finish(nullptr) == 0) return 0;

  // One candidate is one element and piece, however many of its pieces touch.
  Candidate found;
  int count = 0;
  UMBRELSELECT_PIECE piece;
  for (int i = 0; i < result.GetPieceCnt() && count < 2; ++i) {
    if (!result.GetPiece(i, piece)) continue;
    std::unique_ptr<UMBRELELM> elm(Bormel_CreateElm(model, piece.elmNo, nullptr));
    if (elm == nullptr || !IsConnectable(elm.get(), tol)) continue;
    int code = elm->Code();
    int pieceNo = (code == DELMCODE_PLN || code == DELMCODE_SPL || code == DELMCODE_BZR) ? 0 : piece.index;
    // The figure being extended touches its own end point. Counted as a candidate, it would make a
    // plain joint look like a branch.
    if (Contains(static_cast<int>(piece.elmNo), pieceNo)) continue;
    // One kept candidate is enough to compare with, as the loop ends at the second. Two lines of a
    // polyline meeting at the point both get piece number 0 and count once.
    if (count == 1 && found.elmNo == piece.elmNo && found.piece == pieceNo) continue;
    found = Candidate{piece.elmNo, pieceNo, piece.kind};
    ++count;
  }
  if (count != 1) return 0;

  MTRX toDrawing;
  // Created anew because the loop above asked for no matrix.
  std::unique_ptr<UMBRELELM> elm(Bormel_CreateElm(model, found.elmNo, &toDrawing));
  if (elm == nullptr) return 0;
  return BuildFound(elm.get(), found, toDrawing, point, out) ? 1 : 0;
}

int CFigureChain::SearchConnections(CKDocument* doc, CView* view, UMBREL* model, double tol) {
  if (m_Figures.IsEmpty()) return 0;
  bool added = false;
  PT lastPoint;
  for (;;) {
    CombFigure w = m_Figures.GetTail();
    PT e;
    if (w.IsClosed() || !w.GetEndPoint(e)) break;
    // The tail ends where it was joined on, so going on would search the same joint again.
    if (added && IsSamePoint(e, lastPoint)) break;
    CombFigure f;
    if (FindConnection(doc, view, model, e, tol, f) == 0) {
      // Any failure at the end, a branch included, sends a lone figure to its start, but only
      // before something was added. A point is left out because its start is its end. Only the
      // copy w is turned.
      if (added || m_Figures.GetCount() != 1 || w.Kind() == COMBFIG_POINT) break;
      w.Reverse();
      if (!w.GetEndPoint(e) || FindConnection(doc, view, model, e, tol, f) == 0) break;
    }
    // Added directly because BuildFound has already turned it to start near e; Append could turn
    // the first figure as well.
    m_Figures.AddTail(f);
    lastPoint = e;
    added = true;
  }
  return added ? 1 : 0;
}
