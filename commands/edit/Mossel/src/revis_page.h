// The revise-line page (dialog 27000), the one page of the sheet.
//
// What the user does:
//  - picks the pieces to revise in the main pick edit 27000 (one at a time,
//    or several with "追加ﾋﾟｯｸ"); without multi-pick a pick replaces the one
//    held and moves on to the value of the mode; "戻る" on the right-click
//    menu drops the piece picked last;
//  - in mode 0 picks the target line in 27005, in mode 1 types the extension
//    distance in 27004, in mode 2 the whole length in 27007: each revises
//    every piece held (revisers.h) as one undo step titled by the mode
//    ("線分指示", "延長距離", "全体長");
//  - cycles the modes with the mode button 27003, which switches the
//    running command to id mode + 1 (its icon and title follow).
// One piece refused: its error is reported and the piece stays picked. Any
// other outcome (several pieces, or success) titles the step, drops the
// pieces and goes back to 27000. The value control of the mode is enabled
// only while pieces are held, and the document's pick-free flag is 1 exactly
// when none are. Leaving 27000 with nothing picked, or confirming an empty
// text in a value edit, ends the command.
//
// Settings, section "Mossel" of the condition INI: MendMode (0 to 2; any
// other value reads as 0, and a sub-command number that is no multiple of
// 100 overrides it), MultiPick (0/1), DeltaLength and WholeLength (1e100:
// not set; an empty edit is written so). Read when the dialog is
// initialised, written when its window goes.
#pragma once

#include "command/command_plugin.h"
#include "line_reviser.h"
#include "mossel_ids.h"

class CRevisPage : public CBasePage {
  DECLARE_DYNAMIC(CRevisPage)
 public:
  explicit CRevisPage(CKCadSheet* sheet);
  ~CRevisPage() override;

  BOOL OnInitDialog() override;
  int GetModeButtonId() override { return mossel::kModeButton; }

  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override;
  void OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK& record) override;
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;
  int OnBormel_ArrowKey(BORMEL_ARROWKEY& record) override;

  // "戻る" (greyed while nothing is picked); the host's undo items stay.
  using CFuncHooks::OnFuncAppendCustomMenu;
  int OnFuncAppendCustomMenu(const KGcsrData& data, CMenu* menu) override;
  using CFuncHooks::OnFuncUpdateUI;
  int OnFuncUpdateUI(const KGcsrData& data, CCmdUI* ui) override;
  using CFuncHooks::OnFuncExtCmd;
  int OnFuncExtCmd(const KGcsrData& data, KCmdData* cmd, unsigned int id) override;
  // The prompt of the active control (its context help).
  using CFuncHooks::GetPromptText;
  CString GetPromptText(const KGcsrData& data, CKDocView* view) override;
  // What may be picked: by the active control.
  int OnFuncIsSelectable(UMBRELOBJ* obj) override;

  // Switches to mode `mode` (0 to 2): the command id, the row shown, the
  // mode button's icon, the sheet's title and the active control follow.
  void SetMendMode(int mode);
  int GetMendMode() const { return m_nMode; }
  // 27005, 27004 or 27007 by the mode.
  int GetValueCtrlId() const;
  // The value control enabled and the pick-free flag by the pieces held.
  void UpdatePickState();
  // Drops the pieces held and goes back to 27000.
  void ResetPick();
  // Runs one revision over the pieces held and reports or titles it.
  void RunReviser(CLineReviser& reviser);
  void ReviseToTarget(const UMBRELSELECT_PIECE& target);
  void ReviseByDelta();
  void ReviseToWhole();

 protected:
  void ReadSettings() override;
  void WriteSettings() override;
  afx_msg void OnModeButton();
  afx_msg void OnMultiPick();
  DECLARE_MESSAGE_MAP()

 private:
  // The distance from the top row to the mode rows in each column (label,
  // icon, edit), as the template gives it.
  int GetCtrlOffsetY(int topId, int rowId) const;
  int PieceCount() const;

  CKCadEdit* m_pMainEdit = nullptr;
  CKCadEdit* m_pTargetEdit = nullptr;
  CKCadEdit* m_pDeltaEdit = nullptr;
  CKCadEdit* m_pWholeEdit = nullptr;
  int m_nMode = mossel::kModeTarget;
  int m_nOffsetY[3] = {0, 0, 0};
  int m_bMultiPick = 0;
  double m_dDelta = KCADEDIT_EMPTY;  // as read, until the edits hold them
  double m_dWhole = KCADEDIT_EMPTY;
};
