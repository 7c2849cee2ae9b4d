// The stored records of the drawing element model and the codes they carry.
//
// Every record here is packed, little-endian, with the sizes and offsets
// asserted below; callers may copy them byte for byte. An object's record
// pointer (UMBRELELM::GetRec, UMBRELDIVISION::GetRec, UMBRELROOT::GetRec)
// points into the object's working copy: a write there reaches the drawing
// with the object's Flush or Append.
#pragma once

#include <cstddef>

#include "Wendor/core.h"
#include "win/types.h"

// An object number: -1 (all bits set) is "none" / "not stored".
inline constexpr ULONG UMBREL_NONE = 0xFFFFFFFFu;

// Element kind codes, as UMBRELELM::Code reports them.
enum : int {
  DELMCODE_SUB = 2,        // sub-block (group) of elements
  DELMCODE_SPCLN = 4,      // patterned special line
  DELMCODE_PT = 11,        // point mark
  DELMCODE_LN = 12,        // line
  DELMCODE_PLN = 13,       // polyline (ElmMode 1: closed polygon)
  DELMCODE_CRL = 15,       // circle
  DELMCODE_ARC = 16,       // arc
  DELMCODE_ARROWLN = 19,   // arrow line
  DELMCODE_ARROWARC = 20,  // arrow arc
  DELMCODE_ARROWPLN = 21,  // arrow polyline
  DELMCODE_STR = 31,       // text
  DELMCODE_SPL = 42,       // spline
  DELMCODE_BZR = 43,       // Bezier curve
};

// The flag byte of every object (UMBRELOBJ::Flag): what kind of object it is.
enum : BYTE {
  UMBRELOBJ_ROOT = 0x08,
  UMBRELOBJ_PAGE = 0x10,
  UMBRELOBJ_DIVISION = 0x20,
  UMBRELOBJ_ELEMENT = 0x40,
};

// Bits of the flag word at byte 16 of an element record. Umbrel reads the
// first three; the others are kept as written.
enum : DWORD {
  UMBRELELM_HIDE = 0x00000001,    // hidden (IsHide)
  UMBRELELM_LOCK = 0x00000002,    // may not be changed (CanChange false)
  UMBRELELM_NOCUT = 0x00000004,   // may not be cut (CanCut false)
  UMBRELELM_GENGRP = 0x00001000,  // a group made by a generating command
};

#pragma pack(push, 1)

// An element's record: kind code, mode and attributes. Attribute values are
// indexes into the drawing's tables (UmbrelAttr).
struct UMBRELELM_REC {
  WORD code = 0;        // kind code (DELMCODE_*)
  BYTE mode = 0;        // ElmMode: closed polygon, point mark kind, form...
  BYTE layer = 0;
  WORD color = 0;
  WORD fillColor = 0;
  BYTE lineWidth = 0;
  BYTE lineStyle = 0;
  BYTE fillStyle = 0;   // 0: not filled
  BYTE reserved = 0;
  DWORD info = 0;       // byte 12: the host tools' bits (kept as written)
  DWORD flags = 0;      // byte 16: UMBRELELM_* bits
  DWORD sysParam = 0;   // the classification code word (SetSystemParam)
  DWORD order = 0;      // drawing order
  DWORD reserved2 = 0;
};
static_assert(sizeof(UMBRELELM_REC) == 32, "element record is 32 bytes");
static_assert(offsetof(UMBRELELM_REC, info) == 12 && offsetof(UMBRELELM_REC, flags) == 16 &&
                  offsetof(UMBRELELM_REC, sysParam) == 20 && offsetof(UMBRELELM_REC, order) == 24,
              "element record layout");

// A division's record: its matrix (division to page coordinates) and the
// flag byte whose bit 0x20 puts the matrix in force.
inline constexpr BYTE UMBRELDIV_MTRX = 0x20;
struct UMBRELDIVISION_REC {
  MTRX mtrx;
  BYTE flag = 0;
  BYTE reserved = 0;
};
static_assert(sizeof(UMBRELDIVISION_REC) == 76, "division record is 76 bytes");
static_assert(offsetof(UMBRELDIVISION_REC, flag) == 74, "division record layout");

// The drawing's root record: the division new elements go to.
struct UMBRELROOT_REC {
  ULONG curDivision = UMBREL_NONE;
  ULONG reserved = 0;
};
static_assert(sizeof(UMBRELROOT_REC) == 8, "root record is 8 bytes");

// The head of an extension-data block: data size, 0, kind.
struct UMBRELEXT_HEAD {
  WORD size = 0;
  WORD zero = 0;
  ULONG kind = 0;
};
static_assert(sizeof(UMBRELEXT_HEAD) == 8 && offsetof(UMBRELEXT_HEAD, kind) == 4, "extension head");

// Contour data: an elevation and a flag byte, kept on an element as the
// extension block of kind UMBRELEXT_CONT (9 bytes). 1e-16 means no value.
inline constexpr ULONG UMBRELEXT_CONT = 3;
inline constexpr double UMBREL_NOVALUE = 1e-16;
struct UmbrelExtContData {
  double value = UMBREL_NOVALUE;
  BYTE flag = 0;
};
static_assert(sizeof(UmbrelExtContData) == 9, "contour record is 9 bytes");

// A line part of a patterned special line (36 bytes).
struct UMBRELSPCLN_PART {
  ULONG partNo = 0xFFFFFFFFu;  // pattern part number, -1 none
  LONG ptnWord = 0;
  ULONG flags = 0x100;         // low byte: side
  double offset = 0.0;
  double pitch = 10.0;
  double width = 2.0;
};
static_assert(sizeof(UMBRELSPCLN_PART) == 36 && offsetof(UMBRELSPCLN_PART, offset) == 12 &&
                  offsetof(UMBRELSPCLN_PART, pitch) == 20 && offsetof(UMBRELSPCLN_PART, width) == 28,
              "line part layout");

// The parameter record of a patterned special line: the 76-byte block (form,
// two line parts, the start-side byte and one byte) and the 16-bit value
// behind it, whose low byte is the end-side byte. Forms: 1, 2 open polyline;
// 7, 8 closed polyline; 3, 4 arc through points 0-2; 5, 6 circle through
// points 0-2.
struct UMBRELSPCLN_PARAM {
  WORD form = 1;
  UMBRELSPCLN_PART part[2];
  BYTE startSide = 0;  // byte 74
  BYTE b75 = 0;
  WORD endValue = 0;   // byte 76: low byte = end-side byte
};
static_assert(sizeof(UMBRELSPCLN_PARAM) == 78, "special line parameter record is 78 bytes");
static_assert(offsetof(UMBRELSPCLN_PARAM, part) == 2 && offsetof(UMBRELSPCLN_PARAM, startSide) == 74 &&
                  offsetof(UMBRELSPCLN_PARAM, endValue) == 76,
              "special line parameter layout");

// The arrow record of an arrow polyline: arrow kind, head flag (1 with, 0
// without) and size ratio.
struct UMBRELARROW {
  LONG kind = 0;
  LONG head = 0;
  double ratio = 1.0;
};
static_assert(sizeof(UMBRELARROW) == 16, "arrow record is 16 bytes");

// The record of one end of an arrow line or arc: the end's arrow reference
// point is the end point plus `offset` (x, y); an offset within +-0.0001 in
// both is none. Aligned as its point needs.
struct alignas(8) UMBRELARROWEND {
  LONG kind = 0;
  LONG head = 0;
  double ratio = 1.0;
  PT offset{0.0, 0.0, UMBREL_NOVALUE};
  double value = 0.0;
};
static_assert(sizeof(UMBRELARROWEND) == 48 && alignof(UMBRELARROWEND) == 8 && offsetof(UMBRELARROWEND, offset) == 16 &&
                  offsetof(UMBRELARROWEND, value) == 40,
              "arrow end record layout");

#pragma pack(pop)

// What UMBREL::CreateObj opens: the object kind (UMBRELOBJ_*), its number and
// its parent's number (-1: whatever it is).
struct UMBRELOBJ_DATA {
  WORD kind = UMBRELOBJ_ELEMENT;
  ULONG no = UMBREL_NONE;
  ULONG parent = UMBREL_NONE;
};

// A selected piece of an element. kind: 1 a point (point mark, text anchor),
// 2 a line or polyline segment (index = segment), 4 a whole curve (spline,
// Bezier), 16 an arc, 32 a circle. Bit 0 of flag: the pick lies nearer the
// piece's first point in running order (a segment's start, an ARC3's first
// point) than its last.
enum : WORD {
  UMBRELPIECE_POINT = 1,
  UMBRELPIECE_LINE = 2,
  UMBRELPIECE_CURVE = 4,
  UMBRELPIECE_ARC = 16,
  UMBRELPIECE_CIRCLE = 32,
};
struct UMBRELSELECT_PIECE {
  ULONG elmNo = UMBREL_NONE;
  WORD index = 0;
  WORD kind = 0;
  PT pt{UMBREL_NOVALUE, UMBREL_NOVALUE, UMBREL_NOVALUE};
  WORD flag = 0;
};
static_assert(offsetof(UMBRELSELECT_PIECE, index) == 4 && offsetof(UMBRELSELECT_PIECE, kind) == 6 &&
                  offsetof(UMBRELSELECT_PIECE, pt) == 8 && offsetof(UMBRELSELECT_PIECE, flag) == 32,
              "piece record layout");
