// Cutting elements by an outline (UMBRELELM::Cut with an UmbrelCutData).
//
// The outline is a polygon in page coordinates (closed from its last point
// back to its first; a repeated first point is the same). The element is
// mapped to page coordinates through its division's matrix, cut there, and
// what stays is mapped back. What lies inside the outline is removed; what
// lies outside stays:
//  - lines, polylines, arcs: the stretches between the crossings with the
//    outline whose middle lies outside; a closed polyline is opened where it
//    is cut (its stretches join across the first point);
//  - circles: the arcs between consecutive crossings that lie outside;
//  - splines and Bezier curves: their drawn curve (the points of GetCurve) is
//    cut as a polyline; the stretches outside become polylines;
//  - sub-blocks: each element inside them that can be cut, in turn.
// An element that the outline does not cross stays as it is when it lies
// outside and is removed when it lies inside. Otherwise the element keeps its
// number for the first stretch (in running order; a circle becomes an arc, a
// curve a polyline) and each further stretch becomes a new element right
// after it in the same parent, with the element's record (attributes, system
// parameter, flag words) and a copy of its extension data. Points on the
// outline (within 1e-9) count as crossings and the outline itself as inside:
// a stretch that runs along it goes. Stretches shorter than 1e-9 are dropped;
// a crossing between two vertices that both carry a z gets the z between
// them, other new points z = 1e-16.
// An element that cannot be cut (CanCut false), is not stored, or a request
// that is not a cut (function mode 8) or holds fewer than three distinct
// points is left alone.
#pragma once

#include "Umbrel/object.h"

// A rectangle of the search: corners with x1 <= x2 and y1 <= y2.
struct PLATFORM_API SRECT {
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
};

// The rectangle of r with its corners ordered.
PLATFORM_API SRECT UmbrelRectxToSRect(const RECTX& r);

// A request of an object function. mtrx maps the request's coordinates to
// page coordinates (the identity: they are page coordinates); func says what
// the request is (8: a cut). reserved and page are not used.
inline constexpr int UMBRELFUNC_CUT = 8;
class PLATFORM_API UmbrelObjFuncData {
 public:
  UmbrelObjFuncData(UMBREL* drawing, void* reserved, int page, const MTRX& mtrx, int func);
  virtual ~UmbrelObjFuncData();

  UMBREL* umbrel;
  int page;
  MTRX mtrx;
  int func;
};

// A cut request: the outline, its rectangle (elements whose page box does not
// meet it are left alone; a rectangle of zeros is taken from the outline) and
// a mode, which callers set (241) or leave at 0; every mode cuts alike.
class PLATFORM_API UmbrelCutData : public UmbrelObjFuncData {
 public:
  UmbrelCutData(UMBREL* drawing, void* reserved, int page, const MTRX& mtrx, int func);
  ~UmbrelCutData() override;

  POLY poly;
  SRECT rect;
  int mode = 0;
};
