// The hooks through which the command function (CPlugInGcsrFunc) asks the
// active page or form: menus, menu commands, the prompt text, marks and
// previews, the pick filter and the area selection.
//
// Hooks that the command function may call with or without itself as the
// first argument come in both forms; which form a plug-in's command function
// calls is its forwarding table's (gcsr_func.h). The defaults chain so that a
// page overrides only what it needs:
//  - menu and command hooks: the form with the function calls the form
//    without it, which answers 0;
//  - prompt and drawing hooks: each OnFunc... form calls the work behind it
//    in the same form (GetPromptText, DoMarkingStay, DoMarking, DoMonitor),
//    whose form with the function calls the one without it.
// So the form without the function of a menu hook, and either form of the
// work behind a prompt or drawing hook, is reached whichever form the table
// calls; an OnFunc... override of a prompt or drawing hook must be the form
// the table calls. A class that overrides one form and calls the other
// itself names it with a using-declaration.
//
// Defaults: menus and commands 0 (not handled: the host's part runs), the
// prompt empty, no marks, every object pickable (1), no own area selection.
// Hooks must not throw: the host calls through them.
#pragma once

#include "Bormel/bormel.h"
#include "Pendrel/pendrel.h"
#include "mfc/gdi.h"
#include "mfc/menu.h"
#include "mfc/string.h"

class CPlugInGcsrFunc;

class CFuncHooks {
 public:
  virtual ~CFuncHooks();

  // Menus and menu commands: nonzero = handled, the host's own items or
  // handling are left out.
  virtual int OnFuncAppendCustomMenu(CPlugInGcsrFunc* func, const KGcsrData& data, CMenu* menu);
  virtual int OnFuncAppendCustomMenu(const KGcsrData& data, CMenu* menu);
  virtual int OnFuncAppendUndoMenu(CPlugInGcsrFunc* func, const KGcsrData& data, CMenu* menu);
  virtual int OnFuncAppendUndoMenu(const KGcsrData& data, CMenu* menu);
  virtual int OnFuncUpdateUI(CPlugInGcsrFunc* func, const KGcsrData& data, CCmdUI* ui);
  virtual int OnFuncUpdateUI(const KGcsrData& data, CCmdUI* ui);
  virtual int OnFuncExtCmd(CPlugInGcsrFunc* func, const KGcsrData& data, KCmdData* cmd, unsigned int id);
  virtual int OnFuncExtCmd(const KGcsrData& data, KCmdData* cmd, unsigned int id);

  // The prompt-line text: GetPromptText with the same arguments.
  virtual CString OnFuncSetMessage(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view);
  virtual CString OnFuncSetMessage(const KGcsrData& data, CKDocView* view);

  // Marks while the cursor rests, marks, and previews while it moves, drawn
  // after the host's own: DoMarkingStay, DoMarking, DoMonitor.
  virtual void OnFuncMarkingStay(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, int flag);
  virtual void OnFuncMarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int flag);
  virtual void OnFuncMarking(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc,
                             unsigned short mode, int flag);
  virtual void OnFuncMarking(const KGcsrData& data, CKDocView* view, CDC* dc, unsigned short mode, int flag);
  virtual void OnFuncMonitor(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1,
                             const PT& p2, int flag);
  virtual void OnFuncMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2, int flag);

  // The pick filter of an element (the command function decides objects
  // that are not elements itself): 0 refuses it.
  virtual int OnFuncIsSelectable(UMBRELOBJ* obj);

  // An area selection of the page's own instead of the host's, while
  // HasOwnSelectProc gives nonzero; OnFuncDoSelectProc's result is the
  // command function's.
  virtual int HasOwnSelectProc();
  virtual int OnFuncDoSelectProc(const KGcsrData& data, KCmdData* cmd, CKDocView* view,
                                 const UMBRELSELECT_AREA& area);

  // The work behind the prompt and drawing hooks.
  virtual CString GetPromptText(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view);
  virtual CString GetPromptText(const KGcsrData& data, CKDocView* view);
  virtual void DoMarkingStay(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, int flag);
  virtual void DoMarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int flag);
  virtual void DoMarking(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc,
                         unsigned short mode, int flag);
  virtual void DoMarking(const KGcsrData& data, CKDocView* view, CDC* dc, unsigned short mode, int flag);
  virtual void DoMonitor(CPlugInGcsrFunc* func, const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1,
                         const PT& p2, int flag);
  virtual void DoMonitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2, int flag);
};
