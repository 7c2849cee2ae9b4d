/*
 * Gives DM command pages their access to the code-list and class dialogs, through the context menu
 * or a button, and saves the settings when the window goes. DmPageSetup decides which of these a
 * page has, an id of 0 turning the feature off. The list, flag and type number are pointers passed
 * in by the creator and must outlive the page.
 */
#include "dmcommand/dm_page.h"

#include "Gelvar/kubun.h"
#include "Pendrel/document.h"

IMPLEMENT_DYNAMIC(CDmBasePage, CBasePage)

BEGIN_MESSAGE_MAP(CDmBasePage, CBasePage)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CDmBasePage::CDmBasePage(UINT dialogId, CKCadSheet* sheet, DmCodeList* codeList, int* codeListFlag,
                         const DmPageSetup& setup, unsigned short* typeNum)
    : CBasePage(dialogId, sheet),
      m_pCodeList(codeList),
      m_pCodeListFlag(codeListFlag),
      m_pTypeNum(typeNum),
      m_setup(setup) {}

CDmBasePage::~CDmBasePage() = default;

int CDmBasePage::OnFuncAppendCustomMenu(const KGcsrData&, CMenu* menu) {
  if (m_setup.codeListMenu == 0) return 0;
  AppendDmMenuItems(menu);
  return 1;
}

// Adds no item of its own; the result only follows whether the page has the DM menu.
int CDmBasePage::OnFuncAppendUndoMenu(const KGcsrData&, CMenu*) { return m_setup.codeListMenu != 0 ? 1 : 0; }

// Without a code-list id the class item is off too, whatever its own id is.
int CDmBasePage::OnFuncExtCmd(const KGcsrData&, KCmdData*, unsigned int id) {
  if (m_setup.codeListMenu == 0) return 0;
  if (id == m_setup.codeListMenu) {
    OnCodeList();
    return 1;
  }
  if (id == m_setup.kubunMenu) {
    OnKubun();
    return 1;
  }
  return 0;
}

void CDmBasePage::AppendDmMenuItems(CMenu* menu) const {
  if (menu == nullptr) return;
  menu->AppendMenu(MF_STRING, m_setup.codeListMenu, "分類コード指定");
  menu->AppendMenu(MF_SEPARATOR, 0, nullptr);
  menu->AppendMenu(MF_STRING, m_setup.kubunMenu, "精度区分・地域分類");
}

// With a type number the second dialog is used, and only its non-zero result triggers
// OnCodeListChanged. The focus moves afterwards in either case, also when the dialog changed
// nothing.
void CDmBasePage::OnCodeList() {
  if (m_pTypeNum != nullptr) {
    if (OpenDmCodeListDlg2(this, m_pCodeList, m_pCodeListFlag, m_pTypeNum) != 0) OnCodeListChanged();
  } else {
    OpenDmCodeListDlg(this, m_pCodeList, m_pCodeListFlag);
  }
  if (m_setup.focusAfterCodeList != 0) SetActiveCtrl(m_setup.focusAfterCodeList);
}

void CDmBasePage::OnKubun() { SetDMKubunDlg(this); }

BOOL CDmBasePage::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The test for 0 keeps a page without the button from reacting to a command whose id is 0.
  if (m_setup.codeListButton != 0 && LOWORD(wParam) == m_setup.codeListButton && HIWORD(wParam) == BN_CLICKED) {
    OnCodeList();
    return TRUE;
  }
  return CBasePage::OnCommand(wParam, lParam);
}

void CDmBasePage::OnDestroy() {
  // WM_DESTROY arrives while the child controls still exist, so the settings can still be read
  // from them here.
  WriteSettings();
  if (m_setup.redrawOnDestroy) {
    if (CKDocument* document = GetDocument()) document->UpdateAllViews(nullptr, 0, nullptr);
  }
  CQualmorDialog::OnDestroy();
}
