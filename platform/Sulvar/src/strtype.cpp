/*
 * Measures a row of CP932 text and places its box in the plane. _Polygon takes the width from
 * GetWidth, shifts the box by the reference byte, grows it by the margin and turns it about the
 * origin; HasBox guards it against values that would give no usable corners.
 */
#include "Sulvar/strtype.h"

#include <cmath>

#include "win/cp932.h"

STRTYPE::STRTYPE(const char* text, const PT& origin, double ratio, double height, double spacing, double angle,
                 double slant, double lineGap, BYTE reference, BYTE style, int flags)
    : m_text(text != nullptr ? text : ""),
      m_org(origin),
      m_ratio(ratio),
      m_height(height),
      m_spacing(spacing),
      m_angle(angle),
      m_slant(slant),
      m_lineGap(lineGap),
      m_reference(reference),
      m_style(style),
      m_flags(flags) {}

double STRTYPE::GetWidth() const {
  double width = 0.0;
  int count = 0;
  for (std::size_t i = 0; i < m_text.size(); ++count) {
    // A lead byte at the very end has no trail byte and counts as a one-byte character, so the
    // index never passes the end.
    bool pair = cp932::IsLeadByte(static_cast<unsigned char>(m_text[i])) && i + 1 < m_text.size();
    width += (pair ? 1.0 : 0.5) * m_height * m_ratio;
    i += pair ? 2 : 1;
  }
  if (count > 1) width += m_spacing * (count - 1);
  return width;
}

bool STRTYPE::HasBox() const {
  return !m_text.empty() && std::isfinite(m_height) && m_height > 0.0 && std::isfinite(m_ratio) &&
         std::isfinite(m_spacing) && std::isfinite(m_angle) && std::isfinite(m_org.x) && std::isfinite(m_org.y);
}

int STRTYPE::_Polygon(POLY* out, double margin) const {
  if (out == nullptr) return 0;
  *out = POLY();
  if (!HasBox() || !std::isfinite(margin)) return 0;
  double w = GetWidth();
  double h = m_height;
  // The box's lower-left corner relative to the origin, in the text's frame.
  double x0 = 0.0;
  // The value 3 falls to the default and is placed like the left end.
  switch (m_reference & 3) {
    case STRTYPE_CENTER: x0 = -w / 2; break;
    case STRTYPE_RIGHT: x0 = -w; break;
    default: break;
  }
  double y0 = 0.0;
  switch (m_reference & 12) {
    case STRTYPE_MIDDLE: y0 = -h / 2; break;
    case STRTYPE_TOP: y0 = -h; break;
    default: break;
  }
  const double xs[4] = {x0 - margin, x0 + w + margin, x0 + w + margin, x0 - margin};
  const double ys[4] = {y0 - margin, y0 - margin, y0 + h + margin, y0 + h + margin};
  double c = std::cos(m_angle);
  double s = std::sin(m_angle);
  POLY box(4);
  for (int i = 0; i < 4; ++i) {
    // Rotation about the origin: at a quarter turn the offset (5, 0) becomes (0, 5). z is passed
    // through.
    box.Add(PT(m_org.x + xs[i] * c - ys[i] * s, m_org.y + xs[i] * s + ys[i] * c, m_org.z));
  }
  *out = box;
  return out->GetNo();
}
