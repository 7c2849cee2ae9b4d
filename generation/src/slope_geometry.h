// The geometry of the slope symbols (slope.h): which lines one symbol, or a
// row of them, is made of, in page coordinates. Nothing here touches the
// drawing or a device; the callers store or preview what `emit` is given.
//
// A symbol is laid out in the frame of its base: the base's first point at
// the origin and its second on the positive x axis. A row is laid out in
// the frame of its top line.
#pragma once

#include <functional>

#include "Wendor/geometry.h"
#include "slope_shapes.h"

namespace gorvane {

// One line of a symbol, in page coordinates.
using SlopeEmit = std::function<void(const LN& line)>;

// Exchanges points[0] and points[1] when the triangle of three points runs
// counter-clockwise.
void OrientTriangle(PT* points);
// Exchanges points[0] with points[1] and points[2] with points[3] when the
// four points, taken as a polygon, run counter-clockwise.
void OrientQuad(PT* points);

// The lines of one symbol of `shape` (kSymbolShapes or kRowShapes) whose
// base runs from p0 to p1 and whose apex is p2, all in a frame that `back`
// maps to the page; `shapeNo` tells whether the apex is clamped. With
// `orientBase` the base's points are first exchanged when the apex lies left
// of p0 -> p1. Each line goes to emit(segment index, line) in table order.
// 0, nothing emitted, when the inner box (with the gaps) or the outer box
// (without them) is narrower or lower than 0.001.
int DrawShape(const SlopeShape& shape, int shapeNo, PT p0, PT p1, PT p2, double baseGap, double apexGap,
              bool orientBase, const MTRX& back, const std::function<void(int, const LN&)>& emit);

// The whole single symbol of the three points (page coordinates); 0 when
// nothing is emitted for it as a whole (a degenerate triangle).
int SymbolLines(int shapeNo, const PT* points, double baseGap, double apexGap, const SlopeEmit& emit);

// The whole row of the four points (page coordinates).
void RowLines(int shapeNo, const PT* points, unsigned short count, short angle, double baseGap, double apexGap,
              const SlopeEmit& emit);

// The automatic count of the four points (GetNrsNum).
unsigned short AutomaticCount(const PT* points);

}  // namespace gorvane
