// The catch basin's engine, shared by the DM command and its general twin:
// the box's corners and lines, the outline the box cuts along, and the cut
// of what lies under it. It works on the geometry and the drawing element
// model alone; the pages reach the host's selection filter, cursor and page
// through the page parts (cut_filter.h, rubber.h).
//
// The box: a width × height rectangle turned by an angle (radians, counter-
// clockwise, as the page's angle edit gives it with unit 0) about the
// placement point, which is one of its corners or its centre (the reference).
// Its lines, in this order: lower left → lower right → upper right → upper
// left → lower left (the frame), then lower left → upper right for types 1
// and 2, then upper left → lower right for type 2.
#pragma once

#include <vector>

#include "Umbrel/cut.h"
#include "Umbrel/object.h"
#include "Umbrel/select.h"

namespace basin {
// The distance by which the cut outline lies inside the box outline.
inline constexpr double kCutInset = -0.0001;
}  // namespace basin

// The corners of the box placed at r with its upper-left, lower-left,
// upper-right or lower-right corner, or its centre, at r: lower left, lower
// right, upper right and upper left are written in that order. The first
// corner after r is r's neighbour turned about r (PT::Turn); the others
// follow square to the sides (LN::GetPtByDst, left of each side's direction),
// so the four always make the turned rectangle. NULL outputs are skipped.
void CalcCornersTopLeft(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl);
void CalcCornersBottomLeft(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl);
void CalcCornersTopRight(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl);
void CalcCornersBottomRight(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl);
void CalcCornersCenter(const PT& r, double w, double h, double a, PT* bl, PT* br, PT* tr, PT* tl);

// What the page's controls say about the box. type: 0 frame only, 1 one
// diagonal, 2 both; reference: the combo index, 0 "1：左上", 1 "2：左下",
// 2 "3：右上", 3 "4：右下", 4 (and any other value) "5：中央".
struct BasinShape {
  int type = 0;
  int reference = 0;
  double width = 3.0;
  double height = 3.0;
  double angle = 0.0;
};

// Appends the box lines of `shape` placed at r (see the top of this file);
// a type outside 0..2 gives the frame alone.
void MakeBasinLines(std::vector<LN>& lines, const BasinShape& shape, const PT& r);

// The outline the cut runs along: the start points of the first four lines
// (the corners) as a polygon moved 0.0001 inwards. Empty with fewer than
// four lines.
POLY BasinCutOutline(const std::vector<LN>& lines);

// The kinds the cut takes: objects that are not elements pass; of the
// elements only those of kind 2, 4, 5, 11 to 20 and 42 to 45 (a text, 31,
// is never cut). A NULL object passes.
bool BasinCutTakes(UMBRELOBJ* obj);

// What the cut shows while it runs: BeginCutDraw before the first element is
// cut, each element drawn highlighted (mode 5) before its cut and again
// (mode 2) after it, EndCutDraw after the last. Nothing is shown when the
// selection finds no element.
class BasinCutDisplay {
 public:
  virtual ~BasinCutDisplay() = default;
  virtual void BeginCutDraw() = 0;
  virtual void DrawCutElement(UMBRELELM* elm, unsigned short mode) = 0;
  virtual void EndCutDraw() = 0;
};

// Cuts, on the page of order `page`, every element that an outline
// selection (inside and crossing, sub-blocks and their elements, at most
// 9999) through `filter` keeps, along the outline: each that can be cut and
// whose group is not selected itself is cut by one request whose mode is
// `cutMode`. The filter decides what is cut (build it on BasinCutTakes; NULL
// keeps every element); `display` (may be NULL) is shown the cut. 1 when
// the selection ran or found nothing; 0, nothing cut, when there is no
// drawing or no such page, or what the selection found could not be handed
// over.
int BasinCut(UMBREL* drawing, unsigned short page, const POLY& outline, int cutMode, UmbrelSelectFunc* filter,
             BasinCutDisplay* display);
