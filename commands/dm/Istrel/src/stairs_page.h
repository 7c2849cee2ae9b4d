// The stairs page (dialog 18001): the start, direction and area points of a
// flight of stairs, its two sizes, the width and number of its steps, the
// layout, the sides drawn and the type; and the previews and the creating
// run of the stairs (stairs_preview.cpp, stairs_create.cpp).
//
// What the user does:
//  - gives the three points, typed (X then Y, Enter) or picked with the
//    cursor; a control whose predecessor in that chain is empty sends the
//    focus back to it. Once all three are given the sizes of the frame
//    through them are shown (stairs_geometry.h), and a complete area point
//    enables the sizes, the step fields and "作図開始";
//  - may change the sizes and the step width (0.1 to 9999.9999) and the
//    count (0 to 999); the width and the count are kept consistent with the
//    size along the flight (UpdateStepFields). The width confirmed in 18017
//    is the stored width ("Pitch"): it comes back whenever 18017 is
//    activated and after every run;
//  - confirms the count with Enter, or presses "作図開始": the stairs are
//    created (Run); then the input starts again from an empty start point.
//    An empty start point confirmed ends the command, an empty direction or
//    area point clears the whole input;
//  - changes the layout, the sides or the type at any time: the focus goes
//    to the count when all three points are given, else to the start X.
// Points are read rounded to four decimals, and the rounded point is
// written back to its pair.
//
// The settings ("Mode", "Uln", "Dln", "Rln", "Lln", "Kind", "Pitch") are
// read when the dialog is initialised and written when its window goes; a
// stored width outside 0.1 to 9999.9999 reads as 3.0.
#pragma once

#include <vector>

#include "Halpric/dm_element_rec.h"
#include "Harmel/dmdrawing.h"
#include "dmcommand/dm_page.h"
#include "istrel_ids.h"
#include "stairs/kind_button.h"
#include "stairs_geometry.h"

// The stairs type: "タイプ1" plain, "タイプ2" with step marks, "タイプ3"
// with an arrow (kinds 0, 1, 2), 48 × 48 tools in 3 columns and 2 rows.
class CStairsTypeButton : public CKindToolButton {
 public:
  CStairsTypeButton();
};

// The frame as it is previewed and created: P1, P2, P3, the sizes and the
// lines of FrameFromSizes.
struct StairsFrame {
  PT p1, p2, p3;
  double along = 0.0;   // V
  double across = 0.0;  // H
  LN sides[4];          // L0 left, L1 right, L2 bottom, L3 top
  int isLeft = 0;
};

class CStairsPage : public CDmBasePage {
  DECLARE_DYNAMIC(CStairsPage)
 public:
  // The list and the switch are the sheet's.
  CStairsPage(CKCadSheet* sheet, DmCodeList* codeList, int* codeListFlag);
  ~CStairsPage() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnSetActive() override { return TRUE; }
  BOOL OnKillActive() override { return TRUE; }
  CString OnGetCtxHelpText(int ctrlId) override;

  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  int OnBormel_EditChanging(BORMEL_EDITCHANGE& record) override;
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override;
  void OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK&) override {}
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;
  int OnBormel_ArrowKey(BORMEL_ARROWKEY& record) override;

  // The prompt line: "開始点を指示して下さい。" and the like while a point's
  // edit is active, else empty.
  using CFuncHooks::GetPromptText;
  CString GetPromptText(const KGcsrData& data, CKDocView* view) override;
  // The stay marks: the points given and, in the step fields, the stairs as
  // they would be created.
  using CFuncHooks::DoMarkingStay;
  void DoMarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int flag) override;
  // The rubber lines from the cursor (p1): the direction line, or the frame
  // through the area point.
  using CFuncHooks::DoMonitor;
  void DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2, int flag) override;

  // 1 and the point when its pair holds a complete point, rounded to four
  // decimals (and written back so); 0 otherwise.
  int ReadStartPoint(PT& pt);
  int ReadDirectionPoint(PT& pt);
  int ReadAreaPoint(PT& pt);
  // 1 and the value when 18019, 18020 or 18017 holds a number.
  int GetSizeAlong(double& v) const;
  int GetSizeAcross(double& v) const;
  int GetStepWidth(double& v) const;
  // 1 and the value when 18018 holds a number.
  int GetStepCount(int& n) const;
  // The step count and width that the size along the flight and the typed
  // width give: in even division the count that fills the size best with
  // the width that fills it exactly, in centring the number of whole steps
  // of the width, which stays; 0 steps when the size is not above the width
  // or either is zero. 0, nothing written, when a value is missing or the
  // count lies outside 0..999.
  int CalcStepCount(int& count, double& width) const;
  // The count and width of CalcStepCount shown in 18018 and 18017.
  void UpdateStepFields();
  // Creates the stairs and starts the input again: the creation's result (a
  // message for 0).
  int Run();
  void ResetInput();

  // The frame of the present input; false when a point or a size is
  // missing.
  bool ReadFrame(StairsFrame& frame);
  // The lines of the steps, marks and arrow that the present input gives
  // for `frame`, in the run's order; false when the layout's count cannot
  // be had (no steps and no arrow).
  bool StepsOf(const StairsFrame& frame, std::vector<StairsLine>& lines) const;
  // The stairs as one new group (entry 0 the sides, entry 1 the rest): 1
  // when created; 0 when an input is missing, two points coincide, a size
  // is zero, or the drawing, its division or the group is not available.
  int CreateStairs();

  // Marks a line (page coordinates) unless it is, on the view, the same
  // segment as skip1 or skip2 (NULL: none).
  void MarkLine(const KGcsrData& data, CKDocView* view, CDC* dc, LN line, const LN* skip1, const LN* skip2);
  // Both ends within 1.0 of each other, in either direction.
  static bool IsSameSegment(const LN& a, const LN& b);

 protected:
  void ReadSettings() override;
  void WriteSettings() override;
  afx_msg void OnLayoutChange();
  afx_msg void OnSideChange();
  afx_msg void OnTypeChange(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  int ReadPoint(CKCadXYSuite* suite, PT& pt);
  void AfterOptionChange();
  void EnableStepFields(BOOL enable);
  void RedrawViews();
  // Activates the next (previous) control in tab order after `ctrlId`.
  void FocusTabNeighbour(int ctrlId, bool previous);
  bool Checked(int id) const;

  CKCadXYSuite* m_pStart = nullptr;
  CKCadXYSuite* m_pDirection = nullptr;
  CKCadXYSuite* m_pArea = nullptr;
  CKCadEdit m_Width;
  CKCadEdit m_Count;
  CKCadEdit m_Along;
  CKCadEdit m_Across;
  CStairsTypeButton m_TypeButton;
  double m_dStepWidth = istrel::kDefaultWidth;  // the stored width

  // The settings as read, until the controls hold them.
  int m_nMode = 0;
  int m_nSides[4] = {1, 1, 1, 1};  // Uln, Dln, Rln, Lln
  int m_nKind = 0;
};
