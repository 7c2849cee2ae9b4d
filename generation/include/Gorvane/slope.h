// Slope symbols: one symbol in the triangle of three points, or a row of
// symbols between two lines.
//
// A symbol is a figure of short and long hachure lines in one of six shapes
// (0 to 5). Two points give its base, the third its apex: the figure is laid
// into a box whose lower side is the base moved towards the apex by the base
// gap d1, whose upper side lies at the apex moved back towards the base by
// the apex gap d2, whose sides are the base's ends moved inward by
// (d1 + d2) / 2, and whose centre line runs from the base's middle to the
// apex. For shapes 0 to 3 the apex is first brought to within |base| of the
// base's middle; their long line ends at 95 % of the way to the real apex.
// Gaps are distances in page units.
//
// A row lies between a top line P0-P1 and a bottom line P2-P3: each symbol
// is as wide as the height of the bottom line below its left edge, the
// symbols are spread along the top line with equal gaps (count + 1 of them,
// ends included), each symbol's apex lies on the bottom line below its
// middle or, with a tilt of `angle` degrees (positive one way along the top
// line, negative the other), where its tilted axis meets the bottom line. A
// symbol whose axis misses the bottom line is left out and the next one
// keeps its place. In shape 5 neighbours share their outer long lines: the
// right line of one and the left line of the next become one line midway.
//
// Stored runs: one new group of the drawing's current division (flag
// 0x1000) of lines of generation kind 3, each drawn with mode 0xFF0 on the
// page of the active view; the result is 1, or 0 when the command has no
// drawing, the division or the group cannot be had, the input is refused
// (NULL points, a point or a gap that is not finite, a shape outside 0..5)
// or no line was stored (a triangle or a line whose extent is below 0.001,
// a count of 0). A run that stored nothing leaves the drawing as it was.
// The group is stored before its first line; when the drawing refuses it
// the result is 0 and the next line tries again; a line the group refuses
// is not counted. Lines of zero length are left out silently. Every point
// computed has z = 1e-16. The undo block and the document update are the
// caller's.
//
// Previews draw the same lines in the view's device coordinates with the
// context's pen and raster operation (MoveTo/LineTo, points rounded to
// whole pixels); nothing without a view or a context, or for refused input.
// They return 1.
#pragma once

#include "Pendrel/pendrel.h"
#include "Wendor/geometry.h"
#include "mfc/gdi.h"
#include "win/export.h"

// One symbol: points[0], points[1] the base, points[2] the apex.
SUITE_EXPORT int MakeNr1(CKGcsr* gcsr, unsigned short shape, PT* points, double baseGap, double apexGap);
SUITE_EXPORT int MakeNr1Mark(CKDocView* view, CDC* dc, unsigned short shape, PT* points, double baseGap,
                             double apexGap);

// A row of `count` symbols: points[0], points[1] the top line, points[2],
// points[3] the bottom line.
SUITE_EXPORT int MakeNrs(CKGcsr* gcsr, unsigned short shape, PT* points, unsigned short count, short angle,
                         double baseGap, double apexGap);
SUITE_EXPORT int MakeNrsMark(CKDocView* view, CDC* dc, unsigned short shape, PT* points, unsigned short count,
                             short angle, double baseGap, double apexGap);

// How many symbols fit the row laid side by side without gaps from P0: those
// that end no further than 0.001 past P1, counted until the height below a
// symbol's left edge is under 1 (by more than 1e-9); at most 100. 0 when the bottom line crosses
// the top line's axis, a line's extent along the top line is below 0.001,
// points is NULL or a point is not finite.
SUITE_EXPORT unsigned short GetNrsNum(PT* points);
