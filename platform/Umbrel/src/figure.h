// Elements as figures in page coordinates, and how a figure meets a polygon:
// the geometry that selection, cutting and the index share.
#pragma once

#include <vector>

#include "store.h"

namespace umbrel {

inline constexpr double kTol = 1e-9;

struct Figure {
  enum Kind { NONE, POINT, LINES, ARC, CIRCLE };
  Kind kind = NONE;
  std::vector<PT> pts;   // POINT: the point; LINES: the vertices
  bool closed = false;   // LINES: a segment from the last vertex to the first
  WORD pieceKind = 0;    // LINES: UMBRELPIECE_LINE per segment, or UMBRELPIECE_CURVE
  PT c;                  // ARC, CIRCLE: centre
  double r = 0.0;        // ARC, CIRCLE: radius
  double th1 = 0.0;      // ARC: counter-clockwise from th1 ...
  double sweep = 0.0;    // ... through sweep (0, 2*pi]
  int dir = 1;           // ARC: 1 runs from th1, 0 runs back from th1 + sweep

  int SegmentCount() const;
  LN Segment(int i) const;
};

// The figure of an element's geometry mapped by m (skipped when identity),
// made in *out (not NULL), whose room it uses again. False for an element
// without one (a sub-block, bad data); *out is then of no use.
bool MakeFigure(const ElmBody& b, const MTRX& m, bool identity, Figure* out);
// The figure's box; a conservative one for arcs and circles.
Box FigureBox(const Figure& f);
// The point at angle a on the figure's circle.
PT OnCircle(const Figure& f, double a);
// A figure's stretch from polygon crossing to crossing.
struct Stretch {
  int seg = 0;       // LINES: segment index
  double from = 0;   // LINES: parameters 0..1 on the segment; ARC, CIRCLE: angles from th1 (circle: from 0)
  double to = 0;
  bool inside = false;
  PT a;              // the stretch's first and last points
  PT b;
};
// The figure cut into stretches at its crossings with the closed polygon
// (outline's points; a repeated first point may stand at the end), each
// classified by its middle point (on the boundary counts as inside).
// LINES stretches come segment by segment; ARC stretches counter-clockwise
// from th1; CIRCLE stretches counter-clockwise from the first crossing after
// angle 0 (one stretch, from 0 to 2*pi, when there are fewer than two).
std::vector<Stretch> Cut(const Figure& f, const std::vector<PT>& outline);
// The same into `out`, with the outline's edges (OutlineEdges) and `room`
// for the crossings, so that cutting many figures reuses their room.
void CutInto(const Figure& f, const std::vector<PT>& outline, const std::vector<LN>& edges, std::vector<Stretch>& out,
             std::vector<double>& room);
// The outline's edges, the closing one last.
std::vector<LN> OutlineEdges(const std::vector<PT>& outline);
// Whether p lies inside the polygon or on its boundary (within kTol).
bool InPolygon(const std::vector<PT>& outline, const PT& p);
// The polygon's points without a repeated last point.
std::vector<PT> OutlinePoints(const POLY& poly);

// Distance from p to piece i of the figure (LINES: segment i, or the whole
// curve for a curve figure) and whether p lies nearer the piece's first point.
double PieceDistance(const Figure& f, int i, const PT& p, bool* nearFirst);
int PieceCount(const Figure& f);
WORD PieceKind(const Figure& f);

POLY MakePoly(const Points& pts);
// A spline or Bezier element's curve (ElmMode 1: closed).
Spline MakeSpline(const ElmBody& b);
BZR MakeBzr(const ElmBody& b);
std::vector<PT> PolyPoints(const POLY& p);

}  // namespace umbrel
