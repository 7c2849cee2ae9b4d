// The catch-basin page (dialog 18001): type, size, angle and placement
// reference of the box, and the point it is placed at.
//
// What the user does:
//  - the width, height and angle edits (a typed width is copied into the
//    height until the height is typed), the reference combo and the type
//    button; a change of type or reference redraws the views and moves on to
//    the placement point;
//  - the placement point, typed (X then Y, fixed with Enter) or picked with
//    the cursor: each one places a box (PlaceBasin) and clears the point for
//    the next; an empty entry in X or Y ends the command;
//  - while the placement point is active and takes cursor points, the box
//    follows the cursor as rubber lines.
// The settings (basin/settings.h: Kind, Pos, SizeX, SizeY, Ang) are read
// when the dialog is initialised and written when its window goes.
//
// Placing a box (basin_place.cpp) is one DM creating run in group form
// (dm_create.h): the box's outline cuts what lies under it on the current
// page, then each box line becomes a two-point polyline DM element of one
// new group, the frame lines with code-list entry 0, the diagonals with
// entry 1.
#pragma once

#include <vector>

#include "Halpric/dm_element_rec.h"
#include "Harmel/dmdrawing.h"
#include "basin/cut_filter.h"
#include "basin/engine.h"
#include "basin/handlers.h"
#include "basin/ids.h"
#include "basin/page_part.h"
#include "basin/settings.h"
#include "dmcommand/dm_page.h"

class CDmBasinPage : public CDmBasePage {
  DECLARE_DYNAMIC(CDmBasinPage)
 public:
  // The list and the switch are the sheet's.
  CDmBasinPage(CKCadSheet* sheet, DmCodeList* codeList, int* codeListFlag);
  ~CDmBasinPage() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  int OnBormel_EditChanging(BORMEL_EDITCHANGE& record) override;
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override;
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;
  int OnBormel_ArrowKey(BORMEL_ARROWKEY& record) override;

  // "配置位置の座標を指示して下さい。" while the placement point is active, else
  // empty.
  using CFuncHooks::GetPromptText;
  CString GetPromptText(const KGcsrData& data, CKDocView* view) override;
  // The rubber preview of the box at the cursor (p1).
  using CFuncHooks::DoMonitor;
  void DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2, int flag) override;

  // The box as the controls give it now (BasinPagePart::Shape).
  BasinShape GetShape() const { return m_part.Shape(); }
  // Appends the lines of that box placed at r (page coordinates).
  void MakeBasinLines(std::vector<LN>& lines, const PT& r) const;
  // Places the box at the placement point: 1 done; 0 nothing placed (no
  // point, or a coordinate of 1e100; no drawing, division or drawing
  // object; the group not made).
  int PlaceBasin();
  // Within the run: cuts what the box covers, then creates its lines in
  // `group` through `dm`, mapped into the division by `toDivision`.
  void CreateBasinElements(DMDrawing& dm, const MTRX& toDivision, DELM_SUB* group, const PT& r);
  // The cut of the current page along `outline` (page coordinates); 1 when
  // the selection ran.
  int CutByOutline(UMBREL* drawing, const POLY& outline);
  // One line as a two-point polyline DM element with `record`.
  void CreateBasinLine(DMDrawing& dm, const LN& line, CDMElementRec& record, const MTRX& toDivision);

 protected:
  void ReadSettings() override;
  void WriteSettings() override;
  afx_msg void OnReferenceChange();
  afx_msg void OnTypeChange(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  BasinPagePart m_part;
  BasinShape m_settings;  // as read, until the controls hold them
};
