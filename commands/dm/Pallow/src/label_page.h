// The DM contour elevation label page (dialog 28000): the contour label page
// of both contour label commands (contourlabel/page.h) on the DM page base
// of the label (dmcommand/dm_elevlabel_page.h), with what the DM command has
// besides:
//  - the code-list button 27015 and the menu items "分類コード指定" (33301)
//    and "精度区分・地域分類" (33302); after the code-list dialog the pick
//    field is active again and the label's text height and font are those
//    of the DM code database's text record of entry 0's code and figure
//    division, when it has one (ApplyCodeRecordStyle);
//  - the label made as a DM element (label_create.cpp).
// The page does not redraw the views when its window goes; a minimised or
// restored sheet leaves it as it is.
//
// Making a label (CreateElevationLabel) is one DM creating run in the
// single-element form (dm_create.h): the label laid out on the contour or at
// the pick and mapped into the current division, handed to the DM drawing
// class with code-list entry 0 ("標高文字", type 3) and the host's classes;
// the new element drawn and given the elevation as its contour data; with
// the gap switch on, the contour cut open under the label's outline (cut
// mode 0). The step is titled with the profile name after the block closed,
// then the document updated. No label, and nothing changed, while the
// elevation is not set (or not finite), without drawing or current
// division, without a drawing object, or when the drawing class refuses it;
// a contour that cannot be cut keeps its shape under the new label.
#pragma once

#include "Halpric/dm_element_rec.h"
#include "contourlabel/page.h"
#include "contourlabel/sheet_size.h"
#include "dmcommand/dm_elevlabel_page.h"

class CDmElevLabelPage : public CDmElevLabelBasePage, public ContourLabelSizeHook {
  DECLARE_DYNAMIC(CDmElevLabelPage)
 public:
  // The list and the switch are the sheet's.
  CDmElevLabelPage(CKCadSheet* sheet, DmCodeList* codeList, int* codeListFlag);
  ~CDmElevLabelPage() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // The host page's, then the controls read into the values.
  BOOL OnKillActive() override;

  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  int OnBormel_EditChanging(BORMEL_EDITCHANGE& record) override;
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override;
  void OnBormel_PtPicked(BORMEL_PTPICK& record) override;
  void OnBormel_ElmPicked(BORMEL_ELMPICK& record) override;
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;
  int OnBormel_ArrowKey(BORMEL_ARROWKEY& record) override;

  using CFuncHooks::GetPromptText;
  CString GetPromptText(const KGcsrData& data, CKDocView* view) override;
  // The preview at the cursor (p1).
  using CFuncHooks::DoMonitor;
  void DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2, int flag) override;
  void OnSheetSize(int minimized) override;

  // The code-list dialog, the pick field active again, the database's style.
  void OnCodeList() override;
  void ApplyCodeRecordStyle();
  // Makes the label for the contour at the pick (see the top of this file):
  // 1 when the run was carried out, 0 when nothing was attempted.
  int CreateElevationLabel(UMBRELELM* contour, const PT& pick);

 protected:
  void ReadSettings() override;
  void WriteSettings() override;
  afx_msg void OnPlacementChange();
  afx_msg void OnGapChange();
  afx_msg void OnFontChange();
  DECLARE_MESSAGE_MAP()

 private:
  ContourLabelPagePart m_part;
};
