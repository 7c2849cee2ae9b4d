// The bases of a plug-in's pages and forms.
//
//  - CBasePage: the page base every page of a condition sheet derives from.
//    It carries the command function's hooks (func_hooks.h) and leaves the
//    host's form notifications to the host: a page overrides the
//    notifications it handles itself (the revise-line page, the DM and
//    general pages build on it so).
//  - CNotifyPage: the page base in its full form (the element-combine
//    pages): every form notification becomes a page hook (OnPage..., with
//    neutral defaults), context help comes from GetCtxHelpText, and the mode
//    button shows the sheet's next page.
//  - CBaseForm: the form of a frame with one form (the trim command), with
//    the same command-function hooks.
//
// Settings: a page or form reads its condition INI keys in ReadSettings,
// which its OnInitDialog calls after the form's own initialisation, and
// writes them in WriteSettings, which its WM_DESTROY handler calls before
// the dialog's own (CQualmorDialog::OnDestroy); condition_sheet.h has the
// INI access.
#pragma once

#include "Bormel/bormel.h"
#include "Pendrel/pendrel.h"
#include "command/func_hooks.h"

class CBasePage : public CKCadPage, public CFuncHooks {
  DECLARE_DYNAMIC(CBasePage)
 public:
  // The template `dialogId` of the plug-in (g_hResourceInstance), shown in
  // `sheet`, which takes the page (CKCadSheet::AddPage).
  CBasePage(UINT dialogId, CKCadSheet* sheet);
  ~CBasePage() override;

  // A modal dialog over the page disables the page's window, and enables it
  // again when it closes.
  void BeginModalState() override;
  void EndModalState() override;
  BOOL OnInitDialog() override;

  // Draws one object in the host's selection highlight (mode: the host's
  // draw mode) without changing the selection.
  virtual void DrawSelectObj(UMBRELOBJ* obj, unsigned short mode);
  // Switches the cursor's monitoring off; a page may override it to drop its
  // preview state as well. The argument is not used.
  virtual void MonitorOFF(int unused);

 protected:
  virtual void ReadSettings() {}
  virtual void WriteSettings() {}
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()
};

class CNotifyPage : public CBasePage {
  DECLARE_DYNAMIC(CNotifyPage)
 public:
  CNotifyPage(UINT dialogId, CKCadSheet* sheet);
  ~CNotifyPage() override;

  // GetCtxHelpText.
  CString OnGetCtxHelpText(int ctrlId) override;
  // OnPageCtrlKillActive, then the host's handler.
  void OnBormel_CtrlKillActive(BORMEL_CTRLACTIVE& record) override;
  // OnPageCtrlSetActive, the host's handler, then OnPageCtrlSetActiveEnd.
  void OnBormel_CtrlSetActive(BORMEL_CTRLACTIVE& record) override;
  // OnPageEditChanging: 0 refuses the change; otherwise the cursor's
  // monitoring is switched off and the change accepted (1).
  int OnBormel_EditChanging(BORMEL_EDITCHANGE& record) override;
  // The page hooks alone (the host's handlers do not run).
  void OnBormel_EditChanged(BORMEL_EDITCHANGE& record) override;
  void OnBormel_ElmPicked(BORMEL_ELMPICK& record) override;
  void OnBormel_ElmPiecePicked(BORMEL_ELMPIECEPICK& record) override;
  // 1 when OnPageNextFocus handles it; else, leaving a CKCadEdit whose window
  // lives, OnEditNextFocus(control, key, flags) and 1; else the host's.
  int OnBormel_NextFocus(BORMEL_NEXTFOCUS& record) override;
  // 1 when OnPageArrowKey handles the key, else 0 (the key goes on to the
  // control).
  int OnBormel_ArrowKey(BORMEL_ARROWKEY& record) override;
  // The mode button (GetModeButtonId) shows the sheet's next page.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // The element filter of the full form refuses by default.
  int OnFuncIsSelectable(UMBRELOBJ* obj) override;

  // DoEditNextFocus.
  virtual void OnEditNextFocus(int ctrlId, unsigned short key, int flags);

  // The page hooks. Results of OnPageCtrlSetActive and OnPageCtrlKillActive
  // are not looked at; OnPageEditChanging nonzero accepts (default 1);
  // OnPageArrowKey and OnPageNextFocus nonzero handle (default 0).
  virtual int OnPageCtrlSetActive(BORMEL_CTRLACTIVE& record);
  virtual void OnPageCtrlSetActiveEnd(BORMEL_CTRLACTIVE& record);
  virtual int OnPageCtrlKillActive(BORMEL_CTRLACTIVE& record);
  virtual int OnPageEditChanging(BORMEL_EDITCHANGE& record);
  virtual void OnPageEditChanged(BORMEL_EDITCHANGE& record);
  virtual int OnPageArrowKey(BORMEL_ARROWKEY& record);
  virtual int OnPageNextFocus(BORMEL_NEXTFOCUS& record);
  virtual void OnPageElmPiecePicked(BORMEL_ELMPIECEPICK& record);
  virtual void OnPageElmPicked(BORMEL_ELMPICK& record);

  // The work behind them: empty text, nothing.
  virtual CString GetCtxHelpText(int ctrlId);
  virtual void DoEditNextFocus(int ctrlId, unsigned short key, int flags);
};

class CBaseForm : public CKCadForm, public CFuncHooks {
  DECLARE_DYNAMIC(CBaseForm)
 public:
  // The template `dialogId` of the plug-in, shown in `frame`.
  CBaseForm(UINT dialogId, CWnd* frame);
  ~CBaseForm() override;
  BOOL OnInitDialog() override;

 protected:
  virtual void ReadSettings() {}
  virtual void WriteSettings() {}
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()
};

// Resizes the control `ctrlId` of `dialog` to cx × cy pixels, keeping its
// top-left corner (a page's picture button); nothing when there is no such
// control.
void ResizeDlgItem(CWnd& dialog, int ctrlId, int cx, int cy);

// Enter or Tab leaving an edit with a live window (the stairs, catch-basin
// and slope-symbol pages): the edit's in-place entry is begun and, when that
// succeeds, fixed with the notification's key and flags; 1. Any other
// control: the host form's handling and its result.
int FixEditOnNextFocus(CKCadForm& form, BORMEL_NEXTFOCUS& record);

// The length (angle) the edit holds, in its unit argument 0; `preset` when
// there is no edit or it holds no value.
double LengthOr(const CKCadEdit* edit, double preset);
double AngleOr(const CKCadEdit* edit, double preset);
