// The contour label's engine, shared by the DM contour elevation label command
// and its general twin: where on a contour its label goes and along which
// direction, the label's text and layout, its outline, the gap cut under it
// and the elevation an element carries. It works on the geometry, the element
// model and the text layout alone.
//
// Coordinates: the pick, the label's place and its outline are page
// coordinates; elements are stored in division coordinates, which their
// division's matrix (UMBRELDIVISION::GetMtrx: the record's when its flag has
// bit 0x20, else the identity) maps to the page.
//
// Placement on a contour (FindLabelPosition): the contour's segments in page
// coordinates are candidates, each with its foot F (the perpendicular foot of
// the pick when it lies on the segment, else the segment's midpoint); the
// label goes to the chosen segment A→B by the offset rule (PlaceBySegment):
// its angle is that of A→B, turned by π when A.x > B.x so that the text reads
// from left to right, and its point lies `offset` from F square to A→B, on
// the side above the turned text. Which segment is chosen:
//  - a line: its one segment;
//  - a polyline: the one whose foot lies nearest the pick; a closed one's
//    closing segment (last point back to the first) is a candidate last;
//  - a spline or Bezier curve: its drawn curve (split 20-fold in proportion,
//    CurveSplitAuto) as an open polyline, the segment whose end point lies
//    nearest the pick.
// Strictly nearer wins: ties keep the earlier segment.
#pragma once

#include <string>

#include "Sulvar/genestr.h"
#include "Umbrel/cut.h"
#include "Umbrel/object.h"
#include "Wendor/core.h"
#include "Wendor/poly.h"

namespace contourlabel {
// The elevation not set.
inline constexpr double kNoElevation = 1e100;
// The label text's bound in bytes.
inline constexpr std::size_t kMaxTextBytes = 256;
// How finely a curve contour is split for its segments.
inline constexpr int kCurveSplit = 20;
}  // namespace contourlabel

// An elevation a label can be made of: finite and not the no-value 1e100.
bool IsLabelElevation(double elevation);

// The contour's elevation: the value of its contour data when that holds one
// (GetContDataEx mode 1: data of 1e-16 counts as none); else 1e100.
double ContourElevation(UMBREL* drawing, UMBRELELM* contour);

// The label's text: the elevation with `decimals` digits after the point
// (_DtoA: at most 63 bytes), bound to 256 bytes without splitting a
// character. Empty for an elevation that is no label's.
std::string MakeLabelText(double elevation, int decimals);

// The text settings of the label.
struct ContourLabelStyle {
  WORD font = 0;
  double height = 2.0;
  bool italic = false;
};

// The label's settings on a layout: the reference point in the middle of the
// text both ways (flag bits 0 and 2 set, 1 and 3 cleared, bits 4-7 kept), the
// font, the height, width ratio 1.0 and spacing 0.0, angle 0.0, slant 20.0
// for italic and 0.0 otherwise.
void ApplyLabelStyle(GENESTR& layout, const ContourLabelStyle& style);

// Where a label goes and along which direction (radians; before it is
// brought into one turn, so 2π may stand).
struct LabelPlace {
  PT point;
  double angle = 0.0;
};

// The foot a segment offers the pick p: the perpendicular foot when it lies
// on the segment (F_ConnectCalc::GetPT_PtLn gives 1), else the midpoint.
PT LabelFoot(const PT& p, const LN& segment);
// The offset rule for the segment a→b with foot f (see the top of this
// file). A segment without direction gives f and angle 0.
LabelPlace PlaceBySegment(const PT& a, const PT& b, const PT& f, double offset);

// The placements on points in page coordinates; false, *place untouched,
// for fewer than two points. `place` may be NULL.
bool PlaceOnPolyline(const POLY& points, bool closed, const PT& pick, double offset, LabelPlace* place);
bool PlaceOnCurvePoints(const POLY& points, const PT& pick, double offset, LabelPlace* place);

// The label's place on the contour element for the pick: true and *place
// set; false, *place untouched, when the contour is of another kind (lines,
// polylines, splines and Bezier curves are placed on), lies in no division,
// or gives fewer than two points.
bool FindLabelPosition(UMBRELELM* contour, const PT& pick, double offset, LabelPlace* place);

// What a label is made of.
struct ContourLabelInput {
  ContourLabelStyle style;
  double elevation = contourlabel::kNoElevation;
  int decimals = 2;
  double offset = 0.0;
  bool onContour = true;  // false: at the pick, turned 0, the offset unused
};

// Lays the label of `in` for the pick out into `label` (a text element, a
// new one or a preview): a layout _PutStr((0, 0, 1e-16), "", 10.0, 0.0, 1.0,
// 0.0) with the style, placed on the contour (FindLabelPosition; where that
// finds nothing, at the pick) or at the pick; its text MakeLabelText; flag
// bit 0x40 cleared; arranged at the place (ArrangeStr mode 1, no shift) with
// the angle brought into one turn; then mapped into the division by
// `toDivision` (DELM_STR::operator*=), origin, height and angle alike. The
// place (page coordinates) into *place when not NULL. 0, label unchanged,
// when the elevation is no label's or the label takes no text record; the
// contour may be NULL for a label at the pick.
int LayOutLabel(DELM_STR& label, UMBRELELM* contour, const ContourLabelInput& in, const PT& pick,
                const MTRX& toDivision, LabelPlace* place = nullptr);

// The outline of a text element in page coordinates: its layout mapped by
// `toPage` as the element itself would be (DELM_STR::operator*=: origin,
// height and angle; with flag bit 0x40 the angle is the matrix's rotation,
// negated when its cross word is set, plus the layout's own), laid out by
// STRTYPE with the drawing's style of the text's font and no margin: the 4
// corners (base-line start, base-line end, top end, top start), or none for a
// text without a box (empty, or a height not positive and finite) or an
// element that holds no text. Returns the number of points; NULL out gives 0.
int MakeLabelOutline(UMBREL* drawing, UMBRELELM* text, MTRX toPage, POLY* out);

// Cuts the contour open under the label: one cut request (function mode 8,
// identity matrices, the mode `cutMode`: the DM command passes 0, its twin
// 241) holding the label's outline and its rectangle, handed to the
// contour's Cut; the part inside the outline goes. 1 when the cut was
// handed over; 0, nothing cut, when the outline is empty or the contour
// refuses cutting (CanCut).
int CutContourUnderLabel(UMBREL* drawing, UMBRELELM* contour, UMBRELELM* label, const MTRX& toPage, int cutMode);

// The elevation as the stored element's contour data {elevation, 0}, then
// the element flushed: 1, or 0 when either fails.
int SetLabelElevation(UMBREL* drawing, UMBRELELM* element, double elevation);
