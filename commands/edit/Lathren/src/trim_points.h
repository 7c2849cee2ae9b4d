// The geometric core of a trim: the crossings of the trimmed figure with one
// cutting piece, their preparation, and the choice of the interval that goes.
// Everything is in page (drawing) coordinates.
//
// Crossings keep what the intersection codes say of points on both figures
// (Wendor/cross.h): a segment with a segment 1 or 2 (one point); a straight
// figure with a round one, and an arc with an arc or a circle, 1 or 3 (one
// point) or 2 (two points); a circle with a circle 2 or 3 (both points; a
// touch gives the same point twice, which merging takes back to one). A piece
// of any other kind gives none.
//
// Preparation (every step one pass over the points, so many crossings cost
// near-linear time):
//  - a segment or an arc drops the points that coincide with its ends, orders
//    the rest along itself (an arc counter-clockwise from its first end sp,
//    whatever its direction) and merges;
//  - a circle orders its points counter-clockwise from +x and merges;
//  - merging collapses a run of points that each coincide with the run's
//    first point into that point: a, b, c with b near a and c near b but not
//    near a leaves a and c.
// Two points coincide when |dx| + |dy| < 0.0001 (IsCoincidentPt,
// command/shared_geometry.h).
//
// Intervals of n prepared points:
//  - a segment or arc has n + 1: 0 from its start (sp) to p0, i from p(i-1)
//    to p(i), n from p(n-1) to its end (ep);
//  - a circle has n: 0 from p(n-1) round to p0, i from p(i-1) to p(i), all
//    counter-clockwise.
// The nearest to the pick point is chosen; a tie goes to the lower index.
#pragma once

#include <vector>

#include "Bormel/cadgcsr.h"
#include "command/shared_geometry.h"
#include "Wendor/geometry.h"

// The crossings of a segment, an arc or a circle with a cutting piece's
// figure; the number of points written to p1 (and p2): 0, 1 or 2.
int CrossLineWithPiece(const LN& segment, const CKCadPieceFig& piece, PT* p1, PT* p2);
int CrossArcWithPiece(const ARC& arc, const CKCadPieceFig& piece, PT* p1, PT* p2);
int CrossCircleWithPiece(const CRCL& circle, const CKCadPieceFig& piece, PT* p1, PT* p2);

// Preparation of the points (see the top of this file); the list shrinks.
void SortLinePoints(std::vector<PT>& points, const LN& segment);
void SortArcPoints(std::vector<PT>& points, const ARCP& arc);
void SortCirclePoints(std::vector<PT>& points, const CRCL& circle);
void MergeCoincidentPoints(std::vector<PT>& points);

// The interval nearest to `pick`: 0..n for a segment or arc, 0..n-1 for a
// circle. REQUIRES: points not empty.
int NearestLineInterval(const std::vector<PT>& points, const LN& segment, const PT& pick);
int NearestArcInterval(const std::vector<PT>& points, const ARCP& arc, const PT& pick);
int NearestCircleInterval(const std::vector<PT>& points, const CRCL& circle, const PT& pick);
