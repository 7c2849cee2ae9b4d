// The test plug-ins' pages and forms: every command-function hook they get is
// recorded in the host's event trace as
//   "page <template id> <hook> f"   (called with this command function first)
//   "page <template id> <hook> -"   (called without it)
// and answers as the page's controls say: menu and command hooks add their
// item and handle the request while kHandled is checked; the element filter
// refuses while kRefuse is checked and answers 5 otherwise; the page selects
// areas itself while kOwnSelect is checked; kPickHeld makes the page hold a
// pick (the document's pick-free flag 0).
#pragma once

#include <string>
#include <vector>

#include "command/command_plugin.h"
#include "Pendrel/testing.h"
#include "mfc/resource.h"
#include "probe_ids.h"

namespace probe {

// The controls every probe dialog has, from y = 0.
inline std::vector<mfc::DialogItem> CommonControls() {
  return {mfc::AutoCheckBox(kHandled, "処理", 4, 0, 40, 10), mfc::AutoCheckBox(kRefuse, "拒否", 48, 0, 40, 10),
          mfc::AutoCheckBox(kOwnSelect, "独自選択", 92, 0, 50, 10), mfc::PushButton(kPickHeld, "保持", 146, 0, 30, 12)};
}

template <class Base>
class TProbeHooks : public Base {
 public:
  using Base::Base;

  int OnFuncAppendCustomMenu(CPlugInGcsrFunc* f, const KGcsrData&, CMenu* menu) override {
    return AddItem("OnFuncAppendCustomMenu", f, menu, kCustomItem, "ページ項目");
  }
  int OnFuncAppendCustomMenu(const KGcsrData&, CMenu* menu) override {
    return AddItem("OnFuncAppendCustomMenu", nullptr, menu, kCustomItem, "ページ項目");
  }
  int OnFuncAppendUndoMenu(CPlugInGcsrFunc* f, const KGcsrData&, CMenu* menu) override {
    return AddItem("OnFuncAppendUndoMenu", f, menu, kUndoItem, "ページ取消");
  }
  int OnFuncAppendUndoMenu(const KGcsrData&, CMenu* menu) override {
    return AddItem("OnFuncAppendUndoMenu", nullptr, menu, kUndoItem, "ページ取消");
  }
  int OnFuncUpdateUI(CPlugInGcsrFunc* f, const KGcsrData&, CCmdUI* ui) override {
    return Answer("OnFuncUpdateUI", f, " " + std::to_string(ui->m_nID));
  }
  int OnFuncUpdateUI(const KGcsrData&, CCmdUI* ui) override {
    return Answer("OnFuncUpdateUI", nullptr, " " + std::to_string(ui->m_nID));
  }
  int OnFuncExtCmd(CPlugInGcsrFunc* f, const KGcsrData&, KCmdData*, unsigned int id) override {
    return Answer("OnFuncExtCmd", f, " " + std::to_string(id));
  }
  int OnFuncExtCmd(const KGcsrData&, KCmdData*, unsigned int id) override {
    return Answer("OnFuncExtCmd", nullptr, " " + std::to_string(id));
  }

  // The prompt and drawing hooks are left to their defaults; the work behind
  // them records.
  CString GetPromptText(CPlugInGcsrFunc* f, const KGcsrData&, CKDocView*) override {
    Note("GetPromptText", f);
    return MakePickPrompt("要素");
  }
  CString GetPromptText(const KGcsrData&, CKDocView*) override {
    Note("GetPromptText", nullptr);
    return MakePickPrompt("要素");
  }
  void DoMarkingStay(CPlugInGcsrFunc* f, const KGcsrData&, CKDocView*, CDC*, int) override {
    Note("DoMarkingStay", f);
  }
  void DoMarkingStay(const KGcsrData&, CKDocView*, CDC*, int) override { Note("DoMarkingStay", nullptr); }
  void DoMarking(CPlugInGcsrFunc* f, const KGcsrData&, CKDocView*, CDC*, unsigned short, int) override {
    Note("DoMarking", f);
  }
  void DoMarking(const KGcsrData&, CKDocView*, CDC*, unsigned short, int) override { Note("DoMarking", nullptr); }
  void DoMonitor(CPlugInGcsrFunc* f, const KGcsrData&, CKDocView*, CDC*, const PT&, const PT&, int) override {
    Note("DoMonitor", f);
  }
  void DoMonitor(const KGcsrData&, CKDocView*, CDC*, const PT&, const PT&, int) override {
    Note("DoMonitor", nullptr);
  }

  int OnFuncIsSelectable(UMBRELOBJ* obj) override {
    auto* elm = dynamic_cast<UMBRELELM*>(obj);
    Note("OnFuncIsSelectable", nullptr, " " + std::to_string(elm != nullptr ? elm->Code() : -1));
    return Checked(kRefuse) ? 0 : 5;
  }
  int HasOwnSelectProc() override { return Checked(kOwnSelect) ? 1 : 0; }
  int OnFuncDoSelectProc(const KGcsrData&, KCmdData*, CKDocView*, const UMBRELSELECT_AREA&) override {
    Note("OnFuncDoSelectProc", nullptr);
    return 7;
  }

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == kPickHeld && HIWORD(wParam) == BN_CLICKED) {
      if (CKDocument* doc = this->GetDocument()) doc->m_bPickFree = 0;
      return TRUE;
    }
    return Base::OnCommand(wParam, lParam);
  }

 protected:
  bool Checked(int id) const { return this->IsDlgButtonChecked(id) == BST_CHECKED; }

  // "f" only for this command's own function.
  void Note(const char* hook, CPlugInGcsrFunc* f, const std::string& more = "") {
    const char* form = f == nullptr ? " -" : (f->GetCmdData() == this->GetCmdData() ? " f" : " f?");
    pendrel::Record("page " + std::to_string(this->GetTemplateId()) + " " + hook + form + more);
  }
  int Answer(const char* hook, CPlugInGcsrFunc* f, const std::string& more) {
    Note(hook, f, more);
    return Checked(kHandled) ? 1 : 0;
  }
  int AddItem(const char* hook, CPlugInGcsrFunc* f, CMenu* menu, UINT id, const char* text) {
    menu->AppendMenu(MF_STRING, id, text);
    return Answer(hook, f, "");
  }
};

}  // namespace probe
