// The live windows: creation, lookup, dispatch and destruction of the window
// models, and the headless host's reads of them.
#include <algorithm>
#include <map>
#include <string>

#include "mfc/listctrl.h"
#include "mfc/testing.h"
#include "mfc/wnd.h"
#include "win/cp932.h"
#include "window_model.h"

namespace mfc::detail {
namespace {

// Owns the window models by handle and routes every Send through the window's object, while
// parents and the top-level list hold plain pointers to them. Each dispatch is pushed on
// `dispatching`, which serves Current and also holds back the freeing of models. Destroy moves a
// model from `windows` to `graveyard`, so callers further up the stack can still touch it until
// the last dispatch ends. Find is the test of whether a handle is still alive.
struct Registry {
  std::map<HWND, std::unique_ptr<Window>> windows;
  std::vector<Window*> topLevel;
  std::vector<std::unique_ptr<Window>> graveyard;  // freed when no message is being dispatched
  std::uintptr_t nextHandle = 0x10000;
  std::vector<CurrentMessage> dispatching;
};

Registry& R() {
  static Registry* registry = new Registry;  // kept until exit: objects may outlive static destruction
  return *registry;
}

Kind KindOf(const char* cls) {
  if (cls == nullptr) return Kind::Plain;
  struct {
    const char* name;
    Kind kind;
  } const kinds[] = {{WC_DIALOG, Kind::Dialog},     {WC_BUTTON, Kind::Button},   {WC_EDIT, Kind::Edit},
                     {WC_STATIC, Kind::Static},     {WC_COMBOBOX, Kind::ComboBox}, {WC_LISTBOX, Kind::ListBox},
                     {UPDOWN_CLASS, Kind::UpDown}, {TRACKBAR_CLASS, Kind::TrackBar},
                     {WC_LISTVIEW, Kind::ListView}};
  for (const auto& k : kinds) {
    // Class names match without regard to case; an unknown or null class becomes Plain.
    if (cp932::CompareNoCase(cls, k.name) == 0) return k.kind;
  }
  return Kind::Plain;
}

void Unlink(Window* w) {
  auto& list = w->parent != nullptr ? w->parent->children : R().topLevel;
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

}  // namespace

void FreeDestroyed() {
  // A non-empty stack means that some caller may still hold a pointer to a destroyed model, so
  // nothing is freed until it unwinds.
  if (R().dispatching.empty()) R().graveyard.clear();
}

std::vector<Window*>& TopLevel() { return R().topLevel; }

Window* Find(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  auto& windows = R().windows;
  auto it = windows.find(hwnd);
  return it == windows.end() ? nullptr : it->second.get();
}

Window* Create(const char* cls, const char* text, DWORD style, DWORD exStyle, const RECT& rect, HWND parent,
               int id, HINSTANCE module) {
  Registry& r = R();
  Window* p = Find(parent);
  // A null parent is allowed, but a handle that is no longer alive makes the creation fail.
  if (parent != nullptr && p == nullptr) return nullptr;
  auto w = std::make_unique<Window>();
  w->handle = reinterpret_cast<HWND>(r.nextHandle);
  // Handles only count upwards and are not reused, so a stale one cannot find a newer window.
  r.nextHandle += 0x10;
  w->kind = KindOf(cls);
  w->cls = cls != nullptr ? cls : "";
  w->text = text != nullptr ? text : "";
  w->style = style;
  w->exStyle = exStyle;
  w->id = id;
  w->rect = rect;
  w->module = module;
  // Without WS_CHILD the given parent becomes the owner and the window joins the top-level list.
  if ((style & WS_CHILD) != 0 && p != nullptr) {
    w->parent = p;
  } else {
    w->owner = parent;
  }
  Window* raw = w.get();
  (w->parent != nullptr ? w->parent->children : r.topLevel).push_back(raw);
  r.windows.emplace(raw->handle, std::move(w));
  // These run once the window is linked and registered, so it can already be found by handle and
  // among its siblings.
  if (raw->kind == Kind::ListView) MakeListView(raw);
  if (raw->kind == Kind::UpDown) TakeAutoBuddy(raw);
  return raw;
}

CWnd* ObjectOf(Window* w) {
  if (w->cwnd != nullptr) return w->cwnd;
  if (!w->wrapper) {
    CWnd* made;
    switch (w->kind) {
      case Kind::Button: made = new CButton; break;
      case Kind::Edit: made = new CEdit; break;
      case Kind::Static: made = new CStatic; break;
      case Kind::ComboBox: made = new CComboBox; break;
      case Kind::ListBox: made = new CListBox; break;
      case Kind::UpDown: made = new CSpinButtonCtrl; break;
      case Kind::TrackBar: made = new CSliderCtrl; break;
      case Kind::ListView: made = new CListCtrl; break;
      default: made = new CWnd; break;
    }
    // The wrapper gets the handle, but `cwnd` stays null, so an object attached later takes
    // precedence over it.
    made->m_hWnd = w->handle;
    w->wrapper.reset(made);
  }
  return w->wrapper.get();
}

LRESULT Send(Window* w, UINT message, WPARAM wParam, LPARAM lParam) {
  Registry& r = R();
  HWND h = w->handle;
  r.dispatching.push_back({h, message, wParam, lParam});
  LRESULT result = ObjectOf(w)->WindowProc(message, wParam, lParam);
  r.dispatching.pop_back();
  // When this was the outermost dispatch, a window destroyed by its handler is freed here; callers
  // must use Find again before touching `w`.
  FreeDestroyed();
  return result;
}

bool PreTranslate(Window* w, MSG& msg) {
  Registry& r = R();
  r.dispatching.push_back({w->handle, msg.message, msg.wParam, msg.lParam});
  bool consumed = ObjectOf(w)->PreTranslateMessage(&msg) != FALSE;
  // Destroyed models are not freed here; the pump does that after the message.
  r.dispatching.pop_back();
  return consumed;
}

const CurrentMessage* Current(HWND hwnd) {
  auto& d = R().dispatching;
  // Searched from the newest entry, so nested messages to one window give the innermost. The
  // pointer holds only until the stack changes.
  for (auto it = d.rbegin(); it != d.rend(); ++it) {
    if (it->hwnd == hwnd) return &*it;
  }
  return nullptr;
}

void Destroy(Window* w) {
  if (w == nullptr || w->destroying) return;
  Registry& r = R();
  HWND h = w->handle;
  // Stops a handler that destroys the window again during WM_DESTROY from starting a second
  // teardown.
  w->destroying = true;
  // Owned top-level windows go first, as on Windows.
  std::vector<HWND> owned;
  for (Window* t : r.topLevel) {
    if (t->owner == h) owned.push_back(t->handle);
  }
  // Destroying one owned window may take others with it; Find then gives null, which Destroy
  // ignores.
  for (HWND o : owned) Destroy(Find(o));
  DropFocusWithin(w);
  // This extra entry keeps the stack non-empty through the whole teardown. Without it the inner
  // Sends could free models that `w` and the copied child list still point to.
  r.dispatching.push_back({h, WM_DESTROY, 0, 0});
  Send(w, WM_DESTROY, 0, 0);
  // A copy, because each child unlinks itself from the original. A child already destroyed by a
  // handler is still in the graveyard with `destroying` set, so its turn does nothing.
  std::vector<Window*> children = w->children;
  for (Window* c : children) Destroy(c);
  Send(w, WM_NCDESTROY, 0, 0);
  // Read after WM_NCDESTROY, so it is the object attached once the handlers have run.
  CWnd* object = w->cwnd;
  w->cwnd = nullptr;
  if (w->wrapper) w->wrapper->m_hWnd = nullptr;
  Unlink(w);
  auto it = r.windows.find(h);
  if (it != r.windows.end()) {
    r.graveyard.push_back(std::move(it->second));
    r.windows.erase(it);
  }
  if (object != nullptr) {
    object->m_hWnd = nullptr;
    // Comes last because PostNcDestroy may delete the object. By now Find no longer knows the
    // handle.
    object->PostNcDestroy();
  }
  r.dispatching.pop_back();
  FreeDestroyed();
}

}  // namespace mfc::detail

namespace mfc {

using detail::Find;
using detail::Window;

WindowInfo DescribeWindow(HWND hwnd) {
  WindowInfo info;
  Window* w = Find(hwnd);
  // A dead handle gives a default WindowInfo rather than an error.
  if (w == nullptr) return info;
  info.hwnd = hwnd;
  info.id = w->id;
  info.cls = w->cls;
  info.text = w->text;
  info.style = w->style;
  info.exStyle = w->exStyle;
  info.enabled = detail::Enabled(w);
  info.visible = IsWindowVisible(hwnd) != 0;
  info.check = w->check;
  GetWindowRect(hwnd, &info.rect);
  info.parent = GetParent(hwnd);
  for (const auto& item : w->items) info.items.push_back(item.text);
  info.curSel = w->curSel;
  info.pos = w->pos;
  info.selStart = w->selStart;
  info.selEnd = w->selEnd;
  info.caretScrolls = w->caretScrolls;
  return info;
}

std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> out;
  Window* p = Find(parent);
  if (p == nullptr) return out;
  for (Window* c : p->children) out.push_back(c->handle);
  return out;
}

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> out;
  for (Window* w : detail::TopLevel()) out.push_back(w->handle);
  return out;
}

HWND FindControl(HWND root, int id) {
  Window* r = Find(root);
  if (r == nullptr) return nullptr;
  for (Window* c : r->children) {
    if (c->id == id) return c->handle;
    // Depth first: a match inside the first child wins over the second child itself. The root's
    // own id is not tested.
    if (HWND found = FindControl(c->handle, id)) return found;
  }
  return nullptr;
}

// Counts children as well as top-level windows, but not destroyed models waiting to be freed.
int WindowCount() { return static_cast<int>(detail::R().windows.size()); }

}  // namespace mfc
