// Point lists: polylines and polygons.
#pragma once

#include <vector>

#include "Wendor/core.h"

// A list of points. Its segments join each point to the next; a polygon
// either repeats its first point at the end or is closed by the operation
// that asks for it (ClockWise, GetParallel). POLY owns its point array:
// copies are deep, and a copy whose memory cannot be had is empty.
class PLATFORM_API POLY {
 public:
  POLY() = default;
  // Empty, with room reserved for `room` points (Add grows past it).
  explicit POLY(int room);
  // A copy of n points; NULL or n <= 0 gives an empty list.
  POLY(const PT* pts, int n);
  POLY(const POLY& o);
  POLY(POLY&& o) noexcept;
  POLY& operator=(const POLY& o);
  POLY& operator=(POLY&& o) noexcept;
  ~POLY();

  int GetNo() const { return static_cast<int>(pts_.size()); }
  // Point i; outside 0..GetNo()-1 the origin (z = PT_NOZ).
  PT get(int i) const;
  // REQUIRES: 0 <= i < GetNo().
  const PT& operator[](int i) const { return pts_[static_cast<std::size_t>(i)]; }
  PT& operator[](int i) { return pts_[static_cast<std::size_t>(i)]; }
  // The points, GetNo() of them (NULL when empty).
  const PT* Pts() const { return pts_.empty() ? nullptr : pts_.data(); }
  // 1 when the point was appended, 0 when memory failed.
  int Add(const PT& p);
  // 1 when point i was replaced, 0 when i is out of range.
  int Set(int i, const PT& p);
  void Clear() { pts_.clear(); }

  // 1 when the polygon (closed from its last point back to its first) runs
  // clockwise, -1 counter-clockwise, 0 when its area is zero or it has fewer
  // than three points. yDown reads it as on a screen with y pointing down.
  int ClockWise(bool yDown = false) const;

  // The parallel polyline at `distance`, one point for each point, corners
  // mitred (each vertex is the crossing of the two neighbouring parallels).
  //  - open false (a polygon, closed from its last point to its first; a
  //    repeated first point stands for the closing segment): a positive
  //    distance moves every side outward, a negative one inward, whichever
  //    way the polygon runs. A polygon of zero area is offset as open.
  //  - open true (a polyline): a positive distance goes to the left of the
  //    direction of travel, as LN::operator+; the end points move square.
  // Where two neighbouring segments are parallel the vertex moves square;
  // repeated points stay repeated. Fewer than two distinct points, or memory
  // failing, give an empty POLY.
  POLY GetParallel(double distance, bool open = false) const;

  // The box of the points (RECTX of zeros when empty).
  RECTX GetRectPlygn() const;

  // The points in reverse order.
  POLY operator~() const;
  POLY& operator*=(const MTRX& m);

  // A word the owner keeps with the points; copied, never read by Wendor.
  short flag = 0;

 private:
  std::vector<PT> pts_;
};
