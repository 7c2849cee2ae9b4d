/*
 * Creates the dialog, fills its button list during initialisation and ties the object's lifetime
 * to its window. A successful Create sets m_bCreated, and PostNcDestroy then deletes the object.
 */
#include "Mavrin/mavrindlg.h"
#include "Mavrin/testing.h"

#include <algorithm>

namespace {
bool g_failCreate = false;
}  // namespace

IMPLEMENT_DYNAMIC(CMavrinDlg, CQualmorDialog)

CMavrinDlg::CMavrinDlg(UINT templateId, CWnd* parent, HINSTANCE instance)
    : CQualmorDialog(templateId, parent, instance) {}
CMavrinDlg::~CMavrinDlg() = default;

int CMavrinDlg::Create() {
  if (g_failCreate) {
    // The refusal is used up here, so the following Create runs normally.
    g_failCreate = false;
    return 0;
  }
  int created = CQualmorDialog::Create();
  // Set only after creation returns, so a window destroyed during a failing Create does not delete
  // the object under its caller.
  m_bCreated = created != 0 && m_hWnd != nullptr;
  return m_bCreated ? created : 0;
}

void CMavrinDlg::InitToolBar() { m_toolButtons.clear(); }

void CMavrinDlg::AddToolButton(UINT id) {
  try {
    // A repeated id is ignored, which lets RemoveToolButton erase a single entry.
    if (!HasToolButton(id)) m_toolButtons.push_back(id);
  } catch (...) {
  }
}

BOOL CMavrinDlg::RemoveToolButton(UINT id) {
  auto it = std::find(m_toolButtons.begin(), m_toolButtons.end(), id);
  if (it == m_toolButtons.end()) return FALSE;
  m_toolButtons.erase(it);
  return TRUE;
}

BOOL CMavrinDlg::HasToolButton(UINT id) const {
  return std::find(m_toolButtons.begin(), m_toolButtons.end(), id) != m_toolButtons.end();
}

BOOL CMavrinDlg::OnInitDialog() {
  BOOL result = CQualmorDialog::OnInitDialog();
  InitToolBar();
  return result;
}

void CMavrinDlg::PostNcDestroy() {
  CQualmorDialog::PostNcDestroy();
  // Nothing may touch the object after this.
  if (m_bCreated) delete this;
}

namespace mavrin {

void FailNextCreate() { g_failCreate = true; }

bool PressToolButton(CMavrinDlg& dialog, UINT id) {
  if (dialog.m_hWnd == nullptr || !dialog.HasToolButton(id)) return false;
  dialog.SendMessage(WM_COMMAND, id, 0);
  return true;
}

}  // namespace mavrin
