// The host's dialog base of forms, sheets and the plug-ins' own dialogs: a
// dialog from the template of a given module, with context-help texts and
// bound numeric edits.
#pragma once

#include <vector>

#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

// AddCtxHelp's text for a control whose help text the dialog gives itself
// (OnGetCtxHelpText).
#define CTXHELP_ASK (reinterpret_cast<const char*>(static_cast<std::intptr_t>(-1)))

class PLATFORM_API CQualmorDialog : public CDialog {
  DECLARE_DYNAMIC(CQualmorDialog)
 public:
  CQualmorDialog();
  // The template `dialogId` of `instance` (NULL: the resource chain).
  CQualmorDialog(UINT dialogId, CWnd* parent, HINSTANCE instance);
  ~CQualmorDialog() override;

  // Modeless: the window from the template, parent and instance given at
  // construction (CDialog::Create). Nonzero on success.
  virtual int Create();
  using CDialog::Create;

  // The help text of a control. A text of (const char*)-1 (CTXHELP_ASK) says
  // that OnGetCtxHelpText gives it; a later call for the same control
  // replaces the earlier one. NULL is an empty text.
  void AddCtxHelp(int ctrlId, const char* text);
  // What context help shows for a control: its registered text, or for a
  // control registered with CTXHELP_ASK or not at all, OnGetCtxHelpText.
  CString GetCtxHelp(int ctrlId);
  // The base gives an empty text.
  virtual CString OnGetCtxHelpText(int ctrlId);

  // Binds edit `ctrlId` to *value with the range [minValue, maxValue]: the
  // edit shows the value brought into the range with `decimals` decimals (at
  // once when the window exists, else when it is initialised); OnOK takes the
  // typed number back, and refuses the OK (a message box, the focus on the
  // edit) when the text is not a number or lies outside the range. `flags`
  // is accepted for the host's signature.
  void AddDblEdit(int ctrlId, double* value, double minValue, double maxValue, int decimals, int flags);

  BOOL OnInitDialog() override;
  // The bound edits are read back; a modal dialog then ends with IDOK, a
  // modeless one stays.
  void OnOK() override;
  void OnCancel() override;  // modal: IDCANCEL; a modeless one stays
  // Called last by the WM_DESTROY handlers of derived classes: forgets the
  // bound edits.
  afx_msg void OnDestroy();

 protected:
  HINSTANCE m_hInstance = nullptr;

 private:
  struct HelpText {
    int id;
    CString text;
    bool ask;
  };
  struct DblEdit {
    int id;
    double* value;
    double minValue;
    double maxValue;
    int decimals;
  };
  std::vector<HelpText> m_helpTexts;
  std::vector<DblEdit> m_dblEdits;
  void ShowDblEdit(const DblEdit& edit);
  bool ReadDblEdits();

  DECLARE_MESSAGE_MAP()
};
