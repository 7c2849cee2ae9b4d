// Small geometry helpers of the commands: the matrix of a drawing division,
// two tolerance tests and the line-part record of a patterned special line.
#pragma once

#include "Umbrel/umbrel.h"
#include "Wendor/geometry.h"

// The matrix of a division (division to page coordinates): the whole stored
// matrix of its record (the 74 bytes, further values included) when `force`
// is nonzero or the record's flag byte has bit 0x20 (UMBRELDIV_MTRX), else a
// default MTRX (the identity). A NULL record gives the identity. Elements are
// converted with it before computing and with its inverse before writing.
MTRX GetDivisionMtrx(const UMBRELDIVISION_REC* record, int force);
// The same into *out; returns out (NULL out: nothing written, NULL).
MTRX* GetDivisionMtrx(const UMBRELDIVISION_REC* record, MTRX* out, int force);

// 1 when |x| <= 0.0001, else 0 (also for NaN).
int IsNearZero(double x);

// True when a and b lie less than 0.00001 apart in the plane (z ignored).
bool IsSamePoint(const PT& a, const PT& b);

// The coincidence of the editing commands (trim, revise line): true when
// |a.x - b.x| + |a.y - b.y| < 0.0001 (z ignored; NaN never coincides).
bool IsCoincidentPt(const PT& a, const PT& b);

// The 36-byte line-part record of a patterned special line, as the drawing
// model stores it: part number 0xFFFFFFFF (none), pattern word 0, flags
// 0x100 (low byte the side: 0 right of the direction of travel, 1 left),
// offset 0.0, pitch 10.0, width 2.0 when constructed.
using SpclnLinePart = UMBRELSPCLN_PART;
using SpclnPart = UMBRELSPCLN_PART;
static_assert(sizeof(SpclnLinePart) == 36, "line part is 36 bytes");
