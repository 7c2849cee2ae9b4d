// Figures: the geometry of a drawing element (or of one piece of it) copied
// out of the drawing, tagged with the element and piece it came from, and
// the list that owns figures and draws them while the cursor rests.
//
// Coordinates: a figure is in drawing (page) coordinates, its element's
// geometry taken through the matrix of the element's division; whoever
// writes a result back converts it into the division it goes to.
//
// Running direction: a figure runs from its start point to its end point
// (the table at Kind). Reverse turns it round without changing its points:
// an arc keeps its circle and its points, a spline its shape (its end
// conditions go with the ends, turned round), a Bezier curve its segment
// points.
#pragma once

#include <variant>

#include "Pendrel/pendrel.h"
#include "Umbrel/umbrel.h"
#include "Wendor/geometry.h"
#include "Yorvel/dctool.h"
#include "mfc/collections.h"
#include "mfc/gdi.h"

class CPlugInGcsrFunc;

// The kinds of geometry a figure holds; the element-combine command makes
// only lines, polylines, arcs, splines and Bezier curves.
enum : BYTE {
  COMBFIG_NONE = 0,
  COMBFIG_POINT = 1,     // PT: starts and ends at the point
  COMBFIG_LINE = 2,      // LN: sp to ep
  COMBFIG_POLY = 3,      // POLY: first to last point (none when empty)
  COMBFIG_CIRCLE = 4,    // CRCL: no end points
  COMBFIG_ARC = 5,       // ARC3: first to third point
  COMBFIG_OVAL = 6,      // Oval: no end points
  COMBFIG_OVALARC = 7,   // OvalArc: spt(1) to ept(1)
  COMBFIG_SPLINE = 8,    // Spline: first to last point (none when empty)
  COMBFIG_BEZIER = 9,    // BZR: first to last point (none when empty)
};

// One figure. It owns its geometry: copies are deep.
class CombFigure {
 public:
  CombFigure() = default;

  // The kind of the geometry held (COMBFIG_*).
  BYTE Kind() const { return static_cast<BYTE>(m_geometry.index()); }

  // Kind 0, element -1, piece 0, position (0, 0, 1e-16), no geometry.
  void Reset();
  // Drops the geometry (kind 0); the tags stay.
  void Release();
  // Release, then Reset.
  void Clear();
  // This figure becomes a copy of `other`, tags and geometry.
  void CopyFrom(const CombFigure& other);

  // Replace the geometry by a copy of the value (kinds 1 to 9 in this
  // order); the tags stay.
  void SetPoint(const PT& p);
  void SetLine(const LN& l);
  void SetPoly(const POLY& p);
  void SetCircle(const CRCL& c);
  void SetArc(const ARC3& a);
  void SetOval(const Oval& o);
  void SetOvalArc(const OvalArc& a);
  void SetSpline(const Spline& s);
  void SetBezier(const BZR& b);

  // The geometry of that kind, NULL when the figure holds another.
  const PT* Point() const { return std::get_if<PT>(&m_geometry); }
  const LN* Line() const { return std::get_if<LN>(&m_geometry); }
  const POLY* Poly() const { return std::get_if<POLY>(&m_geometry); }
  const CRCL* Circle() const { return std::get_if<CRCL>(&m_geometry); }
  const ARC3* Arc() const { return std::get_if<ARC3>(&m_geometry); }
  const Oval* GetOval() const { return std::get_if<Oval>(&m_geometry); }
  const OvalArc* GetOvalArc() const { return std::get_if<OvalArc>(&m_geometry); }
  const Spline* GetSpline() const { return std::get_if<Spline>(&m_geometry); }
  const BZR* Bezier() const { return std::get_if<BZR>(&m_geometry); }

  // 1 and out := the start (end) point; 0 for a kind without one (0, 4, 6)
  // and for an empty point list.
  int GetStartPoint(PT& out) const;
  int GetEndPoint(PT& out) const;
  // Turns the figure round in place (see the top of this file); points,
  // circles and ellipses stay as they are.
  void Reverse();
  // A circle or an ellipse, or a closed spline or Bezier curve.
  bool IsClosed() const;
  // The element number is not -1 and equals `number`, and the piece number
  // equals `piece`.
  bool IsSameElement(int number, int piece) const;

  int m_nElmNo = -1;    // the element the geometry came from; -1 none
  short m_nPieceNo = 0;  // its piece (0 for polylines and curves)
  // A point of the figure near where it was touched (a pick point); the
  // no-value point when none. The chain breaks ties by it.
  PT m_ptPos{0.0, 0.0, PT_NOZ};

 private:
  // The index of the alternative is the kind.
  using Geometry = std::variant<std::monostate, PT, LN, POLY, CRCL, ARC3, Oval, OvalArc, Spline, BZR>;
  Geometry m_geometry;
};

// Reverses a spline's points; its end conditions are swapped and turned round
// (a start tangent (a, b) becomes the end tangent (-a, -b)).
Spline ReversedSpline(const Spline& s);
// Reverses a Bezier curve's points, keeping its mode and segment points.
BZR ReversedBezier(const BZR& b);

// The figure of an element of kind 12 (line `piece`), 13 (open polyline),
// 16 (arc `piece`), 42 (open spline) or 43 (open Bezier curve), its geometry
// taken through `toDrawing` (the matrix of its division); element number and
// piece (0 for polylines and curves) set, position untouched. False (out
// untouched) for other kinds, closed ones, one whose shape cannot be read,
// and a polyline or curve of fewer than `minPoints` points.
bool MakeElementFigure(UMBRELELM* elm, int piece, const MTRX& toDrawing, int minPoints, CombFigure& out);

// The matrix of the element's division (division to drawing coordinates);
// the identity when it has none.
MTRX ElementDivisionMtrx(UMBRELELM* elm);

// Saves a device context's pen, brush, raster operation and background mode
// when built, and puts them back when it goes; draws through a CDcDrawTool
// on the context and keeps the pen and brush that the drawing selects.
class HatchMarkingContext {
 public:
  explicit HatchMarkingContext(CDC* dc);
  ~HatchMarkingContext();
  HatchMarkingContext(const HatchMarkingContext&) = delete;
  HatchMarkingContext& operator=(const HatchMarkingContext&) = delete;

  CDcDrawTool& Tool() { return m_tool; }
  // Creates and selects a pen of the context's own.
  void SelectPen(int style, int width, COLORREF color);

 private:
  CDC* m_pDC;
  CDcDrawTool m_tool;
  HGDIOBJ m_hSavedPen = nullptr;
  HGDIOBJ m_hSavedBrush = nullptr;
  int m_nSavedRop = 0;
  int m_nSavedBkMode = 0;
  CPen m_pen;
  CBrush m_brush;
};

// The figures of a chain, in order.
class CFigureList : public CList<CombFigure> {
 public:
  CFigureList() : CList<CombFigure>(10) {}

  // Draws every figure in the mark colour of `func` (the cursor's mark colour
  // in `data` without one), solid, width 1, with R2_COPYPEN on a transparent
  // background, through the view's matrix; the context's state is put back.
  // Points draw nothing; ellipses, elliptic arcs, splines and Bezier curves
  // as their sampled polylines. `flag` is not used.
  void Draw(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, int flag);
};
