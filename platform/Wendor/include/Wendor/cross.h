// Intersections and the ordering of points along a figure.
//
// Every GetCrs returns a result code and writes points only for positive
// codes; when the code stands for a single point, *p2 (if there is one) gets
// the same point. NULL output pointers are allowed (nothing is written
// there). Points are on a figure, or at one of its ends, within the zero
// tolerance (1e-9, number.h). Input that makes no figure (a segment or line
// whose points coincide, a circle or arc that is not IsOK, NaN) gives 0.
//
// Segment with segment, GetCrs(const LN& a, const LN& b, PT* p):
//    1  a and b meet in one point lying on both, ends included: a crossing,
//       or one touching the other with an end
//    2  a and b lie on one line and meet end to end in one point
//    0  no common point: parallel apart, or the crossing of their lines lies
//       outside a or b
//   -2  a and b lie on one line and overlap along a stretch
//
// Line with line, GetCrs(const LINE& a, const LINE& b, PT* p):
//    1  the lines cross in one point lying between the defining points of
//       both (ends included)
//    2  the lines cross in one point lying outside the defining points of
//       a or of b (on an extension)
//    0  the lines are parallel apart (or one has no direction)
//   -2  the lines are one and the same
//
// A straight figure (segment LN or line LINE) with a round one (circle CRCL
// or arc ARC); p1 comes before p2 along the straight figure's direction:
//    2  two crossing points, both on both figures
//    1  one crossing point on both figures; the other point of the line with
//       the circle lies outside the segment or the arc
//    3  the line touches the circle, at a point on both figures (p1 = p2)
//    0  no point on both figures
//
// Two round figures, GetCrs(ARC, ARC), GetCrs(CRCL, ARC) and
// GetCrs(CRCL, CRCL); for two crossings p1 lies left of the line from the
// first figure's centre to the second's:
//    2  two crossing points on both figures
//    1  one crossing point on both; the other crossing of the circles lies
//       outside an arc
//    3  the circles touch (from outside or inside) at a point on both
//       (p1 = p2)
//    0  no point on both: apart, one inside the other, concentric, or the
//       crossings lie outside the arcs
//   -2  both lie on one and the same circle
#pragma once

#include "Wendor/arc.h"
#include "Wendor/poly.h"

PLATFORM_API short GetCrs(const LN& a, const LN& b, PT* p);
PLATFORM_API short GetCrs(const LINE& a, const LINE& b, PT* p);
PLATFORM_API short GetCrs(const LN& l, const ARC& a, PT* p1, PT* p2);
PLATFORM_API short GetCrs(const LN& l, const CRCL& c, PT* p1, PT* p2);
PLATFORM_API short GetCrs(const LINE& l, const ARC& a, PT* p1, PT* p2);
PLATFORM_API short GetCrs(const LINE& l, const CRCL& c, PT* p1, PT* p2);
PLATFORM_API short GetCrs(const ARC& a, const ARC& b, PT* p1, PT* p2);
PLATFORM_API short GetCrs(const CRCL& c, const ARC& a, PT* p1, PT* p2);
PLATFORM_API short GetCrs(const CRCL& a, const CRCL& b, PT* p1, PT* p2);

// The crossings of the polygon's segments (point i-1 to point i, i = 1 ..
// GetNo()-1; no closing segment is added) with a segment or an arc, in the
// order of the segments and, per segment, of GetCrs. A segment of the
// polygon counts when GetCrs gives 1 or 2 (segment) or 1, 2 or 3 (arc), so a
// line through a vertex finds that point twice. At most `capacity` points are
// written to pts and their number to *count; the result is the number found,
// which exceeds *count when pts was too small. NULL pts or count: nothing is
// written, the number found is still returned.
PLATFORM_API int GetCrossPt(const POLY& poly, const LN& l, PT* pts, unsigned short* count,
                            unsigned short capacity);
PLATFORM_API int GetCrossPt(const POLY& poly, const ARC3& a, PT* pts, unsigned short* count,
                            unsigned short capacity);

// Orders n points in place (equal places keep their order):
//  - along a segment from its start (by their projection on it);
//  - along an arc counter-clockwise from th1, i.e. from the sp of the ARC
//    and ARCP made of it, whatever the arc's direction; a point outside the
//    arc goes to the end it is nearer to;
//  - round a circle counter-clockwise from the +x direction of its centre.
// n <= 1 or NULL pts does nothing.
PLATFORM_API void CrossPtSort(PT* pts, int n, const LN& l);
PLATFORM_API void CrossPtSort(PT* pts, int n, const ARC3& a);
PLATFORM_API void CrossPtSort(PT* pts, int n, const CRCL& c);
