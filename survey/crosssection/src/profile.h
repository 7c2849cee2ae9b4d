// What follows the reduction: the accuracy check of the two check records,
// the sort of the profile points with their distribution into the main, sub
// and layer lists, and the centre point at distance 0.
#pragma once

#include <vector>

#include "reduce.h"
#include "store.h"

namespace brennic {

// For each check record: its distance and KL rounded to 2 places and, for
// the last main-profile point of the same name, the differences and the
// tolerances of the accuracy class. A check without a name, or whose name is
// on no point, keeps its other six values.
void CheckAccuracy(OdnStore& store);

// Orders the points of the main list (one state each) by distance, stable
// and with NaN last, places each point that keeps its place next to the
// point before it in reduction order (after it on the right, before it in
// reverse order otherwise), drops repeated references, and distributes the
// points by line: 1 the main list, 11-19 and 21-29 a sub or layer list
// (distance and height only), others nowhere.
void SortProfile(OdnStore& store, const std::vector<PointState>& states);

struct Centre {
  int result;     // 0 interpolated; -1 a point lies at 0 or the list is empty
  bool filled;    // false only for the empty list
  int index;      // where the centre point goes in; -1 for a point at 0
  double distance, height, kl;
};
Centre FindCentre(const OdnStore& store);

// Inserts the centre point FindCentre gives, when it gives one (result 0).
void InsertCentre(OdnStore& store);

struct PlanePoint {
  double x, y;
};
// The crossing of the line through p1, p2 with the line through q1, q2.
// False when a line has two equal points or the lines are parallel.
bool IntersectLines(PlanePoint p1, PlanePoint p2, PlanePoint q1, PlanePoint q2, PlanePoint& crossing);

}  // namespace brennic
