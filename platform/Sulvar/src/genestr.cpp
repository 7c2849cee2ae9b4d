/*
 * Sets and moves a text layout, copies it to and from drawing elements and computes its outline.
 * The outline goes through STRTYPE: ToStrType translates the flag byte and hands over the
 * measures, _Polygon gives the corners, and GetStrPolygon maps them by the matrix.
 */
#include "Sulvar/genestr.h"

GENESTR& GENESTR::operator=(const UMBRELSTR& s) {
  UMBRELSTR::operator=(s);
  return *this;
}

void GENESTR::_PutStr(const PT& origin, const char* str, double h, double a, double r, double gap) {
  org = origin;
  text = str != nullptr ? str : "";
  height = h;
  angle = a;
  ratio = r;
  spacing = gap;
}

int GENESTR::ArrangeStr(int mode, const MTRX*, const PT& point, const PT& shift) {
  if (mode != 1) return 0;
  org = PT(point.x + shift.x, point.y + shift.y, point.z);
  return 1;
}

STRTYPE GENESTR::ToStrType(int fontStyle) const {
  // When both bits of a pair are set the lower one wins: 0x03 is centred, 0x0C is middle. 0x05
  // gives 1 + 4, centre and middle.
  auto reference = static_cast<BYTE>(((flags & 1) != 0 ? STRTYPE_CENTER : (flags & 2) != 0 ? STRTYPE_RIGHT : 0) +
                                     ((flags & 4) != 0 ? STRTYPE_MIDDLE : (flags & 8) != 0 ? STRTYPE_TOP : 0));
  auto style = static_cast<BYTE>((flags & 0x20) != 0 ? 0 : (flags & 0x10));
  STRTYPE type(text.c_str(), org, ratio, height, spacing, angle, slant, 0.0, reference, style, 0);
  type.SetFontStyle(fontStyle);
  return type;
}

int GENESTR::GetStrPolygon(POLY* out, const MTRX* matrix, int, int fontStyle) const {
  if (out == nullptr) return 0;
  POLY box;
  if (ToStrType(fontStyle)._Polygon(&box, 0.0) == 0) {
    *out = POLY();
    return 0;
  }
  if (matrix != nullptr) box *= *matrix;
  *out = box;
  return out->GetNo();
}

int GENESTR::GetFrom(const UMBRELELM& element) {
  // Read into a local first, so a failed read leaves this layout untouched.
  UMBRELSTR s;
  if (!element.GetGStr(0, s)) return 0;
  *this = s;
  return 1;
}

int GENESTR::PutTo(UMBRELELM& element) const { return element.SetGStr(0, *this); }
