/*
 * Runs template dialogs whose help texts and numeric edits are registered per control id. A bound
 * edit holds a pointer to the caller's double, so that double must outlive the binding. Values go
 * out to the edits when the window is initialised, or at once if it already exists, and come back
 * only through OnOK. WM_DESTROY drops the bindings, so a dialog that binds in OnInitDialog starts
 * from an empty list each time its window is made.
 */
#include "Qualmor/dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "mfc/msgbox.h"

IMPLEMENT_DYNAMIC(CQualmorDialog, CDialog)

BEGIN_MESSAGE_MAP(CQualmorDialog, CDialog)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CQualmorDialog::CQualmorDialog() = default;

CQualmorDialog::CQualmorDialog(UINT dialogId, CWnd* parent, HINSTANCE instance)
    : CDialog(dialogId, parent), m_hInstance(instance) {
  m_hTemplateModule = instance;
}

CQualmorDialog::~CQualmorDialog() = default;

// An exception thrown while the window is being made is reported as 0, the same as an ordinary
// failure.
int CQualmorDialog::Create() {
  try {
    return CDialog::Create(m_nIDTemplate, m_pParentWnd) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

void CQualmorDialog::AddCtxHelp(int ctrlId, const char* text) {
  // The marker is compared as a pointer and is not a readable string, so each later use of text
  // depends on this flag.
  bool ask = text == CTXHELP_ASK;
  for (HelpText& h : m_helpTexts) {
    if (h.id == ctrlId) {
      h.text = ask ? "" : text;
      h.ask = ask;
      return;
    }
  }
  m_helpTexts.push_back({ctrlId, ask ? CString() : CString(text), ask});
}

CString CQualmorDialog::GetCtxHelp(int ctrlId) {
  for (const HelpText& h : m_helpTexts) {
    if (h.id == ctrlId && !h.ask) return h.text;
  }
  return OnGetCtxHelpText(ctrlId);
}

CString CQualmorDialog::OnGetCtxHelpText(int) { return CString(); }

void CQualmorDialog::AddDblEdit(int ctrlId, double* value, double minValue, double maxValue, int decimals, int) {
  if (value == nullptr) return;
  // std::clamp needs its low bound first, so bounds given in reverse are swapped here: (99.9, 0.1)
  // becomes 0.1 to 99.9.
  DblEdit edit{ctrlId, value, std::min(minValue, maxValue), std::max(minValue, maxValue), std::clamp(decimals, 0, 15)};
  m_dblEdits.push_back(edit);
  if (m_hWnd != nullptr) ShowDblEdit(edit);
}

void CQualmorDialog::ShowDblEdit(const DblEdit& edit) {
  double v = *edit.value;
  // NaN would pass through std::clamp unchanged, so a value that is not finite is shown as the
  // minimum.
  if (!std::isfinite(v)) v = edit.minValue;
  v = std::clamp(v, edit.minValue, edit.maxValue);
  CString text;
  text.Format("%.*f", edit.decimals, v);
  SetDlgItemText(edit.id, text);
}

bool CQualmorDialog::ReadDblEdits() {
  // This pass only checks. Storing waits until each edit has passed, so a refusal leaves all the
  // bound doubles as they were.
  for (const DblEdit& edit : m_dblEdits) {
    CString text;
    GetDlgItemText(edit.id, text);
    text.Trim();
    char* end = nullptr;
    double v = std::strtod(text, &end);
    // strtod stops at the first character it cannot use: "12.5mm" leaves end at "m" and is
    // refused.
    bool number = !text.IsEmpty() && end != nullptr && *end == '\0' && std::isfinite(v);
    if (!number || v < edit.minValue || v > edit.maxValue) {
      CString message;
      if (number) {
        message.Format("%g から %g までの数値を入力してください。", edit.minValue, edit.maxValue);
      } else {
        message = "数値を入力してください。";
      }
      AfxMessageBox(message, MB_ICONEXCLAMATION);
      if (CWnd* control = GetDlgItem(edit.id)) {
        control->SetFocus();
        control->SendMessage(EM_SETSEL, 0, -1);
      }
      return false;
    }
  }
  for (const DblEdit& edit : m_dblEdits) {
    CString text;
    GetDlgItemText(edit.id, text);
    *edit.value = std::strtod(text, nullptr);
  }
  return true;
}

BOOL CQualmorDialog::OnInitDialog() {
  BOOL result = CDialog::OnInitDialog();
  for (const DblEdit& edit : m_dblEdits) ShowDblEdit(edit);
  return result;
}

void CQualmorDialog::OnOK() {
  if (!UpdateData(TRUE) || !ReadDblEdits()) return;
  if (IsModal()) EndDialog(IDOK);
}

void CQualmorDialog::OnCancel() {
  if (IsModal()) EndDialog(IDCANCEL);
}

void CQualmorDialog::OnDestroy() {
  m_dblEdits.clear();
  CDialog::OnDestroy();
}
