// Command targets, message maps and CWnd.
#include <bit>
#include <string>

#include "mfc/gdi.h"
#include "mfc/menu.h"
#include "mfc/placement.h"
#include "mfc/testing.h"
#include "mfc/wnd.h"
#include "window_model.h"

using mfc::detail::Find;

namespace {

// An entry with message 0 ends a table, so this one is an empty map that FindEntry leaves at once.
const AFX_MSGMAP_ENTRY kNoEntries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
// One count shared by every command target, not kept per object; begin and end calls may therefore
// come from different objects.
int g_waitDepth = 0;

// Undoes AfxPmsgOf: gives the stored pointer its real signature back before the call. Sig must be
// the signature the entry was built with, which is why callers choose it by the entry's sig value;
// calling through a wrong one is undefined behaviour.
template <class Sig>
Sig CCmdTarget::*As(AFX_PMSG f) {
  return std::bit_cast<Sig CCmdTarget::*>(f);
}

}  // namespace

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

// The root of the map chain. Its NULL baseMap is what stops the walk in FindEntry, and the static
// inside the function exists by the time a derived class's map takes its address.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP map = {nullptr, kNoEntries};
  return &map;
}
// The virtual function gives the map of the object's actual class, while the static
// GetThisMessageMap names one fixed class's map so that a derived map can link to it.
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// Walks from the most derived class to the root and returns the first match, so a derived class's
// entry hides a base's entry for the same message, code and id. Within one table the earlier entry
// wins.
const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(UINT message, UINT code, UINT id) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr; map = map->baseMap) {
    for (const AFX_MSGMAP_ENTRY* e = map->entries; e->message != 0; ++e) {
      if (e->message != message || e->code != code) continue;
      // Ids are compared only for plain WM_COMMAND and WM_NOTIFY. Window messages and reflected
      // notifications are entered with id 0 and match whatever the id. The range is inclusive: an
      // entry for 100 to 105 takes 100, 103 and 105 but not 106.
      if (message >= WM_REFLECT_BASE || (message != WM_COMMAND && message != WM_NOTIFY) ||
          (id >= e->id && id <= e->lastId)) {
        return e;
      }
    }
  }
  return nullptr;
}

// A void handler counts as having handled the command. Only an AfxSig_bv handler can decline, and
// OnCmdMsg then reports the command as unhandled without trying another entry. A signature that is
// not a command's is not called at all.
BOOL CCmdTarget::CallCommandEntry(const AFX_MSGMAP_ENTRY& e, UINT id) {
  switch (e.sig) {
    case AfxSig_vv: (this->*As<void()>(e.pfn))(); return TRUE;
    case AfxSig_vw: (this->*As<void(UINT)>(e.pfn))(id); return TRUE;
    case AfxSig_bv: return (this->*As<BOOL()>(e.pfn))();
    default: return FALSE;
  }
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code) {
  // The code is cut to 16 bits to match the form HIWORD(wParam) gives: a code of -1 is looked up
  // as 65535.
  const AFX_MSGMAP_ENTRY* e = FindEntry(WM_COMMAND, static_cast<UINT>(static_cast<WORD>(code)), id);
  return e != nullptr && CallCommandEntry(*e, id);
}

void CCmdTarget::BeginWaitCursor() {
  ++g_waitDepth;
  mfc::detail::RecordCursor("wait");
}
void CCmdTarget::EndWaitCursor() {
  // An end without a begin is ignored, so the depth cannot go below zero and nothing is recorded.
  if (g_waitDepth == 0) return;
  --g_waitDepth;
  mfc::detail::RecordCursor("end wait");
}
// Records the wait cursor again without changing the depth; outside a wait it does nothing.
void CCmdTarget::RestoreWaitCursor() {
  if (g_waitDepth > 0) mfc::detail::RecordCursor("wait");
}

// A temporary target is enough here because the depth is global and outlives it. The destructor's
// end call balances this one, so nested CWaitCursor objects simply add up.
CWaitCursor::CWaitCursor() { CCmdTarget().BeginWaitCursor(); }
CWaitCursor::~CWaitCursor() { CCmdTarget().EndWaitCursor(); }
void CWaitCursor::Restore() { CCmdTarget().RestoreWaitCursor(); }

namespace mfc {
int WaitCursorDepth() { return g_waitDepth; }
}  // namespace mfc

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// By now the derived parts of the object are gone, so virtual calls made while the window is
// destroyed reach CWnd's own versions. A class that needs its own WM_DESTROY handler or
// PostNcDestroy to run must destroy the window before its destructor ends.
CWnd::~CWnd() {
  mfc::detail::Window* w = Find(m_hWnd);
  // The back pointer is checked so that a window which no longer belongs to this object is left
  // alone.
  if (w != nullptr && w->cwnd == this) ::DestroyWindow(m_hWnd);
  m_hWnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  mfc::detail::Window* w = Find(hwnd);
  return w != nullptr ? mfc::detail::ObjectOf(w) : nullptr;
}

// Reads only the attached pointer and makes no object, unlike FromHandle, which goes through
// ObjectOf.
CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  mfc::detail::Window* w = Find(hwnd);
  return w != nullptr ? w->cwnd : nullptr;
}

// Keeps the pairing one to one: it fails for an unknown window, for a window that already has an
// object, and for an object that already has a window. Both links are set together, and nothing
// changes on failure.
BOOL CWnd::Attach(HWND hwnd) {
  mfc::detail::Window* w = Find(hwnd);
  if (w == nullptr || w->cwnd != nullptr || m_hWnd != nullptr) return FALSE;
  w->cwnd = this;
  m_hWnd = hwnd;
  return TRUE;
}

// Breaks both links but leaves the window alive. The caller gets the handle back, and this
// object's destructor will no longer destroy that window.
HWND CWnd::Detach() {
  HWND h = m_hWnd;
  mfc::detail::Window* w = Find(h);
  if (w != nullptr && w->cwnd == this) w->cwnd = nullptr;
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  // Called after the attachment, so an override can already use m_hWnd. CreateEx makes its own
  // attachment and does not pass through here.
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (parent == nullptr) return FALSE;
  return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

// The order matters: PreCreateWindow may alter the structure, the window is made from it, the
// object is attached, and only then is WM_CREATE sent, so that the object's own handler receives
// it.
BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param) {
  if (m_hWnd != nullptr) return FALSE;
  HWND parentHandle = parent != nullptr ? parent->m_hWnd : nullptr;
  // A parent object that has no live window is an error; a NULL parent is allowed and gives a
  // window without one.
  if (parent != nullptr && Find(parentHandle) == nullptr) return FALSE;
  // The structure holds height before width and y before x. A rect of (10, 20, 110, 50) gives cy
  // 30, cx 100, y 20 and x 10.
  CREATESTRUCTA cs{param,
                   nullptr,
                   nullptr,
                   parentHandle,
                   rect.bottom - rect.top,
                   rect.right - rect.left,
                   rect.top,
                   rect.left,
                   static_cast<LONG>(style),
                   windowName,
                   className,
                   exStyle};
  if (!PreCreateWindow(cs)) return FALSE;
  // Class, text, styles and position are read back from cs, so changes made by PreCreateWindow
  // take effect. The parent and the id come from the arguments instead.
  mfc::detail::Window* w = mfc::detail::Create(cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.dwExStyle,
                                               RECT{cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy}, parentHandle,
                                               static_cast<int>(id), nullptr);
  if (w == nullptr) return FALSE;
  w->cwnd = this;
  m_hWnd = w->handle;
  // A copy is kept because destroying the window sets m_hWnd to NULL, and the handle is still
  // needed below.
  HWND h = m_hWnd;
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    ::DestroyWindow(h);
    return FALSE;
  }
  // A WM_CREATE handler may have destroyed the window without returning -1; looking the handle up
  // again turns that into a failure.
  return Find(h) != nullptr;
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::DestroyWindow() { return ::DestroyWindow(m_hWnd); }
BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}
// A NULL handle is refused here because the Win32 call would take it as a message for the thread
// rather than for a window.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return m_hWnd != nullptr && ::PostMessageA(m_hWnd, message, wParam, lParam);
}
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
}

// The default behaviour runs only when OnWndMsg reports the message as unhandled; otherwise the
// handler's result is returned as it stands.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

// WM_COMMAND and WM_NOTIFY go to their own virtual functions because their entries depend on a
// code and an id; other messages are looked up by number alone. *result is the caller's to use
// only after TRUE.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 0;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    LRESULT r = 0;
    if (!OnNotify(wParam, lParam, &r)) return FALSE;
    *result = r;
    return TRUE;
  }
  // A WM_DRAWITEM entry of this class comes before the reflection below. If its handler calls
  // CWnd::OnDrawItem, the reflection is done there instead.
  if (DispatchMapEntry(message, wParam, lParam, result)) return TRUE;
  // An owner-drawn control draws itself: the item's drawing goes back to it.
  if (message == WM_DRAWITEM && lParam != 0) {
    LRESULT r = 0;
    if (ReflectChildNotify(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)->hwndItem, message, wParam, lParam, &r)) {
      *result = TRUE;
      return TRUE;
    }
  }
  return FALSE;
}

// Finds the entry, unpacks wParam and lParam into the arguments its signature asks for, and calls
// the handler. Handlers without a return value leave the result at 0.
BOOL CWnd::DispatchMapEntry(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const AFX_MSGMAP_ENTRY* e = FindEntry(message, 0, 0);
  if (e == nullptr) return FALSE;
  // Yields unsigned 16-bit halves: for WM_SIZE an lParam of 0x00C80140 gives a width of 320 and a
  // height of 200. A half is not sign-extended, so it arrives as 0 to 65535.
  auto word = [](std::uintptr_t v, bool high) { return high ? HIWORD(v) : LOWORD(v); };
  auto lp = static_cast<std::uintptr_t>(lParam);
  *result = 0;
  switch (e->sig) {
    case AfxSig_vv: (this->*As<void()>(e->pfn))(); return TRUE;
    case AfxSig_lwl: *result = (this->*As<LRESULT(WPARAM, LPARAM)>(e->pfn))(wParam, lParam); return TRUE;
    case AfxSig_vwii:
      (this->*As<void(UINT, int, int)>(e->pfn))(static_cast<UINT>(wParam), word(lp, false), word(lp, true));
      return TRUE;
    case AfxSig_vbw: (this->*As<void(BOOL, UINT)>(e->pfn))(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); return TRUE;
    case AfxSig_vwwScroll: {
      CWnd* bar = FromHandle(reinterpret_cast<HWND>(lParam));
      // The class is checked before the cast. The handler gets NULL when lParam names no window or
      // one whose object is not a CScrollBar, so it must allow for that. The position argument is
      // only 16 bits wide.
      CScrollBar* scroll = bar != nullptr && bar->IsKindOf(RUNTIME_CLASS(CScrollBar)) ? static_cast<CScrollBar*>(bar) : nullptr;
      (this->*As<void(UINT, UINT, CScrollBar*)>(e->pfn))(LOWORD(wParam), HIWORD(wParam), scroll);
      return TRUE;
    }
    case AfxSig_vMinMax: (this->*As<void(MINMAXINFO*)>(e->pfn))(reinterpret_cast<MINMAXINFO*>(lParam)); return TRUE;
    // The handler's result goes back to CreateEx, where -1 cancels the creation.
    case AfxSig_iCreate: *result = (this->*As<int(LPCREATESTRUCT)>(e->pfn))(reinterpret_cast<LPCREATESTRUCT>(lParam)); return TRUE;
    case AfxSig_vDrawItem:
      (this->*As<void(int, LPDRAWITEMSTRUCT)>(e->pfn))(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      return TRUE;
    // The other window may be absent, in which case the handler receives NULL.
    case AfxSig_vWnd: (this->*As<void(CWnd*)>(e->pfn))(FromHandle(reinterpret_cast<HWND>(wParam))); return TRUE;
    // The low word of lParam is the repeat count and the high word the flags: 0x001E0001 gives a
    // count of 1 and flags of 0x1E.
    case AfxSig_vwww:
      (this->*As<void(UINT, UINT, UINT)>(e->pfn))(static_cast<UINT>(wParam), word(lp, false), word(lp, true));
      return TRUE;
    // An entry whose signature does not suit a window message is not called, and the message goes
    // on as unhandled.
    default: return FALSE;
  }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Looked up afresh, since a handler may have destroyed the window before passing the message on;
  // the result is then 0.
  mfc::detail::Window* w = Find(m_hWnd);
  return w != nullptr ? mfc::detail::DefaultProc(w, message, wParam, lParam) : 0;
}

// Repeats the message recorded as current for this window with its original wParam and lParam, so
// a handler that changes its own arguments does not affect it. It calls DefWindowProc rather than
// WindowProc, which keeps the handler from being entered again. Outside a message it returns 0.
LRESULT CWnd::Default() {
  const mfc::detail::CurrentMessage* m = mfc::detail::Current(m_hWnd);
  return m != nullptr ? DefWindowProc(m->message, m->wParam, m->lParam) : 0;
}

BOOL CWnd::ReflectChildNotify(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Only an attached object is asked. For a control without one the answer is FALSE, and the
  // parent handles the notification itself.
  CWnd* object = FromHandlePermanent(child);
  return object != nullptr && object->OnChildNotify(message, wParam, lParam, result);
}

// Searches the control's own maps for reflected entries, which are stored under WM_REFLECT_BASE
// plus the message so that they cannot be mistaken for notifications coming from the control's own
// children. Other messages, WM_DRAWITEM among them, are declined unless a derived class overrides
// this.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    const AFX_MSGMAP_ENTRY* e = FindEntry(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
    return e != nullptr && CallCommandEntry(*e, LOWORD(wParam));
  }
  if (message == WM_NOTIFY && lParam != 0) {
    auto* nm = reinterpret_cast<NMHDR*>(lParam);
    const AFX_MSGMAP_ENTRY* e = FindEntry(WM_REFLECT_BASE + WM_NOTIFY, nm->code, 0);
    // The signature is checked before the call because the cast below fits only this one.
    if (e == nullptr || e->sig != AfxSig_vNMHDRpl) return FALSE;
    LRESULT r = 0;
    (this->*As<void(NMHDR*, LRESULT*)>(e->pfn))(nm, &r);
    if (result != nullptr) *result = r;
    return TRUE;
  }
  return FALSE;
}

// The low word of wParam is the id and the high word the code: EN_CHANGE (0x0300) from control
// 1001 arrives as 0x030003E9. A control that handles its own notification ends the matter, and
// this window's maps are not searched.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  auto control = reinterpret_cast<HWND>(lParam);
  // A menu command carries no control handle and goes straight to the maps.
  if (control != nullptr) {
    LRESULT r = 0;
    if (ReflectChildNotify(control, WM_COMMAND, wParam, lParam, &r)) return TRUE;
  }
  return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

// As in OnCommand, the sending control is asked first and this window's maps second. The code and
// id come from the header that lParam points to, not from wParam.
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  if (lParam == 0) return FALSE;
  auto* nm = reinterpret_cast<NMHDR*>(lParam);
  if (nm->hwndFrom != nullptr && ReflectChildNotify(nm->hwndFrom, WM_NOTIFY, 0, lParam, result)) return TRUE;
  UINT id = static_cast<UINT>(nm->idFrom);
  const AFX_MSGMAP_ENTRY* e = FindEntry(WM_NOTIFY, nm->code, id);
  if (e == nullptr) return FALSE;
  LRESULT r = 0;
  // Range entries also receive the id, since one handler serves several controls. The result is
  // collected in a local variable, so *result stays untouched when the signature fits neither
  // form.
  if (e->sig == AfxSig_vNMHDRpl) {
    (this->*As<void(NMHDR*, LRESULT*)>(e->pfn))(nm, &r);
  } else if (e->sig == AfxSig_vwNMHDRpl) {
    (this->*As<void(UINT, NMHDR*, LRESULT*)>(e->pfn))(id, nm, &r);
  } else {
    return FALSE;
  }
  if (result != nullptr) *result = r;
  return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }
void CWnd::PostNcDestroy() {}
void CWnd::PreSubclassWindow() {}
void CWnd::DoDataExchange(CDataExchange*) {}
void CWnd::BeginModalState() { ::EnableWindow(m_hWnd, FALSE); }
void CWnd::EndModalState() { ::EnableWindow(m_hWnd, TRUE); }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
// An owner set explicitly comes first; without one the parent serves as owner. SetOwner(NULL)
// returns to that state.
CWnd* CWnd::GetOwner() const {
  mfc::detail::Window* w = Find(m_hWnd);
  if (w == nullptr) return nullptr;
  return w->owner != nullptr ? FromHandle(w->owner) : GetParent();
}
void CWnd::SetOwner(CWnd* owner) {
  if (mfc::detail::Window* w = Find(m_hWnd)) w->owner = owner != nullptr ? owner->m_hWnd : nullptr;
}
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
// Returns the previous id, as SetWindowLong gives back the value it replaces.
int CWnd::SetDlgCtrlID(int id) { return static_cast<int>(::SetWindowLongA(m_hWnd, GWL_ID, id)); }
CWnd* CWnd::GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
CWnd* CWnd::GetWindow(UINT command) const { return FromHandle(::GetWindow(m_hWnd, command)); }
CWnd* CWnd::GetNextWindow(UINT command) const { return FromHandle(::GetWindow(m_hWnd, command)); }
// Climbs the parent links only and does not follow owners. A window without a parent is its own
// top-level parent.
CWnd* CWnd::GetTopLevelParent() const {
  mfc::detail::Window* w = Find(m_hWnd);
  if (w == nullptr) return nullptr;
  while (w->parent != nullptr) w = w->parent;
  return FromHandle(w->handle);
}
BOOL CWnd::IsChild(const CWnd* wnd) const { return wnd != nullptr && ::IsChild(m_hWnd, wnd->m_hWnd); }
CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
  return FromHandle(::GetNextDlgTabItem(m_hWnd, control != nullptr ? control->m_hWnd : nullptr, previous));
}
CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const {
  return FromHandle(::GetNextDlgGroupItem(m_hWnd, control != nullptr ? control->m_hWnd : nullptr, previous));
}

void CWnd::GetWindowText(CString& text) const {
  int n = ::GetWindowTextLengthA(m_hWnd);
  // One extra character makes room for the terminator: a text of 5 needs a buffer of 6.
  // ReleaseBuffer then sets the string's length from that terminator, so it must come after the
  // copy, and the pointer must not be used afterwards.
  char* buffer = text.GetBuffer(n + 1);
  ::GetWindowTextA(m_hWnd, buffer, n + 1);
  text.ReleaseBuffer();
}
int CWnd::GetWindowText(LPSTR buffer, int size) const { return ::GetWindowTextA(m_hWnd, buffer, size); }
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
void CWnd::SetWindowText(LPCSTR text) { ::SetWindowTextA(m_hWnd, text); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)); }
namespace {
// Bits are removed before others are added, so a bit named in both ends up set. An old value of 5
// with remove 1 and add 2 becomes 6. When nothing would change, the style is not written and the
// result is FALSE.
BOOL ModifyLong(HWND hwnd, int index, DWORD remove, DWORD add) {
  auto old = static_cast<DWORD>(::GetWindowLongA(hwnd, index));
  DWORD next = (old & ~remove) | add;
  if (old == next) return FALSE;
  ::SetWindowLongA(hwnd, index, static_cast<LONG>(next));
  return TRUE;
}
}  // namespace
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) { return ModifyLong(m_hWnd, GWL_STYLE, remove, add); }
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) { return ModifyLong(m_hWnd, GWL_EXSTYLE, remove, add); }
void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}
// Turns the edges into a position and a size for the overload above; a NULL rect leaves the window
// where it is.
void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  if (rect != nullptr) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}
BOOL CWnd::SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) {
  return ::SetWindowPos(m_hWnd, after != nullptr ? after->m_hWnd : nullptr, x, y, cx, cy, flags);
}
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
// A RECT is laid out as two points, left-top and right-bottom, so each corner is converted in
// place as a POINT.
void CWnd::ScreenToClient(LPRECT rect) const {
  if (rect == nullptr) return;
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
void CWnd::ClientToScreen(LPRECT rect) const {
  if (rect == nullptr) return;
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}
void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::ValidateRect(LPCRECT rect) { ::ValidateRect(m_hWnd, rect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT rect, void*, UINT flags) { return ::RedrawWindow(m_hWnd, rect, nullptr, flags); }
void CWnd::SetFont(CFont* font, BOOL redraw) {
  // A NULL font object is sent as a NULL handle rather than being dereferenced.
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font != nullptr ? font->m_hObject : nullptr), redraw);
}
CFont* CWnd::GetFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))); }
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* dc) { return dc != nullptr ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0; }
CMenu* CWnd::GetMenu() const { return nullptr; }
void CWnd::CenterWindow(CWnd*) {}
BOOL CWnd::BringWindowToTop() { return IsWindow(m_hWnd); }

void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
void CWnd::CheckRadioButton(int first, int last, int check) { ::CheckRadioButton(m_hWnd, first, last, check); }
// Both ends of the range are included and the lowest checked id wins. A button in the
// indeterminate state does not count, and 0 means that none is checked.
int CWnd::GetCheckedRadioButton(int first, int last) const {
  for (int id = first; id <= last; ++id) {
    if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED) return id;
  }
  return 0;
}
int CWnd::GetDlgItemText(int id, CString& text) const {
  CWnd* item = GetDlgItem(id);
  if (item == nullptr) {
    // A missing item empties the text, so the caller does not keep the string of an earlier call.
    text.Empty();
    return 0;
  }
  item->GetWindowText(text);
  return text.GetLength();
}
int CWnd::GetDlgItemText(int id, LPSTR buffer, int size) const {
  return static_cast<int>(::GetDlgItemTextA(m_hWnd, id, buffer, size));
}
void CWnd::SetDlgItemText(int id, LPCSTR text) { ::SetDlgItemTextA(m_hWnd, id, text); }
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}
void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) { ::SetDlgItemInt(m_hWnd, id, value, isSigned); }
// The exchange object lives for this one call and carries the direction: TRUE reads the controls
// into the members, FALSE fills the controls. The DDX and DDV calls report failure through its
// flag, which is the only thing examined here.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return !dx.m_bFailed;
}

// This and the handlers below let an override call its base to get the default behaviour. Their
// arguments are ignored because Default takes the message from the layer's record.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
// The default's result is passed on because CreateEx treats -1 as a refusal.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// Offers the drawing to the control first, as OnWndMsg does for classes without an entry. An entry
// stops OnWndMsg before its own reflection, so a handler that calls this base version still lets
// owner-drawn controls draw themselves.
void CWnd::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
  LRESULT r = 0;
  if (item == nullptr || !ReflectChildNotify(item->hwndItem, WM_DRAWITEM, static_cast<WPARAM>(id),
                                             reinterpret_cast<LPARAM>(item), &r)) {
    Default();
  }
}
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
