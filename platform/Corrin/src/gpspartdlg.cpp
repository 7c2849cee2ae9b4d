/*
 * Turns a calculation request into a stored part and a trace entry, and remembers what a sheet was
 * bound to. Binding keeps only the latest pointers and flags, without taking ownership, and counts
 * the calls; GetBinding reads them through a friend struct.
 */
#include "Corrin/gpspartdlg.h"
#include "Corrin/testing.h"

#include <string>

#include "Pendrel/testing.h"

IMPLEMENT_DYNAMIC(CGpsPartDlg, CSvyPartDlg)
IMPLEMENT_DYNAMIC(CGpsPartNurvel, CNurvel)

CGpsPartDlg::CGpsPartDlg(KCmdData* cmd, CFalvor* db, HINSTANCE instance, UINT templateId, CWnd* parent,
                         UINT helpId, DWORD style)
    : CSvyPartDlg(cmd, db, instance, templateId, parent, helpId, style) {}
CGpsPartDlg::~CGpsPartDlg() = default;

void CGpsPartDlg::OnVPartCalcReg() {
  PartData* data = GetPartData();
  if (data == nullptr) return;
  if (data->IsChanged() && !StorePart()) return;
  // The record number is read after storing, because storing a new part changes it from 0 to its
  // assigned number.
  pendrel::Record("PartCalcReg " + std::to_string(data->GetRecNo()));
}

CGpsPartNurvel::CGpsPartNurvel() = default;
CGpsPartNurvel::~CGpsPartNurvel() = default;

void CGpsPartNurvel::BindPartData(CFalvor* db, PartData* data, int flags) {
  m_pDB = db;
  m_pData = data;
  m_nFlags = flags;
  ++m_nBindings;
}

struct CorrinBindingAccess {
  static corrin::Binding Of(const CGpsPartNurvel& s) { return {s.m_pDB, s.m_pData, s.m_nFlags, s.m_nBindings}; }
};

namespace corrin {
Binding GetBinding(const CGpsPartNurvel& sheet) { return CorrinBindingAccess::Of(sheet); }
}  // namespace corrin
