// The pieces of a realised patterned line that lie on its base line, and
// their removal: what the covering band and wall/fence/hedge commands do
// after a line drawn with no offset is realised (DELM_SPCLN::Realize), so
// that the pattern's base edge does not double the base line. On the
// geometry and the element model alone.
#pragma once

#include "Umbrel/object.h"

// How far (1e-8) a piece may lie from the base line and still be on it.
inline constexpr double kOnBaseLine = 1e-8;

// p lies within b's range on the axis of b's larger extent (x when |dx| >=
// |dy|, else y), within kOnBaseLine of its ends; a b whose points are equal
// (exactly) holds only that point.
bool IsWithinSegmentRange(const PT& p, const LN& b);

// a lies on b: both ends of a within kOnBaseLine of the line through b
// (Dst to LINE), and then either end of a within b's range, or b's first
// point on a (a spanning b). A piece that only touches b at one of b's ends
// counts.
bool IsSegmentOnSegment(const LN& a, const LN& b);

// Removes from the drawing each live line piece (kind 12) of element
// `elementNo` (opened as a group) that lies on a segment of `base` (both in
// division coordinates; IsSegmentOnSegment): the number removed. Nothing
// when the element does not open or has no pieces. Each piece is tested
// against the segments near it only (a grid over the base line), so the
// time grows with the pieces and segments, not their product.
int RemovePiecesOnBaseLine(UMBREL* drawing, ULONG elementNo, const POLY& base);
