// An index of a closed polygon's edges for the hatching's crossings and
// inside tests. It answers exactly what a scan of every edge answers, only
// faster:
//  - Candidates gives, in edge order, every edge that could meet a figure of
//    a given box (within the geometry's tolerance, and more); the caller then
//    tests them as the scan tests every edge, so the crossings come out the
//    same and in the same order.
//  - RayCount gives the number of edges that the scan's inside test counts
//    for a point (the ray towards +x, RayCrosses).
// Edges are held in bands along the frame's two axes: each axis is cut into
// bands of equal width, the leaves of a binary tree, and an edge is kept in
// the few tree nodes that cover the bands of its extent (O(n log n) space).
// For the inside test, an edge that spans a node's whole height is kept in
// that node ordered by where it runs across it, so that the edges lying
// surely right or surely left of a point are counted by binary search; only
// edges near the point, and those ending in the point's band, are computed.
#pragma once

#include <cstdint>
#include <vector>

#include "Wendor/geometry.h"

namespace gorvane {

// The edge from a to b counts for the point (x, y) when exactly one of its
// ends lies above the point (y strictly greater) and it crosses the point's
// level right of it (RayCrossX(a, b, y) > x).
bool RayCrosses(const PT& a, const PT& b, double x, double y);
// Where the edge from a to b crosses the level y, kept within the edge's x
// extent. REQUIRES a.y != b.y.
double RayCrossX(const PT& a, const PT& b, double y);

class EdgeIndex {
 public:
  // The polygon closed: edge i runs from points[i] to points[(i + 1) % n].
  explicit EdgeIndex(const std::vector<PT>& points);

  // The edges that may meet a figure lying in `box`, in increasing order,
  // written over `out`.
  void Candidates(const RECTX& box, std::vector<int>& out) const;
  // The number of edges for which RayCrosses(edge, x, y) holds.
  int RayCount(double x, double y) const;

 private:
  // Bands over one axis: leaves 0..K-1 (K a power of two) of equal width from
  // bound[0] to bound[K]; node 1 the root, node K + i leaf i.
  struct Bands {
    int leaves = 1;
    std::vector<double> bound;
    int LeafAt(double v) const;  // the band holding v, clamped to the bands
    int First(int node) const;
    int Last(int node) const;
  };
  // Items of the nodes (or leaves), in the order they were added.
  struct Lists {
    std::vector<int> start;  // per node, into items; one more at the end
    std::vector<int> items;
  };
  // An edge spanning a node's height, by where it runs across it.
  struct Span {
    double lo;  // its least x there, less a margin
    double hi;  // its greatest x there, plus a margin
    int edge;
  };

  void BuildCrossing(const std::vector<double>& lo, const std::vector<double>& hi, int axis);
  void BuildInside();
  bool Meets(int edge, const RECTX& box) const;

  std::vector<PT> pts_;
  int n_ = 0;
  double margin_ = 0.0;  // beyond the geometry's tolerance and rounding
  RECTX box_;            // of the points
  Bands cross_[2];       // x and y bands for Candidates
  Lists crossLists_[2];
  Bands level_;          // y bands of the inside test
  std::vector<int> spanStart_;  // per node, into spans_
  std::vector<Span> spans_;
  std::vector<double> spanWidth_;  // per node: the widest hi - lo
  Lists partial_;                  // per leaf: edges ending in it
  mutable std::vector<std::uint32_t> stamp_;
  mutable std::uint32_t query_ = 0;
};

}  // namespace gorvane
