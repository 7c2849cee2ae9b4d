// Cutting the hatch patterns' lines and arcs to the polygon, in the pattern
// frame.
//
// The polygon is closed: its last point joins its first (a list that repeats
// its first point at the end has a closing edge of no length, which meets
// nothing). A point is inside when the ray from it towards +x crosses an odd
// number of edges, an edge counting when exactly one of its ends lies above
// the point (RayCrosses); so the boundary falls half in, half out (of an
// axis-parallel rectangle the bottom and left sides are inside, the top and
// right sides outside), whichever point the list starts with. A line or arc is cut at every crossing with an edge
// (GetCrs results 1 and 2 for lines, 1, 2 and 3 for arcs; a line through a
// vertex is cut there twice), and a piece is kept when it is longer than
// 0.001 (|dx| + |dy| of its ends) and its middle point is inside.
//
// The crossings and inside tests come from the polygon's edge index
// (edge_index.h), or from a scan of every edge when the index is switched off
// (UseEdgeIndex): the results are the same.
#pragma once

#include <memory>
#include <vector>

#include "Wendor/geometry.h"

namespace gorvane {

class EdgeIndex;

// Whether new HatchPolygons use the edge index (on unless switched off); for
// the tests and benchmarks, which compare both.
void UseEdgeIndex(bool on);
bool UsesEdgeIndex();

class HatchPolygon {
 public:
  explicit HatchPolygon(const POLY& outline);
  ~HatchPolygon();
  HatchPolygon(const HatchPolygon&) = delete;
  HatchPolygon& operator=(const HatchPolygon&) = delete;

  bool IsInside(double x, double y) const;
  // The crossings of the polygon's edges with the line or arc, in edge order,
  // written over out.
  void CrossPoints(const LN& line, std::vector<PT>& out) const;
  void CrossPoints(const ARC3& arc, std::vector<PT>& out) const;

 private:
  LN Edge(int i) const;
  void Edges(const RECTX& box, std::vector<int>& out) const;

  std::vector<PT> pts_;
  std::unique_ptr<EdgeIndex> index_;
  mutable std::vector<int> edges_;
};

bool IsInsidePolygon(const HatchPolygon& polygon, double x, double y);

// The kept pieces of the line, from its start to its end, written over out.
void ClipLineToPolygon(const LN& line, const HatchPolygon& polygon, std::vector<LN>& out);
// The kept pieces of an arc whose x falls steadily from its start to its end
// (the patterns' upper half circles), from its start, written over out.
void ClipArcToPolygon(const ARC3& arc, const HatchPolygon& polygon, std::vector<ARCP>& out);

// Orders the points by |startX - x|, smallest first: a selection of the
// nearest, exchanging only when strictly farther.
void SortAlongArcStart(PT* points, std::size_t n, double startX);

// The six chords of an upper half circle from its start S (right) through its
// top M to its end E (left): the points at 0, 30, ..., 180 degrees.
void ArcToChords(const ARC3& half, LN out[6]);

}  // namespace gorvane
