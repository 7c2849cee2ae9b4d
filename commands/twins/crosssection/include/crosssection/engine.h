// The cross-section's geometry, shared by the DM command and its general
// twin: from the placement point, the ground height at the centre, the DL
// (the datum line's elevation), the rows of the two grids and the drawing
// settings, the ground lines, the DL line, the centre line and the places of
// the texts, all in page coordinates. It works on the geometry alone.
//
// Heights h and distances d are metres; they reach the page through the
// division's drawing scales (CrossSectionScalesOf). The placement point P is
// the centre at the DL's height; the name offset and the text heights are
// page millimetres and are used unscaled. Every point has P's z.
//  - the ground at the centre C = (P.x, P.y + H·Sv − DL·Sv); the elevation
//    0 at the centre O = (P.x, P.y − DL·Sv);
//  - each side's ground line runs from C through the point of every row in
//    grid order: left (O.x − d·Sh, O.y + h·Sv), right (O.x + d·Sh, ...); a
//    negative distance lands on the other side;
//  - the DL line runs from (P.x − wL, P.y) to (P.x + wR, P.y), wL and wR the
//    largest d·Sh of each side and at least 0 (a row widens it only when
//    strictly greater), so a side without rows, or without a positive
//    distance, ends at P.x;
//  - the centre line runs from (P.x, P.y + name height) to (P.x, P.y + name
//    offset − name height) (a point when the offset is twice the height);
//  - the section name stands at (P.x, P.y + name offset), the DL values at
//    the DL line's ends raised by 0.2 × the DL text height.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Wendor/core.h"
#include "Wendor/poly.h"

// One row of a grid: horizontal distance from the centre towards the grid's
// side, and the ground height there.
struct CrossSectionRow {
  double distance = 0.0;
  double height = 0.0;
  bool operator==(const CrossSectionRow&) const = default;
};

struct CrossSectionInput {
  PT p;
  double groundHeight = 0.0;  // H
  double dl = 0.0;            // DL
  std::span<const CrossSectionRow> left;
  std::span<const CrossSectionRow> right;
  double nameOffset = 40.0;
  double nameHeight = 1.5;
  double dlTextHeight = 1.5;
};

// The horizontal (Sh) and vertical (Sv) drawing scales of a division: the
// first and second further values of its stored matrix, crosswise when the
// matrix's word is nonzero.
struct CrossSectionScales {
  double horizontal = 1.0;
  double vertical = 1.0;
};
CrossSectionScales CrossSectionScalesOf(const MTRX& stored);

struct CrossSectionGeometry {
  std::vector<LN> left;   // the left ground line's segments, in grid order
  std::vector<LN> right;
  LN dlLine;
  LN centreLine;
  PT nameOrigin;
  PT rightDlOrigin;
  PT leftDlOrigin;
};

// The geometry of the input (see the top of this file) into *out. False,
// and *out emptied, when memory fails.
bool BuildCrossSectionGeometry(const CrossSectionInput& in, const CrossSectionScales& scales,
                               CrossSectionGeometry* out);

// A ground line's points: the first segment's start, then every segment's
// end (segments + 1 points); empty without segments (or when memory fails).
POLY CrossSectionGroundPoints(const std::vector<LN>& segments);

// The DL value text: "DL=" and the DL with three decimals (_DtoA).
std::string CrossSectionDlText(double dl);
