/*
 * Supplies the default answers of the hooks that CPlugInGcsrFunc calls on a page or form. Menu,
 * message and drawing hooks come in two forms, with and without the command function. For menus
 * and commands the long form drops the function and calls the short one. Messages and drawing take
 * one more step, through GetPromptText or a Do method, whose long form again falls back to its
 * short form.
 */
#include "command/func_hooks.h"

CFuncHooks::~CFuncHooks() = default;

int CFuncHooks::OnFuncAppendCustomMenu(CPlugInGcsrFunc*, const KGcsrData& data, CMenu* menu) {
  return OnFuncAppendCustomMenu(data, menu);
}
// 0 means not handled, upon which the command function runs the host's own operation.
int CFuncHooks::OnFuncAppendCustomMenu(const KGcsrData&, CMenu*) { return 0; }

int CFuncHooks::OnFuncAppendUndoMenu(CPlugInGcsrFunc*, const KGcsrData& data, CMenu* menu) {
  return OnFuncAppendUndoMenu(data, menu);
}
int CFuncHooks::OnFuncAppendUndoMenu(const KGcsrData&, CMenu*) { return 0; }

int CFuncHooks::OnFuncUpdateUI(CPlugInGcsrFunc*, const KGcsrData& data, CCmdUI* ui) {
  return OnFuncUpdateUI(data, ui);
}
int CFuncHooks::OnFuncUpdateUI(const KGcsrData&, CCmdUI*) { return 0; }

int CFuncHooks::OnFuncExtCmd(CPlugInGcsrFunc*, const KGcsrData& data, KCmdData* cmd, unsigned int id) {
  return OnFuncExtCmd(data, cmd, id);
}
// An id that no page takes ends here, and the 0 sends it on to the host.
int CFuncHooks::OnFuncExtCmd(const KGcsrData&, KCmdData*, unsigned int) { return 0; }

// The long form goes to the long GetPromptText and not to the short OnFuncSetMessage, so a
// replacement of the latter alone does not change it.
CString CFuncHooks::OnFuncSetMessage(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view) {
  return GetPromptText(func, data, view);
}
CString CFuncHooks::OnFuncSetMessage(const KGcsrData& data, CKDocView* view) { return GetPromptText(data, view); }

void CFuncHooks::OnFuncMarkingStay(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc,
                                   int flag) {
  DoMarkingStay(func, data, view, dc, flag);
}
// Both OnFunc forms end in the short DoMarkingStay by default, which makes it the one place to
// draw when the function is not needed.
void CFuncHooks::OnFuncMarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int flag) {
  DoMarkingStay(data, view, dc, flag);
}

void CFuncHooks::OnFuncMarking(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc,
                               unsigned short mode, int flag) {
  DoMarking(func, data, view, dc, mode, flag);
}
void CFuncHooks::OnFuncMarking(const KGcsrData& data, CKDocView* view, CDC* dc, unsigned short mode, int flag) {
  DoMarking(data, view, dc, mode, flag);
}

void CFuncHooks::OnFuncMonitor(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1,
                               const PT& p2, int flag) {
  DoMonitor(func, data, view, dc, p1, p2, flag);
}
void CFuncHooks::OnFuncMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2,
                               int flag) {
  DoMonitor(data, view, dc, p1, p2, flag);
}

// Every object offered is accepted by default; CNotifyPage turns this into 0.
int CFuncHooks::OnFuncIsSelectable(UMBRELOBJ*) { return 1; }

// Guards OnFuncDoSelectProc: while this gives 0 the command function does not call it, so a page
// with its own selection has to supply both.
int CFuncHooks::HasOwnSelectProc() { return 0; }

int CFuncHooks::OnFuncDoSelectProc(const KGcsrData&, KCmdData*, CKDocView*, const UMBRELSELECT_AREA&) { return 0; }

CString CFuncHooks::GetPromptText(CPlugInGcsrFunc*, const KGcsrData& data, CKDocView* view) {
  return GetPromptText(data, view);
}
// An empty prompt; the command function passes it on as it is, without asking the host for another
// text.
CString CFuncHooks::GetPromptText(const KGcsrData&, CKDocView*) { return CString(); }

void CFuncHooks::DoMarkingStay(CPlugInGcsrFunc*, const KGcsrData& data, CKDocView* view, CDC* dc, int flag) {
  DoMarkingStay(data, view, dc, flag);
}
// Draws nothing, which leaves just the marks the host has already drawn.
void CFuncHooks::DoMarkingStay(const KGcsrData&, CKDocView*, CDC*, int) {}

void CFuncHooks::DoMarking(CPlugInGcsrFunc*, const KGcsrData& data, CKDocView* view, CDC* dc, unsigned short mode,
                           int flag) {
  DoMarking(data, view, dc, mode, flag);
}
void CFuncHooks::DoMarking(const KGcsrData&, CKDocView*, CDC*, unsigned short, int) {}

void CFuncHooks::DoMonitor(CPlugInGcsrFunc*, const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1,
                           const PT& p2, int flag) {
  DoMonitor(data, view, dc, p1, p2, flag);
}
void CFuncHooks::DoMonitor(const KGcsrData&, CKDocView*, CDC*, const PT&, const PT&, int) {}
