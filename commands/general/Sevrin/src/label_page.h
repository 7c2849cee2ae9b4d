// The contour elevation label page (dialog 28000): the contour label page of
// both contour label commands (contourlabel/page.h) on this command's page
// base (label_base.h), without the code list, its menu items or the code
// database. A minimised or restored sheet leaves it as it is; its window
// going does not redraw the views.
//
// Making a label (CreateLabel, label_create.cpp) is one undo step:
//  - the label laid out on the contour or at the pick, mapped into the
//    current division, given the attributes of generation kind 11 and
//    appended to the division, then drawn;
//  - the contour given the elevation as its contour data {elevation, 0} and
//    flushed;
//  - with the gap switch on, the contour cut open under the label's outline
//    (cut mode 241), shown through the host's selection drawing;
//  - the block closed, then the step titled with the profile name and the
//    document updated.
// No label, and nothing changed, while the elevation is not set (or not
// finite) or without a drawing or current division; a label the division
// refuses leaves the contour as it was (no data, no gap) and the block is
// closed untitled. A contour that cannot be cut keeps its shape under the
// new label.
#pragma once

#include "contourlabel/page.h"
#include "contourlabel/sheet_size.h"
#include "label_base.h"

class CElevLabelPage : public CElevLabelBasePage, public ContourLabelSizeHook {
  DECLARE_DYNAMIC(CElevLabelPage)
 public:
  // The generation kind of the label.
  static constexpr unsigned short kLabelKind = 11;
  // The cut request's mode.
  static constexpr int kCutMode = 241;

  CElevLabelPage(CKCadSheet* sheet, Zentrel* form);
  ~CElevLabelPage() override;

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

  // The prompt of the active control.
  using CFuncHooks::GetPromptText;
  CString GetPromptText(const KGcsrData& data, CKDocView* view) override;
  // The preview at the cursor (p1).
  using CFuncHooks::DoMonitor;
  void DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2, int flag) override;
  void OnSheetSize(int minimized) override;

  // Makes the label for the contour (opened by the caller, which keeps it)
  // at the pick (see the top of this file): 1 made; 0 nothing made.
  int CreateLabel(UMBRELELM* contour, const PT& pick);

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
