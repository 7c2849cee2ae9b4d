// The page base of the DM commands (stairs, cross-section drawing,
// wall/fence/hedge, contour elevation label, catch basin); the contour
// elevation label's own is in dm_elevlabel_page.h.
//
// A DM page keeps pointers to its sheet's code list and switches
// (dm_sheet.h) and adds, as its DmPageSetup says:
//  - the right-click menu: "分類コード指定" (the code-list dialog), a separator
//    and "精度区分・地域分類" (the class dialog, SetDMKubunDlg); the hook
//    answers 1, so the host's items are left out, and the undo menu hook
//    answers 1 with nothing, so no undo items show while the page is active;
//    the command hook handles the two ids (1) and declines every other (0).
//    A page with items of its own overrides OnFuncAppendCustomMenu and calls
//    AppendDmMenuItems where the two belong.
//  - the code-list button: its click opens the code-list dialog as the menu
//    item does (OnCodeList).
// The dialogs edit the list and the switches in place; their results are
// not looked at, except that a page with a type number is told when the
// dialog changed something (OnCodeListChanged).
//
// The host's form notifications are not translated: each DM page overrides
// the ones it handles. The page writes its settings when its window is
// destroyed (WriteSettings), then, unless its setup says otherwise, redraws
// every view of the document so that a preview goes.
#pragma once

#include "Ivrel/dmgcmd.h"
#include "command/base_page.h"

// How a DM page is set up: its mode button, its DM menu items and code-list
// button, and whether it redraws when its window goes.
struct DmPageSetup {
  int modeButton = 18000;       // GetModeButtonId (the DM page templates hold no such control)
  int codeListButton = 0;       // the page's code-list push button; 0 none
  UINT codeListMenu = 0;        // "分類コード指定"; 0: the page adds no DM menu
  UINT kubunMenu = 0;           // "精度区分・地域分類"
  int focusAfterCodeList = 0;   // made active after the code-list dialog; 0 none
  bool redrawOnDestroy = true;  // UpdateAllViews(NULL, 0, NULL) when the window goes
};

class CDmBasePage : public CBasePage {
  DECLARE_DYNAMIC(CDmBasePage)
 public:
  // The pointers stay the sheet's; typeNum is NULL but for the
  // wall/fence/hedge page.
  CDmBasePage(UINT dialogId, CKCadSheet* sheet, DmCodeList* codeList, int* codeListFlag, const DmPageSetup& setup,
              unsigned short* typeNum = nullptr);
  ~CDmBasePage() override;

  int GetModeButtonId() override { return m_setup.modeButton; }

  using CFuncHooks::OnFuncAppendCustomMenu;
  using CFuncHooks::OnFuncAppendUndoMenu;
  using CFuncHooks::OnFuncExtCmd;
  int OnFuncAppendCustomMenu(const KGcsrData& data, CMenu* menu) override;
  int OnFuncAppendUndoMenu(const KGcsrData& data, CMenu* menu) override;
  int OnFuncExtCmd(const KGcsrData& data, KCmdData* cmd, unsigned int id) override;

  // Appends "分類コード指定", a separator and "精度区分・地域分類" under the
  // setup's ids.
  void AppendDmMenuItems(CMenu* menu) const;
  // The code-list dialog on the sheet's list and switches (OpenDmCodeListDlg,
  // or OpenDmCodeListDlg2 with a type number), then the setup's control made
  // active.
  virtual void OnCodeList();
  // The class dialog (accuracy, area and information classes).
  void OnKubun();

  DmCodeList* GetCodeList() const { return m_pCodeList; }
  int* GetCodeListFlag() const { return m_pCodeListFlag; }
  unsigned short* GetTypeNum() const { return m_pTypeNum; }

 protected:
  // The type-number dialog changed the list or the switches.
  virtual void OnCodeListChanged() {}
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  DmCodeList* m_pCodeList;
  int* m_pCodeListFlag;
  unsigned short* m_pTypeNum;
  DmPageSetup m_setup;
};
