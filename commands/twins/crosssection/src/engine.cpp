/*
 * Turns a placement point, ground height, DL and two lists of rows into the lines and text origins
 * of a section. Each side is chained outwards from the centre ground point, and its widest reach
 * sets an end of the DL line. The segments can then be joined into one point list.
 */
#include "crosssection/engine.h"

#include <new>

#include "Wendor/number.h"

CrossSectionScales CrossSectionScalesOf(const MTRX& stored) {
  CrossSectionScales s;
  // With the cross flag set the axes are exchanged: sy scales distances and sx heights.
  s.horizontal = stored.cross != 0 ? stored.sy : stored.sx;
  s.vertical = stored.cross != 0 ? stored.sx : stored.sy;
  return s;
}

namespace {

// One side's segments from C; `direction` -1 left, +1 right. The largest
// scaled distance, at least 0.
double Side(std::span<const CrossSectionRow> rows, const PT& c, const PT& o, double direction,
            const CrossSectionScales& s, std::vector<LN>& out) {
  double widest = 0.0;
  PT prev = c;
  for (const CrossSectionRow& row : rows) {
    // Distances count from the centre, not from the previous row.
    double u = row.distance * s.horizontal;
    if (u > widest) widest = u;
    PT q(o.x + direction * u, o.y + row.height * s.vertical, c.z);
    out.emplace_back(prev, q);
    prev = q;
  }
  return widest;
}

}  // namespace

bool BuildCrossSectionGeometry(const CrossSectionInput& in, const CrossSectionScales& s, CrossSectionGeometry* out) {
  if (out == nullptr) return false;
  *out = CrossSectionGeometry();
  const PT& p = in.p;
  try {
    // With p.y 0, ground 12, DL 10 and vertical scale 10, C lies at 20 and o at -100, so a row of
    // height 11 ends at 10.
    PT c(p.x, p.y + (in.groundHeight * s.vertical - in.dl * s.vertical), p.z);
    PT o(p.x, p.y - in.dl * s.vertical, p.z);
    out->centreLine = LN(PT(p.x, p.y + in.nameHeight, p.z), PT(p.x, p.y + in.nameOffset - in.nameHeight, p.z));
    double widestLeft = Side(in.left, c, o, -1.0, s, out->left);
    double widestRight = Side(in.right, c, o, 1.0, s, out->right);
    out->dlLine = LN(PT(p.x - widestLeft, p.y, p.z), PT(p.x + widestRight, p.y, p.z));
    out->nameOrigin = PT(p.x, p.y + in.nameOffset, p.z);
    double raise = 0.2 * in.dlTextHeight;
    out->rightDlOrigin = PT(out->dlLine.ep.x, out->dlLine.ep.y + raise, p.z);
    out->leftDlOrigin = PT(out->dlLine.sp.x, out->dlLine.sp.y + raise, p.z);
  } catch (const std::bad_alloc&) {
    *out = CrossSectionGeometry();
    return false;
  }
  return true;
}

POLY CrossSectionGroundPoints(const std::vector<LN>& segments) {
  if (segments.empty()) return POLY();
  POLY points(static_cast<int>(segments.size()) + 1);
  // Segments share their ends, so three give four points; a failed Add empties the whole result.
  bool ok = points.Add(segments.front().sp) != 0;
  for (const LN& segment : segments) ok = ok && points.Add(segment.ep) != 0;
  return ok ? points : POLY();
}

std::string CrossSectionDlText(double dl) {
  char value[DTOA_MAX];
  _DtoA(&dl, value, 3);
  return std::string("DL=") + value;
}
