// The host's text layout: the text record of a text element (Umbrel's
// UMBRELSTR) with the operations the commands lay texts out with. A GENESTR
// is a UMBRELSTR: it goes to and from an element as its text record
// (UMBRELELM::SetGStr / GetGStr, or the assignment below).
//
// The flag byte (UMBRELSTR::flags): bits 0-1 the horizontal reference (0 the
// text starts at its origin, 1 is centred on it, 2 ends at it), bits 2-3 the
// vertical one (0 the base line, 4 the middle, 8 the top at the origin),
// bits 4-5 a text style the outline passes on, bit 0x40 the angle is taken
// relative to the division's rotation; every bit is kept as written.
#pragma once

#include "Sulvar/strtype.h"
#include "Umbrel/object.h"
#include "Wendor/core.h"
#include "win/export.h"
#include "win/types.h"

inline constexpr BYTE GENESTR_ANGLE_RELATIVE = 0x40;

struct PLATFORM_API GENESTR : UMBRELSTR {
  GENESTR() = default;
  GENESTR(const UMBRELSTR& s) : UMBRELSTR(s) {}  // NOLINT: a text record is a layout
  // Takes a text record (an element's, read with GetGStr).
  GENESTR& operator=(const UMBRELSTR& s);

  // Lays the text out: origin, text (CP932; NULL empty), height, angle
  // (radians), width ratio and spacing between characters. The flag byte,
  // the font and the slant stay as they were.
  void _PutStr(const PT& origin, const char* text, double height, double angle, double ratio, double spacing);
  // Mode 1: the origin becomes point + shift (x and y; z of point); the
  // matrix is not used (may be NULL). 1; any other mode changes nothing and
  // gives 0.
  int ArrangeStr(int mode, const MTRX* matrix, const PT& point, const PT& shift);
  // The text's box as STRTYPE gives it (reference from the flag byte, no
  // margin) with each corner mapped by `matrix` (NULL: the identity), into
  // *out: base-line start, base-line end, top end, top start. `flag` is
  // accepted for the host's signature (0); `fontStyle` is the style of the
  // text's font (UMBREL::GetFontStyle). Returns the number of corners (4, or
  // 0 and *out emptied for a text without a box); NULL out gives 0.
  int GetStrPolygon(POLY* out, const MTRX* matrix, int flag, int fontStyle) const;
  // The text as its STRTYPE: the reference byte from the flag byte (bits
  // 0-3), the style byte from bits 4-5, the font style given.
  STRTYPE ToStrType(int fontStyle) const;

  // The element's text record (1), or 0 for an element that holds none.
  int GetFrom(const UMBRELELM& element);
  // Writes the layout as the element's text record: 1, or 0 for an element
  // that holds none (not a text).
  int PutTo(UMBRELELM& element) const;
};
