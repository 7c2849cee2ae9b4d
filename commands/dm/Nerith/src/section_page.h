// The DM cross-section page (dialog 18001): the section name, the ground
// height at the centre and the DL, the left and right distance/height grids,
// the drawing settings (button 18021) and the point the cross-section is
// placed at.
//
// What the user does:
//  - types the name (Enter: on to the ground height), the ground height (on
//    to the left grid) and the DL (on to placement X; back: the right grid);
//    lengths that, taken into the current division, lie outside ±9999.999
//    are refused; Up and Down move along name, ground height, DL and
//    placement X;
//  - types rows into the grids (crosssection/grid.h); a grid that takes the
//    focus puts the cursor back to its idle mode; Enter in the view confirms
//    the grid that has the focus, or else the active edit;
//  - opens the settings dialog (crosssection/settings_dialog.h with the code
//    list and class buttons); afterwards placement X is active;
//  - gives the placement point, typed (X then Y, fixed with Enter) or picked
//    with the cursor: each one draws a cross-section (CreateCrossSection) and
//    clears the point for the next, with the name active; an empty entry in X
//    or Y ends the command;
//  - while the placement point is active and takes cursor points, the
//    cross-section's lines follow the cursor as rubber lines.
// The keys "Dname", "H" and "Dl" and the drawing settings are read when the
// dialog is initialised; the keys are written when its window goes, the
// settings by the dialog's OK (crosssection/settings.h).
//
// Drawing a cross-section (section_create.cpp) is one DM creating run in
// group form (dm_create.h): the ground lines (entry 4), the DL line (entry
// 2) and the centre line (entry 3) as polyline DM elements, the section name
// (entry 0) and the DL values (entry 1) as text DM elements, all mapped into
// the current division, in one new group.
#pragma once

#include "Halpric/dm_element_rec.h"
#include "Harmel/dmdrawing.h"
#include "crosssection/page_part.h"
#include "dmcommand/dm_create.h"
#include "dmcommand/dm_page.h"

class CDmCrossSectionPage : public CDmBasePage {
  DECLARE_DYNAMIC(CDmCrossSectionPage)
 public:
  // The list and the switch are the sheet's.
  CDmCrossSectionPage(CKCadSheet* sheet, DmCodeList* codeList, int* codeListFlag);
  ~CDmCrossSectionPage() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  int OnBormel_EditChanging(BORMEL_EDITCHANGE& record) override;
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override;
  void OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK& record) override;
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;
  int OnBormel_ArrowKey(BORMEL_ARROWKEY& record) override;

  // "配置位置の座標を指示して下さい。" while the placement point is active,
  // else empty.
  using CFuncHooks::GetPromptText;
  CString GetPromptText(const KGcsrData& data, CKDocView* view) override;
  // The rubber preview at the cursor (p1).
  using CFuncHooks::DoMonitor;
  void DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2, int flag) override;

  // Draws a cross-section at the placement point: 1 done; 0 nothing drawn
  // (no point; no drawing or division; no drawing object, or the group not
  // made: dm_create.h).
  int CreateCrossSection();
  // Within the run: the elements of the cross-section at p (page
  // coordinates), in order; an element the drawing class does not make is
  // left out.
  void CreateCrossSectionElements(const DmRun& run, const PT& p);

 protected:
  void ReadSettings() override;
  void WriteSettings() override;
  afx_msg void OnSettings();
  afx_msg LRESULT OnGridFocus(WPARAM, LPARAM);
  afx_msg LRESULT OnGridEnterKey(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  CrossSectionPagePart m_part;
};
