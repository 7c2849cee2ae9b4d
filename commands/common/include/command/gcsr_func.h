// The command function of a plug-in: the object through which the host
// drives a running command. It keeps no logic of its own: apart from building
// the main frame and its notice to the document when it goes, every operation
// asks the active page (or form) through a hook (func_hooks.h) and falls back
// to the host's base operation when there is no page or the hook declines.
//
// How each operation forwards is the plug-in's ForwardingTable:
//  - menus and menu commands (AppendCustomMenu, AppendUndoMenu, OnUpdateUI,
//    OnExtCmd): the hook; when there is no page or it returns 0, the host's
//    operation with the same arguments;
//  - marks and previews (MarkingStay, Marking, Monitor): the host's operation
//    first, then the hook when there is a page;
//  - SetMessage: the hook's text, empty without a page;
//  - IsSelectable by one of two rules, DoSelectProc by the page when it has
//    its own, AppendQueryCmdMenu with or without the host's items;
//  - the destructor's notice to the command's document.
// OnActivate and CreateMainFrame's default are the host's. The active page
// is the client form the main frame shows, taken with a checked cast (a form
// of another class is no page), or for a sheet with one page, that page when
// it is a CBasePage (PageLookup).
#pragma once

#include "Bormel/bormel.h"
#include "Pendrel/pendrel.h"
#include "command/func_hooks.h"

// How an operation reaches the page.
enum class FuncHook : unsigned char {
  Base,          // not forwarded: the host's operation alone
  Page,          // the page's hook with the operation's arguments
  PageWithFunc,  // the page's hook with the command function first
  None,          // nothing runs, not even the host's operation
};

enum class SelectRule : unsigned char {
  Base,     // the host's (every object)
  Common,   // non-elements 1; no page 1; else 0 when the page's hook refuses, 1 otherwise
  Combine,  // non-elements 1; no page 1; deleted, hidden or unchangeable 0;
            // kinds 2, 12, 13, 16, 42, 43 the hook's result; any other kind 0
};

// What the destructor does before the host's destructor runs.
enum class EndNotice : unsigned char {
  None,
  PickFree,     // the document's pick-free flag := 1
  RedrawViews,  // the document's UpdateAllViews(NULL, 0, NULL)
};

enum class PageLookup : unsigned char {
  ClientForm,  // the main frame's client form, when it has the hooks
  SheetPage,   // the one page of the main frame (a sheet), when it is a CBasePage
};

struct ForwardingTable {
  PageLookup lookup;
  FuncHook appendCustomMenu;
  FuncHook appendUndoMenu;
  FuncHook updateUI;
  FuncHook extCmd;
  FuncHook setMessage;
  FuncHook markingStay;
  FuncHook marking;
  FuncHook monitor;
  SelectRule isSelectable;
  bool ownSelectProc;  // DoSelectProc asks the page's HasOwnSelectProc
  bool queryCmdMenu;   // AppendQueryCmdMenu adds the host's items
  EndNotice end;
};

// The forwarding of each command-function form.
namespace forwarding {
using enum FuncHook;

// Element combine.
inline constexpr ForwardingTable kCombine{PageLookup::ClientForm, PageWithFunc, PageWithFunc, PageWithFunc,
                                          PageWithFunc, PageWithFunc, PageWithFunc, PageWithFunc, PageWithFunc,
                                          SelectRule::Combine, true, true, EndNotice::RedrawViews};
// Trim: the frame's one form.
inline constexpr ForwardingTable kTrim{PageLookup::ClientForm, Page, Page, Page, Page, Page, Base, Base, Page,
                                       SelectRule::Common, false, true, EndNotice::PickFree};
// Revise line: the sheet's one page.
inline constexpr ForwardingTable kRevise{PageLookup::SheetPage, Page, Page, Page, Page, Page, Base, Base, Page,
                                         SelectRule::Common, false, true, EndNotice::PickFree};
// DM stairs, cross-section and catch basin, and the general commands of the
// same form (cross-section, catch basin, spot elevation, arrow).
inline constexpr ForwardingTable kStairs{PageLookup::ClientForm, Page, Page, Page, Page, Page, PageWithFunc,
                                         PageWithFunc, PageWithFunc, SelectRule::Base, false, true,
                                         EndNotice::PickFree};
// DM wall/fence/hedge, and the general covering band and wall/fence/hedge.
inline constexpr ForwardingTable kEnclosure{PageLookup::ClientForm, PageWithFunc, PageWithFunc, Page, Page, Page,
                                            PageWithFunc, PageWithFunc, PageWithFunc, SelectRule::Common, false,
                                            true, EndNotice::PickFree};
// Slope symbols: every hook with the function, the host's pick rule, no
// notice when the command ends.
inline constexpr ForwardingTable kNr{PageLookup::ClientForm, PageWithFunc, PageWithFunc, PageWithFunc, PageWithFunc,
                                     PageWithFunc, PageWithFunc, PageWithFunc, PageWithFunc, SelectRule::Base, false,
                                     true, EndNotice::None};
// Contour elevation label.
inline constexpr ForwardingTable kElevLabel{PageLookup::ClientForm, PageWithFunc, PageWithFunc, PageWithFunc,
                                            PageWithFunc, PageWithFunc, Base, Base, PageWithFunc, SelectRule::Base,
                                            false, false, EndNotice::None};
}  // namespace forwarding

class CPlugInGcsrFunc : public CKCadGcsrFunc {
 public:
  // `cmd` only reaches the base; `table` must outlive the object (the tables
  // above are constants).
  CPlugInGcsrFunc(KCmdData* cmd, const ForwardingTable& table);
  // The table's notice to the command's document, then the host's
  // destructor.
  ~CPlugInGcsrFunc() override;

  void MarkingStay(const KGcsrData& data, CKDocView* view, CDC* dc, int flag) override;
  void Marking(const KGcsrData& data, CKDocView* view, CDC* dc, unsigned short mode, int flag) override;
  void Monitor(const KGcsrData& data, CKDocView* view, CDC* dc, const PT& p1, const PT& p2, int flag) override;
  CString SetMessage(const KGcsrData& data, CKDocView* view) override;
  void OnActivate(int active, const KGcsrData& data, CKDocument* doc) override;
  void OnUpdateUI(const KGcsrData& data, CCmdUI* ui) override;
  int DoSelectProc(const KGcsrData& data, KCmdData* cmd, CKDocView* view, const UMBRELSELECT_AREA& area) override;
  void OnExtCmd(const KGcsrData& data, KCmdData* cmd, unsigned int id) override;
  int IsSelectable(UMBRELOBJ* obj, UmbrelSelData* sel) override;
  void AppendCustomMenu(const KGcsrData& data, CMenu* menu) override;
  void AppendUndoMenu(const KGcsrData& data, CMenu* menu) override;
  void AppendQueryCmdMenu(const KGcsrData& data, CMenu* menu) override;

  // The active page's hooks; NULL when there is none.
  CFuncHooks* GetPageHooks() const;
  const ForwardingTable& GetForwarding() const { return m_table; }

 protected:
  // CreateMainFrame of a plug-in: allocates its main frame with (the cursor,
  // the host's main window), keeps it as the base's main frame (the host
  // destroys it) and shows it modeless; the result of Create. 0, and no main
  // frame, when the frame cannot be made.
  template <class Frame>
  int CreateMainFrameOf() {
    Frame* frame = nullptr;
    try {
      frame = new Frame(m_pGcsr, KorGetMainWnd(nullptr));
    } catch (...) {
      return 0;
    }
    return ShowMainFrame(frame);
  }

 private:
  int ShowMainFrame(CKCadFrame* frame);

  const ForwardingTable& m_table;
};
