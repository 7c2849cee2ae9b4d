// The text metric of the whole project: where a text's box lies in the plane.
//
// A text of height h and width ratio r is a row of characters: a one-byte
// character is 0.5·h·r wide, a two-byte character (a CP932 lead byte and its
// trail byte) h·r, and `spacing` lies between two characters (not before the
// first or after the last). The box rises h from the base line. It is placed
// by its reference byte about the origin: horizontally (bits 0-1) 0 the left
// end, 1 the middle, 2 the right end at the origin; vertically (bits 2-3) 0
// the base line, 4 the middle, 8 the top at the origin; then it is turned
// about the origin by the angle (radians, counter-clockwise). The font, its
// style and the slant do not change the box: the metric is the same at every
// font.
#pragma once

#include <string>

#include "Wendor/core.h"
#include "Wendor/poly.h"
#include "win/export.h"
#include "win/types.h"

// Reference bytes (combine one horizontal and one vertical).
inline constexpr BYTE STRTYPE_LEFT = 0;
inline constexpr BYTE STRTYPE_CENTER = 1;
inline constexpr BYTE STRTYPE_RIGHT = 2;
inline constexpr BYTE STRTYPE_BASE = 0;
inline constexpr BYTE STRTYPE_MIDDLE = 4;
inline constexpr BYTE STRTYPE_TOP = 8;

class PLATFORM_API STRTYPE {
 public:
  STRTYPE() = default;
  // text (CP932; NULL empty) at origin; width ratio, height, spacing between
  // characters, angle (radians); slant (degrees) and line gap are kept and do
  // not change the box; reference byte (above), style byte and flags are kept
  // as given.
  STRTYPE(const char* text, const PT& origin, double ratio, double height, double spacing, double angle,
          double slant, double lineGap, BYTE reference, BYTE style, int flags);

  // The font style of the drawing's font (UMBREL::GetFontStyle); kept.
  void SetFontStyle(int style) { m_nFontStyle = style; }
  int GetFontStyle() const { return m_nFontStyle; }

  // The advance of the row: the characters' widths and the spacing between
  // them. 0 for an empty text.
  double GetWidth() const;
  // Whether the text has a box: a text that is not empty, with a height that
  // is positive and finite and a finite origin, ratio, spacing and angle.
  bool HasBox() const;
  // The box's four corners, grown by `margin` on every side, into *out:
  // base-line start, base-line end, top end, top start (counter-clockwise in
  // the text's own direction), turned about the origin. Without a box (see
  // HasBox) *out is emptied. Returns the number of points written (4 or 0);
  // NULL out writes nothing and returns 0.
  int _Polygon(POLY* out, double margin) const;

 private:
  std::string m_text;
  PT m_org;
  double m_ratio = 1.0;
  double m_height = 0.0;
  double m_spacing = 0.0;
  double m_angle = 0.0;
  double m_slant = 0.0;
  double m_lineGap = 0.0;
  BYTE m_reference = 0;
  BYTE m_style = 0;
  int m_flags = 0;
  int m_nFontStyle = 0;
};
