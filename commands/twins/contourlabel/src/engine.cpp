/*
 * Turns an elevation and a cursor point into a laid-out label element, and cuts the contour
 * beneath it. Placement works in page coordinates: the contour's shape is mapped by its division's
 * matrix, a segment is chosen, and the label is set off square from the foot of the pick on it.
 * The finished layout is then mapped into the division by the matrix the caller passes. The gap
 * goes the other way: the stored label's outline is taken to the page and handed to the contour's
 * own cut.
 */
#include "contourlabel/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>

#include "Umbrel/extdata.h"
#include "Wendor/curve.h"
#include "win/cp932.h"

using contourlabel::kNoElevation;

namespace {

// Nothing placed is nearer than this.
constexpr double kFarAway = 9999999.999;

// The candidate segment a→b with its foot, taken when its distance d is
// strictly below the best so far.
struct Nearest {
  double best = kFarAway;
  bool found = false;
  LabelPlace place;

  void Offer(double d, const PT& a, const PT& b, const PT& f, double offset) {
    // Written as a negation so that a NaN distance is turned away too.
    if (!(d < best)) return;
    best = d;
    found = true;
    place = PlaceBySegment(a, b, f, offset);
  }
};

}  // namespace

bool IsLabelElevation(double elevation) { return std::isfinite(elevation) && elevation != kNoElevation; }

double ContourElevation(UMBREL* drawing, UMBRELELM* contour) {
  UmbrelExtContData data;
  if (drawing == nullptr || contour == nullptr || GetContDataEx(drawing, contour, &data, 1, nullptr) != 1) {
    return kNoElevation;
  }
  return data.value;
}

std::string MakeLabelText(double elevation, int decimals) {
  if (!IsLabelElevation(elevation)) return std::string();
  char text[DTOA_MAX] = {};
  auto d = static_cast<short>(std::clamp(decimals, 0, 15));
  _DtoA(&elevation, text, d);
  return cp932::Cut(text, contourlabel::kMaxTextBytes);
}

void ApplyLabelStyle(GENESTR& layout, const ContourLabelStyle& style) {
  // Keeps the upper four flag bits and sets the lower four to 0101, so 0x4A would become 0x45.
  layout.flags = static_cast<BYTE>((layout.flags & ~0x0Fu) | 0x05u);
  layout.font = style.font;
  layout.height = style.height;
  layout.ratio = 1.0;
  layout.spacing = 0.0;
  layout.angle = 0.0;
  layout.slant = style.italic ? 20.0 : 0.0;
}

PT LabelFoot(const PT& p, const LN& segment) {
  PT foot;
  // Without a foot on the segment its midpoint stands in: a pick at (150, 5) beside (0, 0)→(100,
  // 0) gives (50, 0).
  return F_ConnectCalc::GetPT_PtLn(p, segment, &foot) == 1 ? foot : segment.GetCenterPt();
}

LabelPlace PlaceBySegment(const PT& a, const PT& b, const PT& f, double offset) {
  LabelPlace place;
  place.angle = LN(a, b).GetAng();
  // A segment that runs right to left is turned by half a turn, and the offset changes sign with
  // it, so the text stays above the line: (100, 0)→(0, 0) has the angle π, which becomes 2π. A
  // vertical segment has equal x and is not turned.
  bool flip = a.x > b.x;
  if (flip) place.angle += _f_pi();
  // A line that ends at f and runs as a→b: its square offset stays defined
  // when f is a itself.
  LN through(PT(f.x - (b.x - a.x), f.y - (b.y - a.y)), f);
  place.point = through.GetPtByDst(flip ? -offset : offset);
  return place;
}

bool PlaceOnPolyline(const POLY& points, bool closed, const PT& pick, double offset, LabelPlace* place) {
  int n = points.GetNo();
  if (n < 2) return false;
  Nearest nearest;
  auto offer = [&](const PT& a, const PT& b) {
    PT f = LabelFoot(pick, LN(a, b));
    nearest.Offer(_f_length(pick, f), a, b, f, offset);
  };
  for (int i = 1; i < n; ++i) offer(points[i - 1], points[i]);
  // Offered last, so at equal distances a stored segment wins over the closing one.
  if (closed) offer(points[n - 1], points[0]);
  if (nearest.found && place != nullptr) *place = nearest.place;
  return nearest.found;
}

bool PlaceOnCurvePoints(const POLY& points, const PT& pick, double offset, LabelPlace* place) {
  int n = points.GetNo();
  if (n < 2) return false;
  // The distances first: the foot is needed only where the best changes.
  double best = kFarAway;
  int chosen = -1;
  // Weighs the end point of each segment; point 0 ends none, and starting at 1 keeps chosen - 1 a
  // valid index.
  for (int i = 1; i < n; ++i) {
    double d = _f_length(pick, points[i]);
    if (d < best) {
      best = d;
      chosen = i;
    }
  }
  if (chosen < 0) return false;
  const PT& a = points[chosen - 1];
  const PT& b = points[chosen];
  if (place != nullptr) *place = PlaceBySegment(a, b, LabelFoot(pick, LN(a, b)), offset);
  return true;
}

bool FindLabelPosition(UMBRELELM* contour, const PT& pick, double offset, LabelPlace* place) {
  if (contour == nullptr) return false;
  std::unique_ptr<UMBRELDIVISION> division(contour->GetParentDivision());
  if (division == nullptr) return false;
  // The pick and the offset are page values, so the shape is mapped before it is measured; in a
  // division of scale 2 an offset of 2 would otherwise come out as 4.
  const MTRX toPage = division->GetMtrx();
  switch (contour->Code()) {
    case DELMCODE_LN: {
      LN line;
      if (contour->GetLn(0, line) == 0) return false;
      line *= toPage;
      if (place != nullptr) *place = PlaceBySegment(line.sp, line.ep, LabelFoot(pick, line), offset);
      return true;
    }
    case DELMCODE_PLN: {
      POLY points;
      if (contour->GetPoly(0, points) == 0) return false;
      points *= toPage;
      return PlaceOnPolyline(points, contour->ElmMode() == 1, pick, offset, place);
    }
    case DELMCODE_SPL:
    case DELMCODE_BZR: {
      // GetCurve samples the curve itself (MakeCurve would only count).
      POLY curve;
      if (contour->Code() == DELMCODE_SPL) {
        Spline spline;
        if (contour->GetSpline(spline) == 0) return false;
        spline *= toPage;
        // Split after the mapping, so that the split length counts on the page whatever the
        // division's scale.
        spline.CurveSplitAuto(contourlabel::kCurveSplit);
        if (spline.GetCurve(&curve) == 0) return false;
      } else {
        BZR bezier;
        if (contour->GetBzr(bezier) == 0) return false;
        bezier *= toPage;
        bezier.CurveSplitAuto(contourlabel::kCurveSplit);
        if (bezier.GetCurve(&curve) == 0) return false;
      }
      return PlaceOnCurvePoints(curve, pick, offset, place);
    }
    default: return false;
  }
}

int LayOutLabel(DELM_STR& label, UMBRELELM* contour, const ContourLabelInput& in, const PT& pick,
                const MTRX& toDivision, LabelPlace* place) {
  if (!IsLabelElevation(in.elevation)) return 0;
  GENESTR layout;
  layout._PutStr(PT(0.0, 0.0, PT_NOZ), nullptr, 10.0, 0.0, 1.0, 0.0);
  ApplyLabelStyle(layout, in.style);
  LabelPlace at;
  // The fallback: a failed FindLabelPosition leaves `at` alone, and the label then stands unturned
  // at the pick.
  at.point = pick;
  if (in.onContour) FindLabelPosition(contour, pick, in.offset, &at);
  layout.text = MakeLabelText(in.elevation, in.decimals);
  // With this bit set, MakeLabelOutline would build the page angle from the matrix's rotation plus
  // the angle stored below.
  layout.flags = static_cast<BYTE>(layout.flags & ~GENESTR_ANGLE_RELATIVE);
  layout.ArrangeStr(1, &toDivision, at.point, PT(0.0, 0.0, PT_NOZ));
  layout.angle = _f_c_angle(at.angle);
  if (layout.PutTo(label) == 0) return 0;
  label *= toDivision;
  if (place != nullptr) *place = at;
  return 1;
}

int MakeLabelOutline(UMBREL* drawing, UMBRELELM* text, MTRX toPage, POLY* out) {
  if (out == nullptr) return 0;
  *out = POLY();
  GENESTR layout;
  if (text == nullptr || layout.GetFrom(*text) == 0) return 0;
  // The layout mapped as its element would be, on an element of its own.
  std::unique_ptr<DELM_STR> mapped(new (std::nothrow) DELM_STR(text->GetUmbrel(), UMBREL_NONE, UMBREL_NONE, nullptr));
  if (mapped == nullptr || layout.PutTo(*mapped) == 0) return 0;
  *mapped *= toPage;
  GENESTR page;
  if (page.GetFrom(*mapped) == 0) return 0;
  if ((layout.flags & GENESTR_ANGLE_RELATIVE) != 0) {
    // A rotation of π/2 and a text angle of 0 give π/2, or -π/2 when the matrix is crosswise.
    page.angle = (toPage.cross != 0 ? -toPage.rot : toPage.rot) + layout.angle;
  }
  int style = drawing != nullptr ? drawing->GetFontStyle(page.font) : 0;
  return page.ToStrType(style)._Polygon(out, 0.0);
}

int CutContourUnderLabel(UMBREL* drawing, UMBRELELM* contour, UMBRELELM* label, const MTRX& toPage, int cutMode) {
  if (contour == nullptr) return 0;
  POLY outline;
  if (MakeLabelOutline(drawing, label, toPage, &outline) == 0 || !contour->CanCut()) return 0;
  UmbrelCutData cut(drawing, nullptr, 0, MTRX(), UMBRELFUNC_CUT);
  cut.poly = outline;
  cut.rect = UmbrelRectxToSRect(outline.GetRectPlygn());
  cut.mode = cutMode;
  contour->Cut(&cut);
  // Says that the cut was asked for; whether the outline met the contour is not reported.
  return 1;
}

int SetLabelElevation(UMBREL* drawing, UMBRELELM* element, double elevation) {
  if (drawing == nullptr || element == nullptr) return 0;
  UmbrelExtContData data;
  data.value = elevation;
  data.flag = 0;
  if (SetContData(drawing, element, &data) == 0) return 0;
  return element->Flush();
}
