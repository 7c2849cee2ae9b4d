// The valley/ridge input page (dialog 18000): the user enters valley and
// ridge lines point by point — X and Y typed or picked on the screen, the
// elevation typed, from the command's elevation callback, or from a picked
// contour element — moves on to the next line, takes points back, sees the
// lines marked, and registers: the lines are checked and the contours
// generated as one undo step (taniore_engine.h), then a question keeps the
// result (and starts afresh) or undoes it (and keeps the lines).
//
// Points: a point is entered when X, Y and the elevation all hold values;
// it is taken only when its line keeps its direction (the point check), and
// the point counter (20029) then moves on. Enter on an empty X or Y (a
// change of X or Y that leaves it empty) opens the next line when the
// current one has points, else registers.
//
// Settings (the command's section): "flgPutLn" (check box 20003, default
// 1) and "flgInputZ" (check box 20033, default 1), read when the dialog is
// initialised and written at each registration.
#pragma once

#include "Quorlin/conta_pitch.h"
#include "base_page.h"
#include "taniore_engine.h"

class CTaniorePage : public rosket::CBasePage {
  DECLARE_DYNAMIC(CTaniorePage)
 public:
  // The pointers stay the sheet's; the callback may be NULL.
  CTaniorePage(CKCadSheet* sheet, LpfncProc callback, DmCodeList* codeList, int* contSw, int* splitSw,
               unsigned short* splitPrm);
  ~CTaniorePage() override;

  BOOL OnInitDialog() override;
  void OnOK() override;

  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  void OnBormel_CtrlKillActive(BORMEL_CTRLACTIVE& record) override;
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override;
  void OnBormel_ElmPicked(BORMEL_ELMPICK& record) override;
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;
  int OnBormel_ArrowKey(BORMEL_ARROWKEY& record) override;

  int OnFuncAppendCustomMenu(KDmTanioreGcsrFuncX* func, const KGcsrData& data, CMenu* menu) override;
  int OnFuncAppendUndoMenu(KDmTanioreGcsrFuncX* func, const KGcsrData& data, CMenu* menu) override;
  int OnFuncUpdateUI(KDmTanioreGcsrFuncX* func, const KGcsrData& data, CCmdUI* ui) override;
  int OnFuncExtCmd(KDmTanioreGcsrFuncX* func, const KGcsrData& data, KCmdData* cmd, unsigned int id) override;
  CString OnFuncSetMessage(KDmTanioreGcsrFuncX* func, const KGcsrData& data, CKDocView* view) override;
  void OnFuncMarkingStay(KDmTanioreGcsrFuncX* func, const KGcsrData& data, CKDocView* view, CDC* dc,
                         int flag) override;
  void OnFuncMonitor(KDmTanioreGcsrFuncX* func, const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1,
                     const PT& p2, int flag) override;

  // The point of the coordinate edits and the elevation edit.
  void EnterPoint();
  // Appends p to the current line when the point check allows it.
  void AppendPoint(PT p);
  void UndoPoint();
  void NextLine();
  // Writes the settings, generates and asks whether to keep the result.
  void Register();

  const CPtrArray& GetLines() const { return m_Lines; }
  int GetCurLine() const { return m_nCurLine; }

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  // The points of the current line (0 before it is opened).
  int CurrentLinePoints() const;
  bool HasXY() const;
  void ShowLineNo();
  void ShowPointNo(INT_PTR points);
  void SetZ(double z);
  void Monitor(bool on);
  void RedrawAllViews();
  void DeleteLines();
  void OnCodeListDlg();
  void OnPitchDlg();

  CKCadXYSuite* m_pSuite = nullptr;
  CKCadEdit* m_pZ = nullptr;
  CPtrArray m_Lines;
  int m_nCurLine = 1;
  double m_dLow = 0.0;
  double m_dHigh = 0.0;
  ContaPitchJkn m_Pitch;
  LpfncProc m_lpfncProc;
};
