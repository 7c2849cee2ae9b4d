// The catch-basin page (dialog 18001): type, size, angle and placement
// reference of the box, and the point it is placed at (basin/page_part.h
// has the controls and the input flow both catch-basin commands share).
//
// Placing a box (basin_create.cpp) is one generated-group run
// (general/generated_group.h): the box's outline moved 0.0001 inwards cuts
// what lies under it on the current page (cut mode 241), then each box line
// becomes a line element of the run's group with the attributes of
// generation kind 9.
//
// The settings (basin/settings.h: Kind, Pos, SizeX, SizeY, Ang) are read
// when the dialog is initialised and written when its window goes.
#pragma once

#include <vector>

#include "basin/engine.h"
#include "basin/page_part.h"
#include "general/general_page.h"
#include "general/generated_group.h"

class CBasinPage : public CGeneralPage {
  DECLARE_DYNAMIC(CBasinPage)
 public:
  // The generation kind of the box lines.
  static constexpr unsigned short kLineKind = 9;
  // The cut request's mode.
  static constexpr int kCutMode = 241;

  CBasinPage(CKCadSheet* sheet, Zentrel* form);
  ~CBasinPage() override;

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
  // The rubber box at the cursor (p1).
  using CFuncHooks::DoMonitor;
  void DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2, int flag) override;

  // Appends the lines of the box the controls give now, placed at r (page
  // coordinates).
  void MakeBasinLines(std::vector<LN>& lines, const PT& r) const;
  // Places the box at the placement point: 1 done; 0 nothing placed (no
  // point or a coordinate of 1e100, no drawing or division, the group not
  // stored).
  int CreateBasin();
  // Within the run: the cut under the box at r, then its lines.
  void BuildBasin(const GeneratedRun& run, const PT& r);
  // The cut of the current page along `outline` (page coordinates): 1 when
  // the selection ran, 0 when it could not (nothing is cut).
  int CutInsideOutline(UMBREL* drawing, const POLY& outline);
  // One box line (page coordinates) as a line element of the group.
  void AddBasinLine(const GeneratedRun& run, const LN& line);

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
