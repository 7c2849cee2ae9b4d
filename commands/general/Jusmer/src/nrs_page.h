// The row page (dialog 20002): points 1 and 2 give the top line of the slope
// face, points 3 and 4 its foot line; a row of symbols is drawn between them.
//
// Once the four points are given the automatic count (GetNrsNum) is set and
// shown, the count edit and slider (1 to that count; 0 to 0 when it is 0)
// and "作図開始" are offered and the focus goes to the angle. The count (1 up
// to the automatic count) and the placement angle (-90 to 90) are typed or
// slid; neither is kept in the condition INI, both start at 0 with every new
// input. While a point is entered the sides of the quadrilateral follow the
// cursor; while the cursor rests the sides between given points are marked
// and, with the count or another control active, the whole row as it would
// be made. "作図開始", or "確定" on the right-click menu (offered once all four
// points are given), makes the row in one undo step titled with the profile
// name padded to 30 characters and starts the input again; when a point is
// missing or nothing was made the step is left untitled and everything stays.
#pragma once

#include "nr_page.h"

class CNrsPage : public CNrPage {
  DECLARE_DYNAMIC(CNrsPage)
 public:
  explicit CNrsPage(CKCadSheet* sheet);
  ~CNrsPage() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override;
  int OnBormel_EditChanging(BORMEL_EDITCHANGE& record) override;
  int OnBormel_ArrowKey(BORMEL_ARROWKEY& record) override;

  using CNrPage::OnFuncAppendCustomMenu;
  using CNrPage::OnFuncExtCmd;
  using CFuncHooks::OnFuncMarkingStay;
  using CFuncHooks::OnFuncMonitor;
  using CFuncHooks::OnFuncUpdateUI;
  int OnFuncAppendCustomMenu(CPlugInGcsrFunc* func, const KGcsrData& data, CMenu* menu) override;
  int OnFuncUpdateUI(CPlugInGcsrFunc* func, const KGcsrData& data, CCmdUI* ui) override;
  int OnFuncExtCmd(CPlugInGcsrFunc* func, const KGcsrData& data, KCmdData* cmd, unsigned int id) override;
  void OnFuncMarkingStay(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, int flag) override;
  void OnFuncMonitor(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1,
                     const PT& p2, int flag) override;

  // The input starts again (CNrPage::RestartInput); the count controls and
  // "作図開始" are disabled, and with flag 1 the count and the angle go back
  // to 0.
  void RestartInput(int flag) override;
  // With all four points given: the automatic count becomes the count and
  // the count slider's end.
  void UpdateCount();
  void EnableCount(BOOL enable);
  // Makes the row in one undo block: 1 when elements were stored, 0 when a
  // point is missing or nothing was made.
  int ExecuteNrs();

 protected:
  void WriteSettings() override;
  int FocusInstead(int ctrlId) override;
  std::span<const ArrowMove> ArrowMoves() const override;
  void AfterSpinStep() override { RedrawViews(); }
  afx_msg void OnRun();
  afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
  DECLARE_MESSAGE_MAP()

 private:
  void ReadCountAndAngle();
  // The count and the angle as the generation library takes them.
  unsigned short CountArg() const;
  short AngleArg() const;
  void SetCountRange(int top);
  void EnableRun(BOOL enable);
  // The four points when all are given.
  bool GetPoints(PT (&points)[4]) const;

  CKCadEdit* m_pCount = nullptr;
  CKCadEdit* m_pAngle = nullptr;
  int m_nCount = 0;
  int m_nAngle = 0;
  int m_nMaxCount = 0;  // the last automatic count
  CSliderCtrl m_CountSlider;
  CSliderCtrl m_AngleSlider;
};
