// What the two slope-symbol pages share: the slope type button, the top and
// foot gaps with their spins, the mode button, the condition keys, the
// point entries with their coordinate edits, and the rules of the input.
//
// Settings: section "Nr_Cmd" of the condition INI, for both pages: "NrKind"
// (the type 0 .. 5; any other number reads as 0), "NrUe" and "NrSita" (the
// top and foot gaps 0 .. 100; any other value reads as 0.0). They are read
// when the dialog is initialised and whenever the page becomes active, and
// written when the page is left and when its window goes, from the button
// and the fields (an empty field as 0.0). So switching pages keeps the type
// and both gaps and drops the points.
//
// What the user does on either page:
//  - types a point (X, Enter, Y, Enter) or picks it with the cursor; a Y edit
//    whose X is empty, or a point's X edit while the previous point's Y is
//    empty, sends the focus back to the empty edit. A point counts once it
//    was taken with both coordinates.
//  - Enter or Tab fixes what an edit holds; in an empty coordinate edit it
//    ends the command (point 1) or starts the input again (any other point).
//  - types a gap (0 to 100, one decimal; others are refused) or steps it with
//    its spin: the field snaps to the whole number next to it, plus or minus
//    the step, kept within 0 .. 100.
//  - picks a type: the previews redraw.
// The prompt line asks for the point whose edit is active
// ("１点目を指示して下さい。" ...). Picked pieces of elements are not taken.
#pragma once

#include <functional>
#include <span>

#include "command/command_plugin.h"
#include "jusmer_ids.h"
#include "stairs/kind_button.h"

// The slope type: tools "タイプ1" .. "タイプ6" (bitmaps 6000 .. 6005, 48 × 48,
// 3 columns and 2 rows); type n is tool n, any other type selects tool 0.
class CNrTypeButton : public CKindToolButton {
 public:
  CNrTypeButton();
  int GetType() const { return GetKind(); }
  void SetType(int type) { SetKind(type); }
};

// One point of a page: given (state 1) once both coordinates were taken.
struct NrPointEntry {
  unsigned char state = 0;
  PT pt{1e-16, 1e-16, 1e-16};
  bool Given() const { return state == 1 && pt.x != KCADEDIT_EMPTY && pt.y != KCADEDIT_EMPTY; }
};

// The pen of a page's own marks and previews, selected into a context for
// the life of the object: a solid pen of width 1 in `colour` (its 24 colour
// bits) drawing with R2_XORPEN, and with `nullBrush` the stock NULL_BRUSH.
// Puts back the raster operation, the pen and the brush, and deletes its
// pen. A NULL context is left alone.
class CNrXorPen {
 public:
  CNrXorPen(CDC* dc, COLORREF colour, bool nullBrush);
  ~CNrXorPen();
  CNrXorPen(const CNrXorPen&) = delete;
  CNrXorPen& operator=(const CNrXorPen&) = delete;

 private:
  CDC* m_pDC;
  CPen m_Pen;
  CPen* m_pOldPen = nullptr;
  CGdiObject* m_pOldBrush = nullptr;
  int m_nOldRop = 0;
};

class CNrPage : public CBasePage {
  DECLARE_DYNAMIC(CNrPage)
 public:
  // A page of `points` points (3 or 4).
  CNrPage(UINT dialogId, CKCadSheet* sheet, int points);
  ~CNrPage() override;

  int GetModeButtonId() override { return jusmer::kModeButton; }
  void DoDataExchange(CDataExchange* dx) override;
  // The host's; the input starts again, the keys are read and shown, point
  // 1's X edit becomes active.
  BOOL OnSetActive() override;
  // The host's, then the keys are written.
  BOOL OnKillActive() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  CString OnGetCtxHelpText(int ctrlId) override;

  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  int OnBormel_EditChanging(BORMEL_EDITCHANGE& record) override;
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;
  int OnBormel_ArrowKey(BORMEL_ARROWKEY& record) override;
  void OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK&) override {}

  // "最初から入力" (the input starts again).
  using CFuncHooks::OnFuncAppendCustomMenu;
  using CFuncHooks::OnFuncExtCmd;
  using CFuncHooks::OnFuncSetMessage;
  int OnFuncAppendCustomMenu(CPlugInGcsrFunc* func, const KGcsrData& data, CMenu* menu) override;
  int OnFuncExtCmd(CPlugInGcsrFunc* func, const KGcsrData& data, KCmdData* cmd, unsigned int id) override;
  // The pick prompt of the point whose edit is active; empty otherwise.
  CString OnFuncSetMessage(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view) override;

  // Starts the input again: flag 1 empties every point; flag 0 clears the
  // edits' picks and keeps the points given. The views are redrawn and point
  // 1's X edit becomes active.
  virtual void RestartInput(int flag);

  // The point k (0-based) when it is given.
  bool GetPoint(int k, PT& pt) const;
  bool AllGiven() const;
  // The point (0-based) whose X or Y edit `ctrlId` is; -1 for other controls.
  int PointOf(int ctrlId) const;
  // The gaps as the fields hold them (an empty field 0.0), kept in the
  // members.
  double ReadTopGap();
  double ReadFootGap();
  int GetType() const { return m_nType; }

 protected:
  // The controls both pages have, after the host's initialisation and the
  // keys: the type button, the point suites, the gap edits and spins.
  void InitSharedControls();
  void ReadSettings() override;
  void WriteSettings() override;
  void ShowSettings();
  void RedrawViews();
  // A gap field's change (20005, 20007): the views redrawn, the focus on.
  // False for any other control.
  bool GapChanged(const BORMEL_EDITCHANGE& record);
  // A coordinate edit's change with an empty text: the end of the command
  // (point 1) or the input started again. False for any other change.
  bool EmptyPointChanged(const BORMEL_EDITCHANGE& record);
  // Stores the point `k` with state 1.
  void StorePoint(int k, const PT& pt);
  // Runs `make` in one undo block of the command's document: when it gives
  // nonzero, the step is titled with the profile name padded to 30
  // characters and the document is updated. Its result; 0 without a
  // document.
  int MakeInUndoStep(const std::function<int()>& make);
  // The next (previous) tab stop after the control becomes active.
  void MoveOn(int ctrlId, bool previous);
  // The control to activate instead of `ctrlId` (the focus order); 0 none.
  virtual int FocusInstead(int ctrlId);
  // The page's arrow moves: key, from, to.
  struct ArrowMove {
    WORD key;
    int from, to;
  };
  virtual std::span<const ArrowMove> ArrowMoves() const = 0;
  // The spin changed a gap.
  virtual void AfterSpinStep() {}
  // Page and view points drawn: a page segment through the view's matrix,
  // rounded.
  static void DrawLine(CKDocView* view, CDC* dc, const PT& a, const PT& b);
  // colour XOR the drawing's background, 24 bits.
  COLORREF XorColour(COLORREF colour) const;
  // The control besides the type button that Enter presses as a dialog
  // would (0 none).
  int m_nEnterButton = 0;

  CKCadXYSuite* m_pSuites[jusmer::kMaxPoints] = {};
  CKCadEdit* m_pTopGap = nullptr;
  CKCadEdit* m_pFootGap = nullptr;
  NrPointEntry m_Entries[jusmer::kMaxPoints];
  CNrTypeButton m_TypeButton;
  int m_nType = 0;
  double m_dTopGap = 0.0;
  double m_dFootGap = 0.0;
  CSpinButtonCtrl m_TopSpin;
  CSpinButtonCtrl m_FootSpin;

  afx_msg void OnModeSwitch();
  afx_msg void OnTypeChange();
  afx_msg void OnTopSpin(NMHDR* header, LRESULT* result);
  afx_msg void OnFootSpin(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void StepGap(NMHDR* header, LRESULT* result, CKCadEdit* edit, CSpinButtonCtrl& spin, double& member);
  int m_nPoints;
};

// The prompt of a point's suite: the pick prompt of its name in input mode
// 1, empty in any other mode.
CString MakeNrPointPrompt(const CKCadXYSuite* suite, const char* name);
// Clamps `value` into the spin's range, sets the spin there and shows it in
// the edit.
void StepSpinValue(int value, CSpinButtonCtrl& spin, CKCadEdit& edit);
