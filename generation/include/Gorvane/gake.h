// Cliff marks: a chain of points picked in pairs becomes straight cross
// lines between the two points of each pair, a side mark joining each pair
// to the next and short ticks hanging from each cross line towards the next
// pair.
//
// The chain P0 .. P(n-1) (page coordinates) makes (n - 2) / 2 steps from one
// pair to the next; step i draws from the four points P(2i), P(2i+1),
// P(2i+2), P(2i+3), the first two exchanged for i > 0 (Q0, Q1, Q2, Q3):
//  - the cross line Q0-Q1 (the first step only) and Q2-Q3;
//  - the side mark from A = Q1 to B = Q2, peaked at the point a third of
//    |AB| to the left of the middle of A->B: style 0 an arc through A, the
//    peak and B; style 1 (and every style above 2) a roof of two lines; style
//    2 the roof with a stem from the peak to the middle of AB;
//  - `ticks` ticks square to Q0->Q1, each a quarter as long as Q2 lies from
//    the line Q0-Q1 and towards Q2's side: the first a quarter of |Q0Q1|
//    back from Q1, the next ones an eighth of it further each (the seventh
//    at Q0, an eighth and later ones beyond Q0 on the line's extension).
// A line of zero length, three points that make no arc and an arc whose
// radius is above 10,000 are reported to the user at the cursor
// (CKGcsr::PopupMsg: "1点目と2点目が同一点です" once for each such line,
// "円弧を作成することはできません。", "円弧の半径値が制限を超えました。
// 登録することはできません。") and left out; the run goes on.
//
// Cross lines keep the caller's points (z included); every point the marks
// compute has z = 1e-16.
#pragma once

#include "Pendrel/pendrel.h"
#include "Wendor/geometry.h"
#include "mfc/gdi.h"
#include "win/export.h"

// Stores the cliff mark as one new group of the drawing's current division
// (flag 0x1000; lines and arcs of generation kind 5, each drawn with mode
// 0x100 on the page of the active view) and returns 1. 0 when the command
// has no drawing, the division or the group cannot be had, fewer than four
// points are given (NULL points count as none), a point is not finite, or
// no element was stored; a run that stored nothing leaves the drawing as it
// was. The group is stored before its first element; when the drawing
// refuses it the result is 0 and the next element tries again. An element
// the group refuses is not counted. The undo block and the document update
// are the caller's.
SUITE_EXPORT int MakeGake(CKGcsr* gcsr, unsigned short style, unsigned short ticks, PT* points, unsigned short n);

// The previews, in the view's device coordinates with the context's pen and
// raster operation (MoveTo/LineTo, points rounded to whole pixels). A side
// mark is previewed as its roof whatever the style, with no stem and no
// ticks. Nothing is drawn without a view or a context, for NULL points or a
// point that is not finite.
//
// GakeMarking: the chain fixed so far: for i = 1 .. n - 1 the line P0-P1
// (i = 1), the side mark P1->P2 (i = 2), the line P(i)-P(i-1) (odd i >= 3),
// the side mark P(i-2)->P(i) (even i >= 4).
SUITE_EXPORT void GakeMarking(CKDocView* view, CDC* dc, PT* points, unsigned short n);
// GakeMonitor: what the next point, at the cursor C, would add: the line
// P0-C (n = 1), the side mark P1->C (n = 2), the line P(n-1)-C (odd n >= 3),
// the side mark P(n-2)->C (even n >= 4); nothing for n = 0.
SUITE_EXPORT void GakeMonitor(CKDocView* view, CDC* dc, PT* points, unsigned short n, PT cursor);
