/*
 * Forwards the host's cursor callbacks to the plug-in's page or form as a ForwardingTable directs.
 * For a hooked callback the table tells whether the page is called with the command function,
 * without it or not at all, and GetPageHooks looks the page up anew each time. Menus and commands
 * go to the page first and fall back to the host, while marks and previews start with the host's
 * drawing. With a SheetPage lookup no page is found until ShowMainFrame has stored the frame.
 */
#include "command/gcsr_func.h"

#include "command/base_page.h"

namespace {

// Dereferences obj, so callers check for NULL first.
bool IsElement(UMBRELOBJ* obj) { return (obj->Flag() & UMBRELOBJ_ELEMENT) != 0; }

// The kinds the element-combine rule leaves to the page: sub-block, line,
// polyline, arc, spline, Bezier.
bool IsCombinable(int code) {
  switch (code) {
    case DELMCODE_SUB:
    case DELMCODE_LN:
    case DELMCODE_PLN:
    case DELMCODE_ARC:
    case DELMCODE_SPL:
    case DELMCODE_BZR:
      return true;
    default:
      return false;
  }
}

// Calls the page's hook in the form `how` names, with the command function
// (PageWithFunc) or without it (Page, a NULL function); false, calling
// nothing, for the other values and when there is no page.
template <class Call>
bool CallPage(CPlugInGcsrFunc* func, FuncHook how, Call call) {
  if (how != FuncHook::Page && how != FuncHook::PageWithFunc) return false;
  CFuncHooks* page = func->GetPageHooks();
  if (page == nullptr) return false;
  // The NULL only tells the callback which overload to use; it is not passed on to the page.
  call(*page, how == FuncHook::PageWithFunc ? func : nullptr);
  return true;
}

}  // namespace

CPlugInGcsrFunc::CPlugInGcsrFunc(KCmdData* cmd, const ForwardingTable& table) : CKCadGcsrFunc(cmd), m_table(table) {}

CPlugInGcsrFunc::~CPlugInGcsrFunc() {
  // A destructor is noexcept by default, so an exception leaving it would end the process.
  try {
    KCmdData* cmd = GetCmdData();
    CKDocument* doc = cmd != nullptr ? cmd->m_pDocument : nullptr;
    // Skips only the end notice; the base destructor still runs after the return.
    if (doc == nullptr) return;
    switch (m_table.end) {
      case EndNotice::PickFree: doc->m_bPickFree = 1; break;
      case EndNotice::RedrawViews: doc->UpdateAllViews(nullptr, 0, nullptr); break;
      case EndNotice::None: break;
    }
  } catch (...) {
    // the host's destructor runs all the same
  }
}

CFuncHooks* CPlugInGcsrFunc::GetPageHooks() const {
  if (m_table.lookup == PageLookup::SheetPage) {
    // The class check is what makes the static_cast below valid, since the main frame may also be
    // a plain CKCadFrame.
    if (m_pMainFrame == nullptr || !m_pMainFrame->IsKindOf(RUNTIME_CLASS(CKCadSheet))) return nullptr;
    CKCadPage* page = static_cast<CKCadSheet*>(m_pMainFrame)->GetPage(0);
    // A page that is not a CBasePage counts as no page, because CBasePage is what brings in
    // CFuncHooks here.
    return page != nullptr && page->IsKindOf(RUNTIME_CLASS(CBasePage)) ? static_cast<CBasePage*>(page) : nullptr;
  }
  // A cross-cast from the client form: NULL when there is no form or its class does not implement
  // CFuncHooks.
  return dynamic_cast<CFuncHooks*>(GetClientForm());
}

int CPlugInGcsrFunc::ShowMainFrame(CKCadFrame* frame) {
  // Stored before Create, so that a callback arriving during creation can already find the sheet.
  m_pMainFrame = frame;
  try {
    return frame->Create();
  } catch (...) {
    return 0;  // the frame stays the host's to destroy
  }
}

// Menus and menu commands: the page's hook first; the host's operation when
// there is no page or it declines.

void CPlugInGcsrFunc::AppendCustomMenu(const KGcsrData& data, CMenu* menu) {
  // Stays 0 when no page was called. With Base the host's menu is therefore built, with a page
  // that returns 1 it is not, and with None neither side adds anything.
  int handled = 0;
  CallPage(this, m_table.appendCustomMenu, [&](CFuncHooks& page, CPlugInGcsrFunc* f) {
    handled = f != nullptr ? page.OnFuncAppendCustomMenu(f, data, menu) : page.OnFuncAppendCustomMenu(data, menu);
  });
  if (handled == 0 && m_table.appendCustomMenu != FuncHook::None) CKCadGcsrFunc::AppendCustomMenu(data, menu);
}

void CPlugInGcsrFunc::AppendUndoMenu(const KGcsrData& data, CMenu* menu) {
  int handled = 0;
  CallPage(this, m_table.appendUndoMenu, [&](CFuncHooks& page, CPlugInGcsrFunc* f) {
    handled = f != nullptr ? page.OnFuncAppendUndoMenu(f, data, menu) : page.OnFuncAppendUndoMenu(data, menu);
  });
  if (handled == 0 && m_table.appendUndoMenu != FuncHook::None) CKCadGcsrFunc::AppendUndoMenu(data, menu);
}

void CPlugInGcsrFunc::OnUpdateUI(const KGcsrData& data, CCmdUI* ui) {
  int handled = 0;
  CallPage(this, m_table.updateUI, [&](CFuncHooks& page, CPlugInGcsrFunc* f) {
    handled = f != nullptr ? page.OnFuncUpdateUI(f, data, ui) : page.OnFuncUpdateUI(data, ui);
  });
  // The fallback names KGcsrFunc, not CKCadGcsrFunc as the menus do, so an override in the latter
  // would be passed over.
  if (handled == 0 && m_table.updateUI != FuncHook::None) KGcsrFunc::OnUpdateUI(data, ui);
}

void CPlugInGcsrFunc::OnExtCmd(const KGcsrData& data, KCmdData* cmd, unsigned int id) {
  int handled = 0;
  CallPage(this, m_table.extCmd, [&](CFuncHooks& page, CPlugInGcsrFunc* f) {
    handled = f != nullptr ? page.OnFuncExtCmd(f, data, cmd, id) : page.OnFuncExtCmd(data, cmd, id);
  });
  // An id the page answered with 0 reaches the host; a nonzero answer ends it here.
  if (handled == 0 && m_table.extCmd != FuncHook::None) CKCadGcsrFunc::OnExtCmd(data, cmd, id);
}

void CPlugInGcsrFunc::AppendQueryCmdMenu(const KGcsrData& data, CMenu* menu) {
  if (m_table.queryCmdMenu) CKCadGcsrFunc::AppendQueryCmdMenu(data, menu);
}

// Marks and previews: the host's drawing first, the page's on top.

void CPlugInGcsrFunc::MarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int flag) {
  // None silences the host's marks as well; Base keeps them and adds nothing, since CallPage
  // ignores that value.
  if (m_table.markingStay == FuncHook::None) return;
  CKCadGcsrFunc::MarkingStay(data, view, dc, flag);
  CallPage(this, m_table.markingStay, [&](CFuncHooks& page, CPlugInGcsrFunc* f) {
    if (f != nullptr) {
      page.OnFuncMarkingStay(f, data, view, dc, flag);
    } else {
      page.OnFuncMarkingStay(data, view, dc, flag);
    }
  });
}

void CPlugInGcsrFunc::Marking(const KGcsrData& data, CKDocView* view, CDC* dc, unsigned short mode, int flag) {
  // Same rule as MarkingStay: None draws nothing at all, Base only the host's part.
  if (m_table.marking == FuncHook::None) return;
  CKCadGcsrFunc::Marking(data, view, dc, mode, flag);
  CallPage(this, m_table.marking, [&](CFuncHooks& page, CPlugInGcsrFunc* f) {
    if (f != nullptr) {
      page.OnFuncMarking(f, data, view, dc, mode, flag);
    } else {
      page.OnFuncMarking(data, view, dc, mode, flag);
    }
  });
}

void CPlugInGcsrFunc::Monitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2,
                              int flag) {
  if (m_table.monitor == FuncHook::None) return;
  // The host's preview comes from KGcsrFunc directly, and p1 and p2 go unchanged to both sides.
  KGcsrFunc::Monitor(data, view, dc, p1, p2, flag);
  CallPage(this, m_table.monitor, [&](CFuncHooks& page, CPlugInGcsrFunc* f) {
    if (f != nullptr) {
      page.OnFuncMonitor(f, data, view, dc, p1, p2, flag);
    } else {
      page.OnFuncMonitor(data, view, dc, p1, p2, flag);
    }
  });
}

CString CPlugInGcsrFunc::SetMessage(const KGcsrData& data, CKDocView* view) {
  try {
    if (m_table.setMessage == FuncHook::Base) return KGcsrFunc::SetMessage(data, view);
    // Unlike the menus there is no fallback: with None, or with no page found, the text stays
    // empty.
    CString text;
    CallPage(this, m_table.setMessage, [&](CFuncHooks& page, CPlugInGcsrFunc* f) {
      text = f != nullptr ? page.OnFuncSetMessage(f, data, view) : page.OnFuncSetMessage(data, view);
    });
    return text;
  } catch (...) {
    // An exception from the page or the host costs only the prompt and does not reach the caller.
    return CString();
  }
}

void CPlugInGcsrFunc::OnActivate(int active, const KGcsrData& data, CKDocument* doc) {
  CKCadGcsrFunc::OnActivate(active, data, doc);
}

int CPlugInGcsrFunc::DoSelectProc(const KGcsrData& data, KCmdData* cmd, CKDocView* view,
                                  const UMBRELSELECT_AREA& area) {
  if (m_table.ownSelectProc) {
    CFuncHooks* page = GetPageHooks();
    // The page takes over only when the table allows it and the page itself agrees; its result is
    // then returned as it is. In any other case the host selects.
    if (page != nullptr && page->HasOwnSelectProc() != 0) return page->OnFuncDoSelectProc(data, cmd, view, area);
  }
  return CKCadGcsrFunc::DoSelectProc(data, cmd, view, area);
}

int CPlugInGcsrFunc::IsSelectable(UMBRELOBJ* obj, UmbrelSelData* sel) {
  // Comes before the NULL test, so under Base the host judges even a NULL object.
  if (m_table.isSelectable == SelectRule::Base) return CKCadGcsrFunc::IsSelectable(obj, sel);
  if (obj == nullptr) return 0;
  auto* elm = IsElement(obj) ? dynamic_cast<UMBRELELM*>(obj) : nullptr;
  // Objects that are not elements stay selectable under both remaining rules, and so does
  // everything while there is no page.
  if (elm == nullptr) return 1;
  CFuncHooks* page = GetPageHooks();
  if (page == nullptr) return 1;
  // Reduces the page's answer to 0 or 1; a page returning 4 gives 1.
  if (m_table.isSelectable == SelectRule::Common) return page->OnFuncIsSelectable(obj) != 0 ? 1 : 0;
  // From here on the combine rule applies: deleted, hidden or unchangeable elements are refused
  // without asking the page.
  if (elm->IsDelete() || elm->IsHide() || !elm->CanChange()) return 0;
  // An arc is put to the page, whose answer is returned unreduced; a kind outside IsCombinable
  // gives 0 whatever the page would say.
  return IsCombinable(elm->Code()) ? page->OnFuncIsSelectable(obj) : 0;
}
