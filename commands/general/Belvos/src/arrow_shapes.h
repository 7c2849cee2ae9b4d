// The arrowheads of the arrow command, as line segments at the tip of a
// shaft from the tail A to the tip T, for a head size s.
//
// In the frame of the head (u the unit vector from T towards A, n the left
// normal of a line running along u, the side a positive LN::GetPtByDst
// distance takes; P(a, b) = T + a·s·u + b·s·n), the types add, in order:
//
//   0  P(0, 0) → P(1, 0.57735)                            half arrow
//   1  P(0, 0) → P(1, ±0.57735)  (+ first)                open arrow
//   2  P(0, 0) → P(0.5, 0.288675); P(1, −0.211325) → P(0.5, 0.288675)
//   3  the two of type 2, then two feather strokes on the shaft
//   4  P(0, 0) → P(0.5, ±0.288675); P(1, ∓0.211325) → P(0.5, ±0.288675)
//   5  P(0, 0) → P(1, ±0.57735); P(1, 0.57735) → P(1, −0.57735)  triangle
//
// Any other type adds nothing. The points come from the geometry library's
// line operations in one fixed sequence (arrow_shapes.cpp), so that they are
// those the command has always drawn: the feather strokes of type 3 start at
// the middle C of the shaft and at the point s from C towards T, each 0.25 s
// long along u and 0.25 s to the side n, also where s reaches half the
// shaft or more. Tip and tail must differ; at the same place the segments
// collapse.
#pragma once

#include <vector>

#include "Wendor/core.h"

// Segments of the arrowhead of `type` with size `s`, appended to `out`.
void MakeArrowHead(std::vector<LN>& out, int type, const PT& tail, const PT& tip, double s);
