// The cross-section page (dialog 18001): the section name, the ground height
// at the centre and the DL, the left and right distance/height grids, the
// drawing settings (button 18021) and the point the cross-section is placed
// at (crosssection/page_part.h has the controls and the input flow both
// cross-section commands share).
//
// What the page adds: lengths that, taken into the current division, lie
// outside ±9999.999 are refused; Up and Down move along name, ground height,
// DL and placement X; a grid that takes the focus puts the cursor back to its
// idle mode; Enter in the view reaches the grid that has the focus, or else
// the active edit; the settings dialog (crosssection/settings_dialog.h),
// after which placement X is active.
//
// Drawing a cross-section (section_draw.cpp) is one generated-group run
// (general/generated_group.h): the ground lines as open polylines (kind
// 18), the DL line (16) and the centre line (17), the section name (14) and
// the DL values (15), all mapped into the current division as a whole
// (texts with their height and angle), each with the attributes of its
// generation kind.
//
// The keys "Dname", "H" and "Dl" and the drawing settings are read when the
// dialog is initialised; the keys are written when its window goes, the
// settings by the dialog's OK (crosssection/settings.h).
#pragma once

#include "crosssection/page_part.h"
#include "general/general_page.h"
#include "general/generated_group.h"

class CCrossSectionPage : public CGeneralPage {
  DECLARE_DYNAMIC(CCrossSectionPage)
 public:
  // The generation kinds of the parts.
  static constexpr unsigned short kGroundLineKind = 18;
  static constexpr unsigned short kDlLineKind = 16;
  static constexpr unsigned short kCentreLineKind = 17;
  static constexpr unsigned short kNameKind = 14;
  static constexpr unsigned short kDlValueKind = 15;

  CCrossSectionPage(CKCadSheet* sheet, Zentrel* form);
  ~CCrossSectionPage() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  int OnBormel_EditChanging(BORMEL_EDITCHANGE& record) override;
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override;
  void OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK&) override {}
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
  // (no point, no drawing or division, the group not stored).
  int Draw();
  // Within the run: the elements of the cross-section at p (page
  // coordinates), in order; an element the group refuses is left out.
  void BuildCrossSection(const GeneratedRun& run, const PT& p);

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
