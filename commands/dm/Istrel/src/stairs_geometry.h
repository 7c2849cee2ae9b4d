// The plane geometry of the stairs symbol: the frame of a flight of stairs,
// its step lines, the corner marks on each step and the arrow along it. The
// functions take page coordinates (only x and y matter) and give segments;
// what is drawn or created of them is the page's.
//
// P1 is the start point of the flight, P2 the direction point (the flight
// runs from P1 towards it), P3 the area point (it chooses the side of the
// direction line the stairs lie on), V the size along the flight and H the
// size across it. A is the point at distance V from P1 towards P2, B and C
// the corners beyond P1 and A on P3's side. The frame's four lines:
//
//   L0  left side    A -> P1   on the direction line
//   L1  right side   B -> C    parallel to L0 at distance H
//   L2  bottom side  B -> P1   across the flight at the start point
//   L3  top side     C -> A    across the flight at distance V from P1
//
// isLeft is nonzero when P3 lies left of the directed line A -> P1 ("left"
// is Wendor's: the side positive LN::GetPtByDst distances go to). A step
// distance s measures along the flight from the top side towards the start
// point; StepLine(top, s) is the line across the flight there, running like
// the top side from the outer side to the direction line.
//
// Kinds of the stairs: 0 frame and step lines only, 1 also two corner marks
// on every step, 2 also an arrow.
#pragma once

#include <vector>

#include "Wendor/geometry.h"

// What a line of the steps is.
enum class StairsPart : unsigned char { Step, Mark, Arrow };

// One line of the steps: a step line, a step's corner mark or a line of the
// arrow.
struct StairsLine {
  LN line;
  StairsPart part = StairsPart::Step;
};

// The frame through the three points: Q the foot of P3 on the line P1 P2,
// L0 = Q -> P1, L2 = Q -> P3, L3 = P1 -> R and L1 = P3 -> R with R = P1 +
// (P3 - Q); |L0| is the size along the flight, |L2| the size across it.
// isLeft: P3 left of Q -> P1. False, the outputs untouched, when P1 and P2
// coincide (the line has no direction).
bool FrameFromPoints(PT P1, PT P2, PT P3, LN& L0, LN& L1, LN& L2, LN& L3, int& isLeft);

// The frame from the start point, the direction and the two sizes (see the
// top of this file); P3 only chooses the side. Always true.
bool FrameFromSizes(PT P1, PT P2, PT P3, double V, double H, LN& L0, LN& L1, LN& L2, LN& L3, int& isLeft);

// The line across the flight at step distance s from the top side `top`
// (C -> A): from the point s from C towards B to the point s from A towards
// P1. StepLine(top, 0) is the top side, StepLine(top, V) the bottom side.
LN StepLine(LN top, double s, int isLeft);

// Even division ("均等割り") into n steps of depth p = V / n: for each step
// from the top, its two corner marks when kind is 1 and H > p, then the line
// at its upper edge (not for the first step, whose edge is the top side):
// n - 1 step lines in all. Nothing for n below 1.
std::vector<StairsLine> EvenSteps(LN top, double H, double V, int n, int kind, int isLeft);

// Centring ("センタリング"): n steps of depth W in the middle of the frame,
// with a margin m = (V - n W) / 2 (0 when negative or zero by _f_iszero) at
// both ends. For each step from the top: its marks when kind is 1 and
// H > W, then the line at its upper edge when it is not the first or there
// is a margin; after the last step, with a margin, the line at its lower
// edge. Nothing for n below 1.
std::vector<StairsLine> CentredSteps(LN top, double H, double V, double W, int n, int kind, int isLeft);

// The two corner marks of the step between `upper` (nearer the top) and
// `lower`, both running from the outer side to the direction line: from the
// point p in from the outer end of `upper` to the outer end of `lower`, then
// from the point p in from the direction-line end of `upper` to the
// direction-line end of `lower`.
std::vector<LN> StepMarks(LN upper, LN lower, double p);

// The arrow on the flight's centre line from V/4 to 3V/4 (measured from the
// start side), pointing to the top side: the shaft tip -> base, then the two
// barbs from the tip, H/4 long at 45 degrees on either side.
std::vector<LN> StairsArrow(LN top, double H, double V, int isLeft);
