// A chain of figures that follow each other end to end, and the search that
// extends a chain through the drawing.
//
// The chain's first figure is its start, its last (the tail) its end. Append
// orients every figure by the ends that touch: a second figure turns the
// first round when the first's start lies nearer to it than its end, and a
// new figure is turned so that it starts at the end nearer to the tail's end
// (a tie goes by the tail's position: the end nearer to it starts). Arcs of
// one chain are also kept turning one way. Closed figures join no chain,
// only an empty one stands for itself.
//
// The search works on the chain's last figure: at its end point it takes
// the one element of the drawing that touches the point and may follow the
// figure (IsConnectable), turned to start there, and goes on from its far
// end. Two or more elements at a point are a branch: the search stops there.
// It takes no closed figure. A chain of one figure whose end touches nothing
// is extended from its start instead; CopyOriented then turns the first
// figure round in the copy.
//
// Coordinates are drawing coordinates (figure.h); the tolerance is a length
// in them.
#pragma once

#include "Pendrel/pendrel.h"
#include "Umbrel/umbrel.h"
#include "figure.h"

class CFigureChain {
 public:
  // `model` is the drawing the figures come from (not owned); `unused` is
  // kept and never read.
  CFigureChain(UMBREL* model, int unused);
  ~CFigureChain();
  CFigureChain(const CFigureChain&) = delete;
  CFigureChain& operator=(const CFigureChain&) = delete;

  // 1 when a copy of fig, turned as above, was added at the end; 0 (the
  // chain unchanged) for a closed figure after the first, a repeat of the
  // tail's element and piece, and a figure or tail without end points.
  int Append(const CombFigure& fig);
  int IsEmpty() const { return m_Figures.IsEmpty() ? 1 : 0; }
  // 1 when the chain is one circle, ellipse, closed spline or closed Bezier
  // curve.
  int IsSingleClosed() const;
  // 1 when a figure of the chain came from that element and piece.
  int Contains(int elementNo, int pieceNo) const;
  // Takes the first figure of that element out; the others keep their order.
  void RemoveElement(int elementNo);
  void RemoveAll() { m_Figures.RemoveAll(); }
  int GetCount() const { return static_cast<int>(m_Figures.GetCount()); }
  const CFigureList& Figures() const { return m_Figures; }

  // out := the chain's figures in order, the first turned round when its
  // start lies nearer to the second's start than its end does; 1 when out
  // is not empty. The chain is not changed.
  int CopyOriented(CFigureList& out) const;
  // Draws the oriented copy (CFigureList::Draw).
  void DrawMonitor(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, int flag) const;

  // Whether `elm` may follow the chain's last figure: any element after an
  // empty chain; a line or polyline after a line or polyline; an arc of the
  // same circle (centres at most `tol` apart, radii within 1e-4, in drawing
  // coordinates) after an arc; a spline or Bezier curve after either.
  bool IsConnectable(UMBRELELM* elm, double tol) const;
  // The same for a figure already in drawing coordinates.
  bool IsConnectable(const CombFigure& fig, double tol) const;
  // 1 when exactly one element not yet in the chain and connectable touches
  // `point` (a selection at the point on the view's page): out := its
  // figure, turned to start at the end nearer to point. 0 otherwise, out
  // untouched: no document view of doc, no page, a refused selection, none
  // or a branch, or a closed or unreadable element.
  int FindConnection(CKDocument* doc, CView* view, UMBREL* model, const PT& point, double tol, CombFigure& out);
  // Extends the chain (see the top of this file); 1 when it added a figure.
  int SearchConnections(CKDocument* doc, CView* view, UMBREL* model, double tol);

 private:
  UMBREL* m_pModel;
  CFigureList m_Figures;
  int m_nUnused;
};
