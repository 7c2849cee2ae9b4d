// Field-book reduction: turns the set-up and observation rows of a store,
// with the known points they name, into profile points and a calculation
// book. Set-ups are resolved in passes over the work list, in whatever order
// their reference points become known; each resolved set-up appends its
// points and book rows at once, so the lists follow the order of resolution.
// A set-up whose bench mark, turning point or reference point never becomes
// known produces nothing.
#pragma once

#include <vector>

#include "store.h"

namespace brennic {

// What the reduction knows of each point it appended to the main profile
// list, in the same order.
struct PointState {
  enum : int { kReference = 0, kRepeatedReference = 255, kPlaced = 1, kKeepsPlace = 2 };
  int state;
  int line;      // observation line code; 1 for reference points
  int side;      // observation side; 2 for reference points
  int observed;  // 1 observed point, 0 reference point
  double kl;
};

// One total-station sighting: horizontal distance and vertical component.
struct Polar {
  double h;
  double v;
};
Polar ReducePolar(const OdnJkn& jkn, double vAngle, double slopeDistance);

// Two points sighted from one station: their horizontal distance, and the
// second one's vertical component minus the first one's.
Polar ReduceTwoPoint(const OdnJkn& jkn, double hAngle1, double vAngle1, double slope1, double hAngle2,
                     double vAngle2, double slope2);

// Clears the profile header's name and value1, every profile list, the
// calculation book, the work list and both accuracy results, then reduces
// the field book. Returns the state of each point of the main profile list.
std::vector<PointState> Reduce(OdnStore& store);

// Odn_CalcSyubo: Reduce, the accuracy check, the sort and distribution and,
// when the conditions ask for it, the centre point.
void CalcSyubo(OdnStore& store);

}  // namespace brennic
