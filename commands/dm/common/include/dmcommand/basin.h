// The pieces the two catch-basin commands share (the DM command Ulvane and
// the general catch-basin command): the box geometry, the cut of what lies
// under the box, the type button, the page's settings and the page handlers
// that both pages run alike. Each page keeps its own creation of the box
// lines (DM elements, or lines with the generation form's attributes).
//
// The box: a width × height rectangle turned by an angle (radians, counter-
// clockwise, as the page's angle edit gives it with unit 0) about the
// placement point, which is one of its corners or its centre (the reference).
// Its lines, in this order: lower left → lower right → upper right → upper
// left → lower left (the frame), then lower left → upper right for types 1
// and 2, then upper left → lower right for type 2.
#pragma once

#include <vector>

#include "Bormel/bormel.h"
#include "Pendrel/pendrel.h"
#include "Rindel/toolbutton.h"
#include "Umbrel/umbrel.h"
#include "command/condition_sheet.h"
#include "dmcommand/basin_ids.h"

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

// The cut's filter: what the host's selection filter keeps, and of the
// elements only those of kind 2, 4, 5, 11 to 20 and 42 to 45 (a text, 31, is
// never cut); objects that are not elements pass.
class CBasinCutSelectFunc : public KUmbrelSelectFunc {
 public:
  CBasinCutSelectFunc(CKDocument* doc, int mode, UMBRELSELECT_PARAM* param);
  int SelectFunc(UMBRELOBJ* obj, UmbrelSelData* request) override;
};

// Cuts, on the current page (Bormel_GetNowPageNo), every element that the
// outline selects (CBasinCutSelectFunc with the selection parameter given)
// along the outline: each that can be cut and whose group is not selected
// itself is highlighted (5), cut, and drawn again (2). `cutMode` goes into
// the cut request (the DM command leaves it 0). 1 when the selection ran; 0
// when there is no drawing, page or finished selection (nothing is cut).
int BasinCutByOutline(UMBREL* drawing, CKDocument* doc, UMBRELSELECT_PARAM* param, const POLY& outline,
                      int cutMode);

// Draws lines given in page coordinates as rubber lines, through the view's
// page-to-device matrix (identity without a view).
void DrawBasinRubber(CDC* dc, const KGcsrData& data, CKDocView* view, const std::vector<LN>& lines);

// The type button: three tools "タイプ1" to "タイプ3" (bitmaps 18101 to
// 18103, 48 × 48, 3 columns and 2 rows); the type is the selected tool. A
// user's pick notifies the parent with code 100 (DABN_SELCHANGE).
class CBasinTypeButton : public CDAToolButton {
  DECLARE_DYNAMIC(CBasinTypeButton)
 public:
  CBasinTypeButton();
  ~CBasinTypeButton() override;
  // The selected tool; -1 none.
  int GetType() const { return _GetSelIndex(); }
  // Selects tool i; an index that names no tool changes nothing.
  void SetType(int i) { _SetSelIndex(i); }
  int SelectIndex(int index) override;
};

// The settings of the page in the command's section: "Kind", "Pos", "SizeX",
// "SizeY", "Ang". A value the page's controls would refuse is brought into
// range when read: a type outside 0..2 or a reference outside 0..4 reads as
// 0, a size outside 0.1..9999.9999 as 3.0. The angle is taken as stored.
BasinShape ReadBasinSettings(const CConditionIni& ini);
void WriteBasinSettings(const CConditionIni& ini, const BasinShape& shape);

// Page handlers both pages run alike.
// The type or the reference changed: every view of the document redrawn (the
// preview follows), then the placement X becomes the active control.
void BasinTypeChange(CKCadForm& page);
// A typed number is accepted only within 0.1..9999.9999 when it is a length
// (the width and height edits); 1 accepts, 0 refuses. Other changes, and the
// angle edit's numbers, are accepted.
int BasinEditChanging(const BORMEL_EDITCHANGE& record);
// Up and Down move along width → height → angle → reference → placement X
// (Up in the width and Down in placement X keep the focus) and are handled
// (1); other keys and controls go to the host form's handling.
int BasinArrowKey(CKCadForm& page, BORMEL_ARROWKEY& record);
