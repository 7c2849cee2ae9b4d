// Window models, the Win32 window functions, focus, the message queue and
// the user's actions.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "mfc/testing.h"
#include "mfc/wnd.h"
#include "win/cp932.h"
#include "win/messagebox.h"
#include "window_model.h"

namespace mfc::detail {
namespace {

// A posted message with the shift state that holds during its delivery. PumpMessages puts the
// state into shiftDown for that time, so GetKeyState answers for this message and not for a later
// one.
struct Queued {
  MSG msg;
  bool shift;
};

// State of the whole window model. The map owns the live windows; topLevel and the children lists
// hold plain pointers into it and double as z-order, front first. A live window is in exactly one
// such list, chosen by whether it has a parent.
struct State {
  std::map<HWND, std::unique_ptr<Window>> windows;
  std::vector<Window*> topLevel;
  // Destroyed windows wait here, since callers further up the stack may still hold pointers to
  // them.
  std::vector<std::unique_ptr<Window>> graveyard;  // freed when no message is being dispatched
  // Grows by 0x10 per window and is not wound back, so a stale handle finds nothing instead of a
  // newer window.
  std::uintptr_t nextHandle = 0x10000;
  HWND focus = nullptr;
  std::deque<Queued> queue;
  // Receives messages that were posted without a window.
  std::function<void(const MSG&)> threadHandler;
  // A stack with the innermost message at the back. While it is not empty, nothing in the
  // graveyard is freed.
  std::vector<CurrentMessage> dispatching;
  bool shiftDown = false;
  HCURSOR cursor = nullptr;
  std::vector<std::string> cursorRecords;
};

State& S() {
  static State* state = new State;  // kept until exit: objects may outlive static destruction
  return *state;
}

// Called after a message is popped; it does nothing until the outermost one has finished.
void Bury() {
  if (S().dispatching.empty()) S().graveyard.clear();
}

// Matches the class name without regard to case. A null or unknown name gives Plain, so windows of
// a program's own classes still work, but without any control behaviour.
Kind KindOf(const char* cls) {
  if (cls == nullptr) return Kind::Plain;
  struct {
    const char* name;
    Kind kind;
  } const kinds[] = {{WC_DIALOG, Kind::Dialog},     {WC_BUTTON, Kind::Button},   {WC_EDIT, Kind::Edit},
                     {WC_STATIC, Kind::Static},     {WC_COMBOBOX, Kind::ComboBox}, {WC_LISTBOX, Kind::ListBox},
                     {UPDOWN_CLASS, Kind::UpDown}, {TRACKBAR_CLASS, Kind::TrackBar}};
  for (const auto& k : kinds) {
    if (cp932::CompareNoCase(cls, k.name) == 0) return k.kind;
  }
  return Kind::Plain;
}

DWORD ButtonType(const Window* w) { return w->style & BS_TYPEMASK; }
bool IsRadio(const Window* w) {
  return w->kind == Kind::Button && (ButtonType(w) == BS_RADIOBUTTON || ButtonType(w) == BS_AUTORADIOBUTTON);
}
bool IsPushButton(const Window* w) {
  return w->kind == Kind::Button && (ButtonType(w) == BS_PUSHBUTTON || ButtonType(w) == BS_DEFPUSHBUTTON ||
                                     ButtonType(w) == BS_OWNERDRAW);
}
bool Enabled(const Window* w) { return (w->style & WS_DISABLED) == 0; }
// A window counts as visible only if its own bit and those of all its parents are set; owners are
// not considered.
bool Visible(const Window* w) {
  for (; w != nullptr; w = w->parent) {
    if ((w->style & WS_VISIBLE) == 0) return false;
  }
  return true;
}

// The character at `pos` of `text` is 1 or 2 bytes.
std::size_t CharLen(const std::string& text, std::size_t pos) {
  return pos + 1 < text.size() && cp932::IsLeadByte(static_cast<unsigned char>(text[pos])) ? 2 : 1;
}
// Starts at the front because a byte taken alone does not show whether it is a trail byte. With a
// two-byte character followed by "a", position 3 gives 2 and position 2 gives 0.
std::size_t PrevCharStart(const std::string& text, std::size_t pos) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < pos; i += CharLen(text, i)) start = i;
  return start;
}

// Returns the number of bytes copied without the terminator, for which one byte of size is
// reserved. With no room at all it writes nothing.
int CopyText(const std::string& text, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  std::size_t n = cp932::CutLength(text, static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

// Takes the window out of its parent's list or the top-level list; ownership in the map is
// untouched.
void Unlink(Window* w) {
  auto& list = w->parent != nullptr ? w->parent->children : S().topLevel;
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

// Items whose text starts with `prefix` (without case), after `start`.
int FindItem(const Window* w, int start, const char* text, bool exact) {
  if (text == nullptr) return -1;
  int n = static_cast<int>(w->items.size());
  // Begins behind start and wraps round, testing start itself last: with 4 items and start 2 the
  // order is 3, 0, 1, 2. A start outside the list searches from the first item.
  for (int k = 1; k <= n; ++k) {
    int i = (start + k) % n;
    if (start < 0 || start >= n) i = k - 1;
    const std::string& item = w->items[static_cast<std::size_t>(i)].text;
    std::size_t len = std::strlen(text);
    if (exact ? cp932::CompareNoCase(item, text) == 0
              : item.size() >= len && cp932::CompareNoCase(std::string_view(item).substr(0, len), text) == 0) {
      return i;
    }
  }
  return -1;
}

// Returns the index at which the item ended up. A sorted add goes behind items that compare equal,
// so these keep the order in which they were added; otherwise an index out of range appends.
int InsertItem(Window* w, int index, const char* text, bool sortedAdd) {
  if (text == nullptr) text = "";
  int n = static_cast<int>(w->items.size());
  if (sortedAdd) {
    index = 0;
    while (index < n && cp932::CompareNoCase(w->items[static_cast<std::size_t>(index)].text, text) <= 0) ++index;
  } else if (index < 0 || index > n) {
    index = n;
  }
  w->items.insert(w->items.begin() + index, ListItem{text, 0, false});
  // Keeps the selection on the same item: with item 2 selected, an insertion at 1 makes it 3. With
  // no selection, -1 stays below any index.
  if (w->curSel >= index) ++w->curSel;
  return index;
}

// Serves both list boxes and combo boxes. Combo messages are first translated to their list box
// twins, so a change to a case in the second switch affects both kinds. An invalid index is mostly
// answered with -1.
LRESULT ListProc(Window* w, UINT message, WPARAM wParam, LPARAM lParam, bool combo) {
  int n = static_cast<int>(w->items.size());
  int index = static_cast<int>(static_cast<INT_PTR>(wParam));
  bool valid = index >= 0 && index < n;
  const int err = -1;
  bool sorted = combo ? (w->style & CBS_SORT) != 0 : (w->style & LBS_SORT) != 0;
  auto text = reinterpret_cast<const char*>(lParam);
  UINT m = message;
  if (combo) {  // the list box messages that have a combo box twin
    switch (message) {
      case CB_ADDSTRING: m = LB_ADDSTRING; break;
      case CB_INSERTSTRING: m = LB_INSERTSTRING; break;
      case CB_DELETESTRING: m = LB_DELETESTRING; break;
      case CB_RESETCONTENT: m = LB_RESETCONTENT; break;
      case CB_GETCOUNT: m = LB_GETCOUNT; break;
      case CB_GETCURSEL: m = LB_GETCURSEL; break;
      case CB_SETCURSEL: m = LB_SETCURSEL; break;
      case CB_GETLBTEXT: m = LB_GETTEXT; break;
      case CB_GETLBTEXTLEN: m = LB_GETTEXTLEN; break;
      case CB_GETITEMDATA: m = LB_GETITEMDATA; break;
      case CB_SETITEMDATA: m = LB_SETITEMDATA; break;
      case CB_FINDSTRING: m = LB_FINDSTRING; break;
      case CB_FINDSTRINGEXACT: m = LB_FINDSTRINGEXACT; break;
      case CB_SELECTSTRING: m = LB_SELECTSTRING; break;
      case CB_LIMITTEXT: w->limit = static_cast<UINT>(wParam); return TRUE;
      default: return 0;
    }
  }
  // A combo box shows its selected item as window text, so this must run whenever curSel comes to
  // mean another item. For a list box it does nothing.
  auto syncText = [&] {
    if (combo) w->text = w->curSel >= 0 ? w->items[static_cast<std::size_t>(w->curSel)].text : std::string();
  };
  switch (m) {
    case LB_ADDSTRING: return InsertItem(w, -1, text, sorted);
    case LB_INSERTSTRING: return InsertItem(w, index, text, false);
    case LB_DELETESTRING:
      if (!valid) return err;
      w->items.erase(w->items.begin() + index);
      // Deleting the selected item clears the selection; deleting one before it moves the index
      // down, so the same item stays selected and the text needs no update.
      if (w->curSel == index) {
        w->curSel = -1;
        syncText();
      } else if (w->curSel > index) {
        --w->curSel;
      }
      return static_cast<LRESULT>(w->items.size());
    case LB_RESETCONTENT:
      w->items.clear();
      w->curSel = -1;
      syncText();
      return 0;
    case LB_GETCOUNT: return n;
    case LB_GETCURSEL: return w->curSel;
    case LB_SETCURSEL:
      // An index out of range, -1 included, clears the selection and returns -1. No notice goes to
      // the parent, unlike a choice made through UserSelect.
      w->curSel = valid ? index : -1;
      syncText();
      return valid || index == -1 ? w->curSel : err;
    case LB_GETTEXT:
      if (!valid || text == nullptr) return err;
      // Copies the terminator too and knows no buffer size: the caller must provide the length
      // from LB_GETTEXTLEN plus one byte.
      std::memcpy(reinterpret_cast<char*>(lParam), w->items[static_cast<std::size_t>(index)].text.c_str(),
                  w->items[static_cast<std::size_t>(index)].text.size() + 1);
      return static_cast<LRESULT>(w->items[static_cast<std::size_t>(index)].text.size());
    case LB_GETTEXTLEN: return valid ? static_cast<LRESULT>(w->items[static_cast<std::size_t>(index)].text.size()) : err;
    case LB_GETITEMDATA: return valid ? static_cast<LRESULT>(w->items[static_cast<std::size_t>(index)].data) : err;
    case LB_SETITEMDATA:
      if (!valid) return err;
      w->items[static_cast<std::size_t>(index)].data = static_cast<DWORD_PTR>(lParam);
      return TRUE;
    case LB_FINDSTRING: return FindItem(w, index, text, false);
    case LB_FINDSTRINGEXACT: return FindItem(w, index, text, true);
    case LB_SELECTSTRING: {
      // The search starts behind index. If nothing matches, the present selection stays and -1 is
      // returned.
      int found = FindItem(w, index, text, false);
      if (found >= 0) {
        w->curSel = found;
        syncText();
      }
      return found;
    }
    case LB_SETSEL: {  // wParam select, lParam index (-1 all)
      int i = static_cast<int>(lParam);
      if (i == -1) {
        for (auto& item : w->items) item.selected = wParam != 0;
        return 0;
      }
      if (i < 0 || i >= n) return err;
      w->items[static_cast<std::size_t>(i)].selected = wParam != 0;
      // Selecting an item also makes it the current one; deselecting leaves curSel alone.
      if (wParam != 0) w->curSel = i;
      return 0;
    }
    case LB_GETSEL:
      if (!valid) return err;
      return w->items[static_cast<std::size_t>(index)].selected || index == w->curSel;
    case LB_GETSELCOUNT: {
      if ((w->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) == 0) return err;
      return std::count_if(w->items.begin(), w->items.end(), [](const ListItem& i) { return i.selected; });
    }
    default: return 0;
  }
}

void SendFocusNotice(Window* w, bool set) {
  switch (w->kind) {
    case Kind::Edit: NotifyParent(w, set ? EN_SETFOCUS : EN_KILLFOCUS); break;
    case Kind::Button: NotifyParent(w, set ? BN_SETFOCUS : BN_KILLFOCUS); break;
    case Kind::ComboBox: NotifyParent(w, set ? CBN_SETFOCUS : CBN_KILLFOCUS); break;
    case Kind::ListBox: NotifyParent(w, set ? LBN_SETFOCUS : LBN_KILLFOCUS); break;
    default: break;
  }
}

}  // namespace

// Moves the focus and returns the previous focus handle; null for w takes the focus away. A
// disabled window or one being destroyed is refused with null. Handlers run in between and may
// destroy windows or move the focus again, so windows are looked up by handle after each message.
HWND ChangeFocus(Window* w) {
  State& s = S();
  if (w != nullptr && (!Enabled(w) || w->destroying)) return nullptr;
  HWND old = s.focus;
  HWND next = w != nullptr ? w->handle : nullptr;
  if (old == next) return old;
  // Set before any message goes out, so handlers that ask for the focus already see the new
  // window.
  s.focus = next;
  if (Window* o = Find(old)) {
    Send(o, WM_KILLFOCUS, reinterpret_cast<WPARAM>(next), 0);
    if ((o = Find(old)) != nullptr) SendFocusNotice(o, false);
  }
  if (s.focus != next) return old;  // a handler moved the focus elsewhere
  if (Window* n = Find(next)) {
    Send(n, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    // The notice to the parent is skipped if the window has vanished or lost the focus while
    // handling WM_SETFOCUS.
    if ((n = Find(next)) != nullptr && s.focus == next) SendFocusNotice(n, true);
  }
  return old;
}

namespace {

// Replaces the selection, or inserts at the caret if it is empty: "abcd" with 1 to 3 selected and
// "X" inserted becomes "aXd" with the caret at 2. A read-only edit beeps and stays unchanged.
void EditInsert(Window* w, const std::string& chars) {
  if ((w->style & ES_READONLY) != 0) {
    MessageBeep(0);
    return;
  }
  // The selection may run in either direction, so the ends are put in order and then limited to
  // the text.
  std::size_t a = static_cast<std::size_t>(std::min(w->selStart, w->selEnd));
  std::size_t b = static_cast<std::size_t>(std::max(w->selStart, w->selEnd));
  a = std::min(a, w->text.size());
  b = std::min(b, w->text.size());
  std::string next = w->text.substr(0, a) + chars + w->text.substr(b);
  // Input that would exceed the limit is refused as a whole, not shortened. A limit of 0 means
  // none.
  if (w->limit > 0 && next.size() > w->limit) {
    MessageBeep(0);
    return;
  }
  w->text = next;
  w->selStart = w->selEnd = static_cast<int>(a + chars.size());
  // Comes last: the parent's handler may destroy this window, and w must not be used after that.
  NotifyParent(w, EN_CHANGE);
}

void EditBack(Window* w) {
  std::size_t a = static_cast<std::size_t>(std::min(w->selStart, w->selEnd));
  std::size_t b = static_cast<std::size_t>(std::max(w->selStart, w->selEnd));
  a = std::min(a, w->text.size());
  b = std::min(b, w->text.size());
  // Without a selection the character before the caret goes, both bytes of it if it is a double
  // one. At the start of the text nothing happens and no notice is sent.
  if (a == b) {
    if (a == 0) return;
    a = PrevCharStart(w->text, a);
  }
  w->text.erase(a, b - a);
  w->selStart = w->selEnd = static_cast<int>(a);
  NotifyParent(w, EN_CHANGE);
}

// The control of `dialog` (a direct child) that holds `w`.
Window* ChildOf(Window* dialog, Window* w) {
  while (w != nullptr && w->parent != dialog) w = w->parent;
  // Null if w is null, is the dialog itself or lies outside it.
  return w;
}

// Finds the next enabled, visible direct child with WS_TABSTOP, in list order and wrapping round.
// If from is nested deeper, the search starts at the direct child that contains it.
Window* NextTab(Window* dialog, Window* from, bool previous) {
  auto& list = dialog->children;
  auto candidate = [](const Window* c) { return (c->style & WS_TABSTOP) != 0 && Enabled(c) && Visible(c); };
  int n = static_cast<int>(list.size());
  if (n == 0) return nullptr;
  Window* at = ChildOf(dialog, from);
  int start = -1;
  for (int i = 0; i < n; ++i) {
    if (list[static_cast<std::size_t>(i)] == at) start = i;
  }
  // Without a starting point, going forward takes the first candidate and going backward the last.
  if (start < 0) {
    for (int k = 0; k < n; ++k) {
      Window* c = list[static_cast<std::size_t>(previous ? n - 1 - k : k)];
      if (candidate(c)) return c;
    }
    return nullptr;
  }
  for (int k = 1; k <= n; ++k) {
    // Adding n before the second % keeps a backward step from going negative: with 3 children and
    // start 0, one step back gives (-1 + 3) % 3 = 2. As k runs up to n, the starting child is
    // tried last and may itself be the result.
    Window* c = list[static_cast<std::size_t>(((start + (previous ? -k : k)) % n + n) % n)];
    if (candidate(c)) return c;
  }
  return nullptr;
}

// A group runs from the nearest WS_GROUP at or before the control up to the next one; without such
// a mark it reaches to the ends of the list.
Window* NextInGroup(Window* dialog, Window* from, bool previous) {
  auto& list = dialog->children;
  Window* at = ChildOf(dialog, from);
  auto it = std::find(list.begin(), list.end(), at);
  if (it == list.end()) return nullptr;
  std::size_t index = static_cast<std::size_t>(it - list.begin());
  std::size_t first = index;
  while (first > 0 && (list[first]->style & WS_GROUP) == 0) --first;
  std::size_t last = index + 1;
  while (last < list.size() && (list[last]->style & WS_GROUP) == 0) ++last;
  std::size_t count = last - first;
  for (std::size_t k = 1; k <= count; ++k) {
    // Works on positions within the group. For a group at 3 to 5 and the control at 4, forward
    // gives 5, then 3, then 4; backward gives 3 first. Adding count before subtracting k keeps the
    // unsigned value from wrapping.
    std::size_t pos = previous ? (index - first + count - k) % count : (index - first + k) % count;
    Window* c = list[first + pos];
    if (Enabled(c) && Visible(c)) return c;
  }
  return nullptr;
}

}  // namespace

// Gives null for null, unknown and destroyed windows, even while a destroyed one still waits in
// the graveyard. That makes it the test for whether a window has survived a handler.
Window* Find(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  auto& windows = S().windows;
  auto it = windows.find(hwnd);
  return it == windows.end() ? nullptr : it->second.get();
}

// Builds a window and links it in, but sends no messages; a parent handle that is not a live
// window gives null. The new window goes to the end of its list, behind its siblings.
Window* Create(const char* cls, const char* text, DWORD style, DWORD exStyle, const RECT& rect, HWND parent,
               int id, HINSTANCE module) {
  State& s = S();
  Window* p = Find(parent);
  if (parent != nullptr && p == nullptr) return nullptr;
  auto w = std::make_unique<Window>();
  w->handle = reinterpret_cast<HWND>(s.nextHandle);
  s.nextHandle += 0x10;
  w->kind = KindOf(cls);
  w->cls = cls != nullptr ? cls : "";
  w->text = text != nullptr ? text : "";
  w->style = style;
  w->exStyle = exStyle;
  w->id = id;
  w->rect = rect;
  w->module = module;
  // Only a WS_CHILD window becomes part of the parent's tree. Otherwise the given parent is merely
  // the owner, and the window is listed as top-level.
  if ((style & WS_CHILD) != 0 && p != nullptr) {
    w->parent = p;
  } else {
    w->owner = parent;
  }
  // Moving the unique_ptr into the map does not move the window, so this pointer stays good after
  // w has been emptied.
  Window* raw = w.get();
  (w->parent != nullptr ? w->parent->children : s.topLevel).push_back(raw);
  s.windows.emplace(raw->handle, std::move(w));
  return raw;
}

// An attached object takes precedence. Otherwise a wrapper of the fitting control class is made on
// first use and kept in the window, so later calls return the same object.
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
      default: made = new CWnd; break;
    }
    made->m_hWnd = w->handle;
    w->wrapper.reset(made);
  }
  return w->wrapper.get();
}

// Delivers a message at once through the object's WindowProc. If the handler destroys w and this
// was the outermost message, w is freed before the return, so callers must look the handle up
// again before they touch the window.
LRESULT Send(Window* w, UINT message, WPARAM wParam, LPARAM lParam) {
  State& s = S();
  HWND h = w->handle;
  // Records the message for Current and holds back the graveyard while the handler runs.
  s.dispatching.push_back({h, message, wParam, lParam});
  LRESULT r = ObjectOf(w)->WindowProc(message, wParam, lParam);
  s.dispatching.pop_back();
  Bury();
  return r;
}

// Searches from the innermost message outwards. Messages to other windows may lie on top, as when
// a child notifies its parent during its own message.
const CurrentMessage* Current(HWND hwnd) {
  auto& d = S().dispatching;
  for (auto it = d.rbegin(); it != d.rend(); ++it) {
    if (it->hwnd == hwnd) return &*it;
  }
  return nullptr;
}

void NotifyParent(Window* w, WORD code) {
  Window* p = w->parent;
  if (p == nullptr) p = Find(w->owner);
  if (p == nullptr) return;
  // The id goes into the low word and the code into the high word: id 5 with code 0x300 gives
  // 0x03000005. The call returns after the parent has handled it, and by then w may be gone.
  Send(p, WM_COMMAND, static_cast<WPARAM>(static_cast<WORD>(w->id)) | (static_cast<WPARAM>(code) << 16),
       reinterpret_cast<LPARAM>(w->handle));
}

RECT DialogUnitsToPixels(int x, int y, int cx, int cy) {
  // One unit is one and a half pixels. The edges are scaled rather than the size, so controls that
  // touch in units also touch in pixels: x 1 with cx 1 covers pixels 1 to 3, and x 0 with cx 1
  // covers 0 to 1.
  return RECT{x * 3 / 2, y * 3 / 2, (x + cx) * 3 / 2, (y + cy) * 3 / 2};
}

Window* DialogOf(Window* w) {
  for (; w != nullptr; w = w->parent) {
    if (w->kind == Kind::Dialog) return w;
  }
  return nullptr;
}

// Does what a click does: takes the focus, updates the state of the automatic button types and
// sends BN_CLICKED. A disabled button ignores it.
void ClickButton(Window* w) {
  HWND h = w->handle;
  if (!Enabled(w)) return;
  ChangeFocus(w);
  // The focus handlers may have destroyed the button.
  if ((w = Find(h)) == nullptr) return;
  switch (ButtonType(w)) {
    case BS_AUTOCHECKBOX: w->check = w->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED; break;
    // Cycles through 0, 1 and 2.
    case BS_AUTO3STATE: w->check = (w->check + 1) % 3; break;
    case BS_AUTORADIOBUTTON:
      if (w->parent != nullptr) {
        auto& list = w->parent->children;
        auto it = std::find(list.begin(), list.end(), w);
        std::size_t index = static_cast<std::size_t>(it - list.begin());
        std::size_t first = index;
        while (first > 0 && (list[first]->style & WS_GROUP) == 0) --first;
        // Clears the radio buttons from the start of the group to the next WS_GROUP. The first one
        // usually carries that bit itself, hence the i > first test.
        for (std::size_t i = first; i < list.size(); ++i) {
          if (i > first && (list[i]->style & WS_GROUP) != 0) break;
          if (IsRadio(list[i])) list[i]->check = BST_UNCHECKED;
        }
      }
      w->check = BST_CHECKED;
      break;
    default: break;
  }
  // Buttons without automatic behaviour arrive here with their check unchanged, so the parent has
  // to set it.
  NotifyParent(w, BN_CLICKED);
}

// Keyboard handling of a dialog. True means that the key is used up, false that it should go on to
// the control.
bool DialogKey(Window* dialog, const MSG& msg) {
  // The characters of Tab, Return and Escape are swallowed as well, so they do not reach the
  // focused control as text.
  if (msg.message == WM_CHAR) return msg.wParam == VK_TAB || msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE;
  if (msg.message != WM_KEYDOWN) return false;
  Window* focus = Find(S().focus);
  HWND dialogHandle = dialog->handle;
  switch (msg.wParam) {
    case VK_TAB: {
      Window* next = NextTab(dialog, focus, GetKeyState(VK_SHIFT) < 0);
      if (next != nullptr) {
        ChangeFocus(next);
        // An edit reached by Tab gets its whole text selected, so that typing replaces it.
        if (Window* n = Find(next == nullptr ? nullptr : next->handle); n != nullptr && n->kind == Kind::Edit) {
          n->selStart = 0;
          n->selEnd = static_cast<int>(n->text.size());
        }
      }
      return true;
    }
    case VK_RETURN: {
      // Return presses the focused push button if it is a direct child; from other controls it
      // goes to the dialog's default id.
      if (focus != nullptr && IsPushButton(focus) && ChildOf(dialog, focus) == focus) {
        ClickButton(focus);
        return true;
      }
      UINT defId = LOWORD(static_cast<std::uintptr_t>(Send(dialog, DM_GETDEFID, 0, 0)));
      // The dialog may have been destroyed while it answered.
      if (Find(dialogHandle) == nullptr) return true;
      HWND item = GetDlgItem(dialogHandle, static_cast<int>(defId));
      // A disabled default button only beeps. If no control has the default id, the command is
      // still sent, with a null control handle.
      if (Window* i = Find(item); i != nullptr && !Enabled(i)) {
        MessageBeep(0);
        return true;
      }
      Send(dialog, WM_COMMAND, defId | (static_cast<WPARAM>(BN_CLICKED) << 16), reinterpret_cast<LPARAM>(item));
      return true;
    }
    case VK_ESCAPE:
      // Escape sends IDCANCEL whether or not such a button exists or is enabled; without one the
      // control handle is null.
      Send(dialog, WM_COMMAND, IDCANCEL | (static_cast<WPARAM>(BN_CLICKED) << 16),
           reinterpret_cast<LPARAM>(GetDlgItem(dialogHandle, IDCANCEL)));
      return true;
    case VK_SPACE:
      if (focus != nullptr && focus->kind == Kind::Button) {
        ClickButton(focus);
        return true;
      }
      return false;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT: {
      // Arrow keys move between buttons of a group. For other controls they are left alone, so
      // that a list can use them to change its selection.
      if (focus == nullptr || focus->kind != Kind::Button || ChildOf(dialog, focus) != focus) return false;
      Window* next = NextInGroup(dialog, focus, msg.wParam == VK_UP || msg.wParam == VK_LEFT);
      if (next == nullptr || next == focus) return true;
      // An automatic radio button is clicked, which checks it and notifies the dialog; other
      // buttons just receive the focus.
      if (IsRadio(next) && ButtonType(next) == BS_AUTORADIOBUTTON) {
        ClickButton(next);
      } else {
        ChangeFocus(next);
      }
      return true;
    }
    default: return false;
  }
}

// Built-in behaviour behind the window objects. Messages common to several kinds come first, and
// what is left goes to the switch on the kind, where an unknown message yields 0. Cases that
// notify the parent return right afterwards, since w may not survive the notice.
LRESULT DefaultProc(Window* w, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT:
      w->text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
      if (w->kind == Kind::Edit) {
        // New text puts the caret at the start; the parent is told even if the text is the same as
        // before.
        w->selStart = w->selEnd = 0;
        NotifyParent(w, EN_CHANGE);
      }
      return TRUE;
    case WM_GETTEXT: return CopyText(w->text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT: w->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
    case WM_CLOSE:
      if (w->kind == Kind::Dialog) {
        // A dialog is not destroyed here but gets a cancel command, so its own handler decides how
        // to close.
        Send(w, WM_COMMAND, IDCANCEL, 0);
      } else {
        DestroyWindow(w->handle);
      }
      return 0;
    case WM_NEXTDLGCTL:
      if (w->kind == Kind::Dialog) {
        // With a nonzero lParam, wParam is the handle to focus; otherwise wParam gives the
        // direction, nonzero for backwards.
        Window* target = lParam != 0 ? Find(reinterpret_cast<HWND>(wParam))
                                     : NextTab(w, Find(S().focus), wParam != 0);
        if (target != nullptr) ChangeFocus(target);
      }
      return 0;
    // DC_HASDEFID in the high word marks the low word as a valid id, so a caller must take the low
    // word alone.
    case DM_GETDEFID: return w->kind == Kind::Dialog ? MAKELONG(static_cast<WORD>(w->defId), DC_HASDEFID) : 0;
    case DM_SETDEFID:
      if (w->kind == Kind::Dialog) w->defId = static_cast<UINT>(wParam);
      return TRUE;
    case WM_LBUTTONUP:
      if (w->kind == Kind::Button) ClickButton(w);
      return 0;
    default: break;
  }
  switch (w->kind) {
    case Kind::Button:
      switch (message) {
        case BM_GETCHECK: return w->check;
        case BM_SETCHECK: w->check = static_cast<int>(wParam); return 0;
        // Combines the check value with 4 for pushed and 8 for having the focus.
        case BM_GETSTATE: return w->check | (w->pushed ? 4 : 0) | (S().focus == w->handle ? 8 : 0);
        case BM_SETSTATE: w->pushed = wParam != 0; return 0;
        // Replaces the low 16 bits, which hold the button style, and keeps the general window bits
        // above them.
        case BM_SETSTYLE: w->style = (w->style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFF); return 0;
        case BM_CLICK: ClickButton(w); return 0;
        default: return 0;
      }
    case Kind::Edit:
      switch (message) {
        case EM_SETSEL: {
          int len = static_cast<int>(w->text.size());
          int a = static_cast<int>(static_cast<INT_PTR>(wParam));
          int b = static_cast<int>(lParam);
          // A negative start drops the selection and puts the caret at the end; a negative end
          // means up to the end. In a text of 5 bytes, (0, -1) selects everything and (2, 9)
          // selects 2 to 5.
          if (a < 0) {
            w->selStart = w->selEnd = len;
            return 0;
          }
          w->selStart = std::min(a, len);
          w->selEnd = b < 0 ? len : std::min(b, len);
          return 0;
        }
        case EM_GETSEL:
          if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(w->selStart);
          if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(w->selEnd);
          // The packed result holds 16 bits per position, so larger ones are complete only through
          // the two pointers.
          return MAKELONG(static_cast<WORD>(w->selStart), static_cast<WORD>(w->selEnd));
        case EM_REPLACESEL: EditInsert(w, lParam != 0 ? reinterpret_cast<const char*>(lParam) : ""); return 0;
        case EM_LIMITTEXT: w->limit = static_cast<UINT>(wParam); return 0;
        case EM_GETLIMITTEXT: return w->limit == 0 ? 0x7FFFFFFE : w->limit;
        case EM_SETREADONLY:
          w->style = wParam != 0 ? (w->style | ES_READONLY) : (w->style & ~ES_READONLY);
          return TRUE;
        case WM_CHAR: {
          if (wParam == VK_BACK) {
            EditBack(w);
          } else if (wParam > 0xFF) {
            EditInsert(w, std::string{static_cast<char>(wParam >> 8), static_cast<char>(wParam & 0xFF)});
          } else if (wParam >= 0x20) {
            EditInsert(w, std::string(1, static_cast<char>(wParam)));
          }
          return 0;
        }
        default: return 0;
      }
    case Kind::ComboBox:
    case Kind::ListBox:
      if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
        int n = static_cast<int>(w->items.size());
        if (n == 0) return 0;
        // Stops at the ends without wrapping. With nothing selected, both keys choose the first
        // item.
        int next = std::clamp(w->curSel + (wParam == VK_DOWN ? 1 : -1), 0, n - 1);
        if (w->curSel < 0) next = 0;
        // Goes through UserSelect, so the parent gets the same notices as for a choice by mouse;
        // at an end, where nothing changes, none are sent.
        if (next != w->curSel) mfc::UserSelect(w->handle, next);
        return 0;
      }
      if (message >= CB_GETEDITSEL && message <= 0x01B0) return ListProc(w, message, wParam, lParam, w->kind == Kind::ComboBox);
      return 0;
    case Kind::UpDown:
      switch (message) {
        case UDM_SETRANGE:
          // The packed range has the maximum in the low word and the minimum in the high word,
          // both signed, the reverse of the track bar's TBM_SETRANGE.
          w->maxPos = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
          w->minPos = static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lParam)));
          return 0;
        case UDM_SETRANGE32: w->minPos = static_cast<int>(wParam); w->maxPos = static_cast<int>(lParam); return 0;
        case UDM_GETRANGE: return MAKELONG(static_cast<WORD>(w->maxPos), static_cast<WORD>(w->minPos));
        case UDM_GETRANGE32:
          if (wParam != 0) *reinterpret_cast<int*>(wParam) = w->minPos;
          if (lParam != 0) *reinterpret_cast<int*>(lParam) = w->maxPos;
          return 0;
        case UDM_SETPOS:
        case UDM_SETPOS32: {
          int old = w->pos;
          // A spin range may run downwards, with the minimum above the maximum, but clamp needs
          // its bounds in order.
          int lo = std::min(w->minPos, w->maxPos);
          int hi = std::max(w->minPos, w->maxPos);
          // UDM_SETPOS carries a signed 16-bit position in the low word, so the bits above it are
          // dropped; UDM_SETPOS32 uses the full int.
          w->pos = std::clamp(message == UDM_SETPOS ? static_cast<int>(static_cast<SHORT>(lParam)) : static_cast<int>(lParam), lo, hi);
          return old;
        }
        case UDM_GETPOS: return MAKELONG(static_cast<WORD>(w->pos), 0);
        case UDM_GETPOS32:
          if (lParam != 0) *reinterpret_cast<BOOL*>(lParam) = FALSE;
          return w->pos;
        case UDM_SETBUDDY: {
          HWND old = w->buddy;
          w->buddy = reinterpret_cast<HWND>(wParam);
          return reinterpret_cast<LRESULT>(old);
        }
        case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(w->buddy);
        default: return 0;
      }
    case Kind::TrackBar:
      switch (message) {
        case TBM_GETPOS: return w->pos;
        case TBM_GETRANGEMIN: return w->minPos;
        case TBM_GETRANGEMAX: return w->maxPos;
        // The upper bound is at least minPos, because clamp is undefined if its bounds are
        // reversed.
        case TBM_SETPOS: w->pos = std::clamp(static_cast<int>(lParam), w->minPos, std::max(w->minPos, w->maxPos)); return 0;
        case TBM_SETRANGE:
          w->minPos = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
          w->maxPos = static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lParam)));
          // The position is pulled into the new range here, whereas setting one end alone below
          // leaves it as it is.
          w->pos = std::clamp(w->pos, w->minPos, std::max(w->minPos, w->maxPos));
          return 0;
        case TBM_SETRANGEMIN: w->minPos = static_cast<int>(lParam); return 0;
        case TBM_SETRANGEMAX: w->maxPos = static_cast<int>(lParam); return 0;
        default: return 0;
      }
    default: return 0;
  }
}

// Order matters: owned windows go first, then WM_DESTROY reaches this window before its children
// are destroyed, and WM_NCDESTROY comes when they are gone. Only then is the window unlinked, put
// into the graveyard and its object told.
void Destroy(Window* w) {
  // Handlers may ask to destroy the window again while this is under way; the flag turns that into
  // a no-op.
  if (w == nullptr || w->destroying) return;
  State& s = S();
  HWND h = w->handle;
  w->destroying = true;
  // Owned top-level windows go first, as on Windows.
  std::vector<HWND> owned;
  // Handles are collected first because each destruction changes topLevel, and one may take other
  // windows of the list with it.
  for (Window* t : s.topLevel) {
    if (t->owner == h) owned.push_back(t->handle);
  }
  for (HWND o : owned) Destroy(Find(o));
  if (s.focus != nullptr) {
    // If the focus is on this window or anywhere below it, it is dropped without any focus
    // messages.
    for (Window* f = Find(s.focus); f != nullptr; f = f->parent) {
      if (f == w) {
        s.focus = nullptr;
        break;
      }
    }
  }
  // This extra entry keeps the stack from becoming empty after the sends below, so w stays
  // allocated until the final pop.
  s.dispatching.push_back({h, WM_DESTROY, 0, 0});
  Send(w, WM_DESTROY, 0, 0);
  // A copy, because each child removes itself from the original list while it is destroyed.
  std::vector<Window*> children = w->children;
  for (Window* c : children) Destroy(c);
  Send(w, WM_NCDESTROY, 0, 0);
  // The object is detached before it is told, so from here on the window no longer refers to it.
  CWnd* object = w->cwnd;
  w->cwnd = nullptr;
  if (w->wrapper) w->wrapper->m_hWnd = nullptr;
  Unlink(w);
  auto it = s.windows.find(h);
  if (it != s.windows.end()) {
    s.graveyard.push_back(std::move(it->second));
    s.windows.erase(it);
  }
  if (object != nullptr) {
    object->m_hWnd = nullptr;
    // Comes after the handle is cleared. The object may delete itself in this call and is not used
    // again.
    object->PostNcDestroy();
  }
  s.dispatching.pop_back();
  Bury();
}

void RecordCursor(const std::string& what) { S().cursorRecords.push_back(what); }
void ResetCursorRecords() { S().cursorRecords.clear(); }

}  // namespace mfc::detail

using mfc::detail::Find;
using mfc::detail::Window;

extern "C" {

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  return w != nullptr ? mfc::detail::Send(w, message, wParam, lParam) : 0;
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null window is accepted, as such a message goes to the thread handler; a handle that is not
  // live is refused.
  if (hwnd != nullptr && Find(hwnd) == nullptr) return FALSE;
  // The message waits for PumpMessages and is delivered with shift up.
  mfc::detail::S().queue.push_back({MSG{hwnd, message, wParam, lParam, 0, {0, 0}}, false});
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return Find(hwnd) != nullptr; }

BOOL DestroyWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  mfc::detail::Destroy(w);
  return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  // As in Win32, the result is the earlier disabled state, not success.
  BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
  // No change means no WM_ENABLE.
  if (wasDisabled == !enable) return wasDisabled;
  w->style = enable ? (w->style & ~WS_DISABLED) : (w->style | WS_DISABLED);
  mfc::detail::Send(w, WM_ENABLE, enable ? 1 : 0, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = Find(hwnd);
  return w != nullptr && (w->style & WS_DISABLED) == 0;
}

BOOL ShowWindow(HWND hwnd, int command) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  BOOL was = (w->style & WS_VISIBLE) != 0;
  // Anything but SW_HIDE counts as showing; minimised or maximised states are not told apart.
  bool show = command != SW_HIDE;
  // WM_SHOWWINDOW is sent only when the window's own bit changes, whatever its parents' bits are.
  if (was == show) return was;
  w->style = show ? (w->style | WS_VISIBLE) : (w->style & ~WS_VISIBLE);
  mfc::detail::Send(w, WM_SHOWWINDOW, show ? 1 : 0, 0);
  return was;
}

BOOL IsWindowVisible(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  for (; w != nullptr; w = w->parent) {
    if ((w->style & WS_VISIBLE) == 0) return FALSE;
  }
  return TRUE;
}

HWND GetParent(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return nullptr;
  // A window without a parent reports its owner, which may be null.
  return w->parent != nullptr ? w->parent->handle : w->owner;
}

HWND GetDlgItem(HWND dialog, int id) {
  Window* d = Find(dialog);
  if (d == nullptr) return nullptr;
  // Looks at direct children only, and with duplicate ids the frontmost wins. FindControl searches
  // deeper levels too.
  for (Window* c : d->children) {
    if (c->id == id) return c->handle;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  Window* w = Find(hwnd);
  return w != nullptr ? w->id : 0;
}

HWND GetWindow(HWND hwnd, UINT command) {
  Window* w = Find(hwnd);
  if (w == nullptr) return nullptr;
  if (command == GW_CHILD) return w->children.empty() ? nullptr : w->children.front()->handle;
  if (command == GW_OWNER) return w->owner;
  // Siblings are the parent's children or the top-level windows. Since w is live, it is in that
  // list and the iterator below points to it.
  auto& list = w->parent != nullptr ? w->parent->children : mfc::detail::S().topLevel;
  auto it = std::find(list.begin(), list.end(), w);
  switch (command) {
    case GW_HWNDFIRST: return list.front()->handle;
    case GW_HWNDLAST: return list.back()->handle;
    case GW_HWNDNEXT: return it + 1 != list.end() ? (*(it + 1))->handle : nullptr;
    case GW_HWNDPREV: return it != list.begin() ? (*(it - 1))->handle : nullptr;
    default: return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  if (hwnd == nullptr) {
    auto& top = mfc::detail::S().topLevel;
    return top.empty() ? nullptr : top.front()->handle;
  }
  return GetWindow(hwnd, GW_CHILD);
}

BOOL IsChild(HWND parent, HWND hwnd) {
  Window* p = Find(parent);
  Window* w = Find(hwnd);
  if (p == nullptr || w == nullptr) return FALSE;
  for (w = w->parent; w != nullptr; w = w->parent) {
    // The walk starts at the parent, so a window is not its own child, and it follows parents but
    // not owners.
    if (w == p) return TRUE;
  }
  return FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
  Window* w = Find(hwnd);
  if (w == nullptr) {
    // Leaves the caller an empty string instead of an untouched buffer.
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    return 0;
  }
  // Asks by message, so a window object that handles WM_GETTEXT itself decides what is returned.
  return static_cast<int>(mfc::detail::Send(w, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) {
  Window* w = Find(hwnd);
  return w != nullptr ? static_cast<int>(mfc::detail::Send(w, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  Window* w = Find(hwnd);
  return w != nullptr ? static_cast<BOOL>(mfc::detail::Send(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text))) : FALSE;
}

LONG GetWindowLongA(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  switch (index) {
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    case GWL_ID: return w->id;
    default: return 0;
  }
}

LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
  Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  LONG old = GetWindowLongA(hwnd, index);
  switch (index) {
    // Stores the bits as they are: unlike ShowWindow and EnableWindow, this sends no message.
    case GWL_STYLE: w->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
    case GWL_ID: w->id = value; break;
    default: return 0;
  }
  return old;
}

HWND GetFocus() { return Find(mfc::detail::S().focus) != nullptr ? mfc::detail::S().focus : nullptr; }

HWND SetFocus(HWND hwnd) {
  Window* w = Find(hwnd);
  // An unknown handle leaves the focus alone, whereas a null one removes it.
  if (hwnd != nullptr && w == nullptr) return nullptr;
  return mfc::detail::ChangeFocus(w);
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  Window* w = Find(hwnd);
  if (w == nullptr || rect == nullptr) return FALSE;
  RECT r = w->rect;
  // Stored rectangles are relative to the parent, so the origins of all ancestors are added: a
  // child at 10 in a parent at 100 starts at 110.
  for (Window* p = w->parent; p != nullptr; p = p->parent) {
    r.left += p->rect.left;
    r.right += p->rect.left;
    r.top += p->rect.top;
    r.bottom += p->rect.top;
  }
  *rect = r;
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  Window* w = Find(hwnd);
  if (w == nullptr || rect == nullptr) return FALSE;
  *rect = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  return TRUE;
}

// Updates position, size, order and visibility in that sequence and reports a changed size at the
// end, so handlers see the finished state. A mere move sends no message.
BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  RECT r = w->rect;
  int width = r.right - r.left;
  int height = r.bottom - r.top;
  if ((flags & SWP_NOMOVE) == 0) {
    r.left = x;
    r.top = y;
  }
  if ((flags & SWP_NOSIZE) == 0) {
    // Negative sizes become 0.
    width = std::max(cx, 0);
    height = std::max(cy, 0);
  }
  r.right = r.left + width;
  r.bottom = r.top + height;
  // Must be worked out before the new rectangle overwrites the old one.
  bool sized = width != w->rect.right - w->rect.left || height != w->rect.bottom - w->rect.top;
  w->rect = r;
  if ((flags & SWP_NOZORDER) == 0) {
    auto& list = w->parent != nullptr ? w->parent->children : mfc::detail::S().topLevel;
    Window* a = Find(after);
    // Placing a window behind itself would lose its anchor on removal, so that case leaves the
    // order alone.
    if (after == nullptr || a == nullptr || a != w) {
      list.erase(std::remove(list.begin(), list.end(), w), list.end());
      // The value 1, HWND_BOTTOM, goes to the end. Null or any other value that is no window goes
      // to the front, and a sibling puts the window right behind it.
      if (reinterpret_cast<std::uintptr_t>(after) == 1) {
        list.push_back(w);
      } else if (a == nullptr) {
        list.insert(list.begin(), w);
      } else {
        auto it = std::find(list.begin(), list.end(), a);
        list.insert(it == list.end() ? list.end() : it + 1, w);
      }
    }
  }
  if ((flags & SWP_SHOWWINDOW) != 0) ShowWindow(hwnd, SW_SHOW);
  if ((flags & SWP_HIDEWINDOW) != 0) ShowWindow(hwnd, SW_HIDE);
  // Showing or hiding may have destroyed the window, hence the new lookup.
  if (sized && (w = Find(hwnd)) != nullptr) {
    mfc::detail::Send(w, WM_SIZE, SIZE_RESTORED,
                      MAKELONG(static_cast<WORD>(width), static_cast<WORD>(height)));
  }
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER);
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  RECT r;
  if (point == nullptr || !GetWindowRect(hwnd, &r)) return FALSE;
  // The model has no borders or captions, so the client origin is the window's top left corner:
  // for a window at 100, 50 the point 110, 60 becomes 10, 10.
  point->x -= r.left;
  point->y -= r.top;
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  RECT r;
  if (point == nullptr || !GetWindowRect(hwnd, &r)) return FALSE;
  point->x += r.left;
  point->y += r.top;
  return TRUE;
}

// Nothing is painted; the result only tells whether the window exists.
BOOL InvalidateRect(HWND hwnd, LPCRECT, BOOL) { return Find(hwnd) != nullptr; }
BOOL UpdateWindow(HWND hwnd) { return Find(hwnd) != nullptr; }

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND item = GetDlgItem(dialog, id);
  if (item == nullptr) return FALSE;
  SendMessageA(item, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  return item != nullptr ? static_cast<UINT>(SendMessageA(item, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  Window* d = Find(dialog);
  if (d == nullptr) return FALSE;
  std::vector<HWND> items;
  for (Window* c : d->children) {
    if (c->id >= first && c->id <= last) items.push_back(c->handle);
  }
  // Runs over handles collected beforehand, because a message may change the list of children. The
  // range is by id, not by group, and if check lies outside it all the buttons end up unchecked.
  for (HWND item : items) SendMessageA(item, BM_SETCHECK, GetDlgCtrlID(item) == check ? BST_CHECKED : BST_UNCHECKED, 0);
  return TRUE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
  HWND item = GetDlgItem(dialog, id);
  if (item == nullptr) {
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    return 0;
  }
  return static_cast<UINT>(GetWindowTextA(item, buffer, size));
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  HWND item = GetDlgItem(dialog, id);
  return item != nullptr && SetWindowTextA(item, text);
}

// Reads the whole text as a decimal number, with spaces allowed around it. Since 0 is both a value
// and the failure result, only translated tells them apart; it is set to FALSE first and TRUE at
// the very end.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  if (translated != nullptr) *translated = FALSE;
  HWND item = GetDlgItem(dialog, id);
  Window* w = Find(item);
  if (w == nullptr) return 0;
  std::string t = w->text;
  std::size_t a = t.find_first_not_of(' ');
  std::size_t b = t.find_last_not_of(' ');
  if (a == std::string::npos) return 0;
  t = t.substr(a, b - a + 1);
  bool negative = false;
  std::size_t i = 0;
  // A sign is accepted for signed reading only; otherwise it fails below as a non-digit.
  if (isSigned && i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  if (i == t.size()) return 0;
  unsigned long long v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return 0;
    v = v * 10 + static_cast<unsigned>(t[i] - '0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
    if (v > 0xFFFFFFFFull) return 0;
  }
  // The negative side reaches one further, to -2147483648.
  if (isSigned && v > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return 0;
  if (translated != nullptr) *translated = TRUE;
  // Negating in 64 bits avoids overflow for that lowest value; " -12 " comes back as 0xFFFFFFF4.
  return negative ? static_cast<UINT>(-static_cast<long long>(v)) : static_cast<UINT>(v);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // The same bits read differently: 0xFFFFFFFF is written as "-1" when signed and as "4294967295"
  // when not.
  std::string text = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemTextA(dialog, id, text.c_str());
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(GetDlgItem(dialog, id), message, wParam, lParam);
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  Window* d = Find(dialog);
  if (d == nullptr) return nullptr;
  Window* n = mfc::detail::NextTab(d, Find(control), previous != 0);
  return n != nullptr ? n->handle : nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  Window* d = Find(dialog);
  Window* c = Find(control);
  if (d == nullptr || c == nullptr) return nullptr;
  Window* n = mfc::detail::NextInGroup(d, c, previous != 0);
  return n != nullptr ? n->handle : nullptr;
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
  if (Find(dialog) == nullptr || rect == nullptr) return FALSE;
  *rect = mfc::detail::DialogUnitsToPixels(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
  return TRUE;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  Window* w = Find(dialog);
  if (w == nullptr) return FALSE;
  // A modal dialog is just marked with its result here, not destroyed or hidden; a modeless one is
  // hidden and its result dropped.
  if (w->modal) {
    w->ended = true;
    w->result = static_cast<int>(result);
  } else {
    ShowWindow(dialog, SW_HIDE);
  }
  return TRUE;
}

SHORT GetKeyState(int virtualKey) {
  // Shift is the only key tracked, and its state is that of the message being delivered.
  if (virtualKey == static_cast<int>(VK_SHIFT) && mfc::detail::S().shiftDown) return KEY_DOWN_BIT;
  return 0;
}

DWORD GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_BTNFACE: return RGB(192, 192, 192);
    case COLOR_BTNSHADOW: return RGB(128, 128, 128);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    default: return 0;
  }
}

HCURSOR LoadCursorA(HINSTANCE, LPCSTR name) {
  // The name pointer itself serves as the handle, so a standard cursor given by number keeps that
  // number as its handle.
  return reinterpret_cast<HCURSOR>(const_cast<char*>(name != nullptr ? name : IDC_ARROW));
}

HCURSOR SetCursor(HCURSOR cursor) {
  auto& s = mfc::detail::S();
  HCURSOR old = s.cursor;
  s.cursor = cursor;
  auto id = reinterpret_cast<std::uintptr_t>(cursor);
  // A value below 0x10000 is such a number and is recorded in decimal, 32512 for the arrow; other
  // handles, which are addresses, become "custom".
  mfc::detail::RecordCursor(id < 0x10000 ? std::to_string(id) : std::string("custom"));
  return old;
}

HCURSOR GetCursor() { return mfc::detail::S().cursor; }

}  // extern "C"

namespace mfc {

// Delivers queued messages until the queue is empty or limit is reached, including those that
// handlers post meanwhile. The count returned also covers messages dropped because their window is
// gone.
int PumpMessages(int limit) {
  auto& s = detail::S();
  int count = 0;
  while (!s.queue.empty() && count < limit) {
    // Copied and removed before delivery, since a handler may post or pump itself.
    detail::Queued q = s.queue.front();
    s.queue.pop_front();
    ++count;
    if (q.msg.hwnd == nullptr) {
      if (s.threadHandler) s.threadHandler(q.msg);
      continue;
    }
    Window* w = Find(q.msg.hwnd);
    if (w == nullptr) continue;
    // Restored afterwards, because this loop may be running inside a handler of an outer one.
    bool oldShift = s.shiftDown;
    s.shiftDown = q.shift;
    bool consumed = false;
    if (q.msg.message >= WM_KEYDOWN && q.msg.message <= WM_CHAR) {
      // Walk up from the target, as the class library's message loop does.
      std::vector<HWND> chain;
      // Handles rather than pointers, as any PreTranslateMessage may destroy windows further up.
      for (Window* c = w; c != nullptr; c = c->parent) chain.push_back(c->handle);
      MSG msg = q.msg;
      for (HWND h : chain) {
        Window* c = Find(h);
        if (c == nullptr) continue;
        s.dispatching.push_back({h, msg.message, msg.wParam, msg.lParam});
        // The first window to claim the key ends the walk, and the target then does not receive
        // it.
        consumed = detail::ObjectOf(c)->PreTranslateMessage(&msg) != FALSE;
        s.dispatching.pop_back();
        if (consumed) break;
      }
    }
    // Looked up again because the walk may have destroyed the target.
    if (!consumed && (w = Find(q.msg.hwnd)) != nullptr) detail::Send(w, q.msg.message, q.msg.wParam, q.msg.lParam);
    s.shiftDown = oldShift;
    // Frees windows destroyed during the walk, which pops its entries without clearing the
    // graveyard.
    detail::Bury();
  }
  return count;
}

std::size_t PostedCount() { return detail::S().queue.size(); }

void SetThreadMessageHandler(std::function<void(const MSG&)> handler) { detail::S().threadHandler = std::move(handler); }

// Queues key down and key up for the window that has the focus now; if the first moves the focus,
// the second still goes to the old window. No WM_CHAR is produced, so typing text needs UserChars.
bool UserKey(UINT virtualKey, bool shift) {
  auto& s = detail::S();
  HWND focus = GetFocus();
  if (focus == nullptr) return false;
  s.queue.push_back({MSG{focus, WM_KEYDOWN, virtualKey, 1, 0, {0, 0}}, shift});
  s.queue.push_back({MSG{focus, WM_KEYUP, virtualKey, 1, 0, {0, 0}}, shift});
  PumpMessages();
  return true;
}

bool UserChars(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // Asked for again at each character, as the previous one may have moved the focus. If none is
    // left, the rest of the text is not sent.
    HWND focus = GetFocus();
    if (focus == nullptr) return false;
    WPARAM ch = static_cast<unsigned char>(text[i]);
    if (i + 1 < text.size() && cp932::IsLeadByte(static_cast<unsigned char>(text[i]))) {
      // Both bytes travel in one message: 0x82 followed by 0xA0 becomes 0x82A0.
      ch = (ch << 8) | static_cast<unsigned char>(text[i + 1]);
      i += 2;
    } else {
      ++i;
    }
    PostMessageA(focus, WM_CHAR, ch, 1);
    PumpMessages();
  }
  return true;
}

bool UserClick(HWND hwnd) {
  Window* w = Find(hwnd);
  // Refuses what a user could not click: a missing, disabled or hidden window, also when a parent
  // is hidden.
  if (w == nullptr || !detail::Enabled(w) || !IsWindowVisible(hwnd)) return false;
  switch (w->kind) {
    case detail::Kind::Button: detail::ClickButton(w); break;
    case detail::Kind::Edit:
    case detail::Kind::ComboBox:
    case detail::Kind::ListBox:
    case detail::Kind::TrackBar: detail::ChangeFocus(w); break;
    case detail::Kind::Static:
      // A static text reports clicks only if its style asks for it.
      if ((w->style & SS_NOTIFY) != 0) detail::NotifyParent(w, STN_CLICKED);
      break;
    default:
      // Windows without a case above get the raw button messages, and the second one only if they
      // survive the first.
      detail::Send(w, WM_LBUTTONDOWN, 0, 0);
      if ((w = Find(hwnd)) != nullptr) detail::Send(w, WM_LBUTTONUP, 0, 0);
      break;
  }
  PumpMessages();
  return true;
}

bool UserSelect(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (w == nullptr || !detail::Enabled(w) || index < 0 || index >= static_cast<int>(w->items.size())) return false;
  bool combo = w->kind == detail::Kind::ComboBox;
  if (!combo && w->kind != detail::Kind::ListBox) return false;
  if (GetFocus() != hwnd) detail::ChangeFocus(w);
  if ((w = Find(hwnd)) == nullptr) return false;
  // Selection and text are set before the notices, so that the parent's handler already reads the
  // new choice.
  w->curSel = index;
  if (combo) w->text = w->items[static_cast<std::size_t>(index)].text;
  detail::NotifyParent(w, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
  // A combo box sends a second notice, provided it still exists after the first.
  if (combo && (w = Find(hwnd)) != nullptr) detail::NotifyParent(w, CBN_SELENDOK);
  PumpMessages();
  return true;
}

bool UserSpin(HWND hwnd, int delta) {
  Window* w = Find(hwnd);
  if (w == nullptr || w->kind != detail::Kind::UpDown || !detail::Enabled(w)) return false;
  NMUPDOWN nm{{hwnd, static_cast<UINT_PTR>(w->id), static_cast<UINT>(UDN_DELTAPOS)}, w->pos, delta};
  LRESULT keep = 0;
  if (Window* p = w->parent; p != nullptr) {
    // The parent is asked before the position changes, and a nonzero answer prevents the change.
    keep = detail::Send(p, WM_NOTIFY, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(&nm));
  }
  if (keep == 0 && (w = Find(hwnd)) != nullptr) {
    int lo = std::min(w->minPos, w->maxPos);
    int hi = std::max(w->minPos, w->maxPos);
    // A positive delta moves towards maxPos. With minPos 100 and maxPos 0 that is downwards, so 50
    // with delta 1 becomes 49.
    w->pos = std::clamp(w->pos + (w->minPos <= w->maxPos ? delta : -delta), lo, hi);
  }
  PumpMessages();
  return true;
}

bool UserSlide(HWND hwnd, int pos) {
  Window* w = Find(hwnd);
  if (w == nullptr || w->kind != detail::Kind::TrackBar || !detail::Enabled(w)) return false;
  w->pos = std::clamp(pos, w->minPos, std::max(w->minPos, w->maxPos));
  UINT message = (w->style & TBS_VERT) != 0 ? WM_VSCROLL : WM_HSCROLL;
  if (Window* p = w->parent; p != nullptr) {
    // The new position is packed into the high word: position 7 gives 0x00070004. It is already
    // stored, so a handler may just as well ask the control.
    detail::Send(p, message, SB_THUMBPOSITION | (static_cast<WPARAM>(static_cast<WORD>(w->pos)) << 16),
                 reinterpret_cast<LPARAM>(hwnd));
    // The parent is found again through the slider; if either was destroyed, the closing
    // SB_ENDSCROLL is left out.
    if ((p = Find(GetParent(hwnd))) != nullptr) detail::Send(p, message, SB_ENDSCROLL, reinterpret_cast<LPARAM>(hwnd));
  }
  PumpMessages();
  return true;
}

// Returns a copy of the window's state, which does not follow later changes. An unknown handle
// gives a default WindowInfo.
WindowInfo DescribeWindow(HWND hwnd) {
  WindowInfo info;
  Window* w = Find(hwnd);
  if (w == nullptr) return info;
  info.hwnd = hwnd;
  info.id = w->id;
  info.cls = w->cls;
  info.text = w->text;
  info.style = w->style;
  info.enabled = detail::Enabled(w);
  info.visible = IsWindowVisible(hwnd) != 0;
  info.check = w->check;
  GetWindowRect(hwnd, &info.rect);
  info.parent = GetParent(hwnd);
  for (const auto& item : w->items) info.items.push_back(item.text);
  info.curSel = w->curSel;
  info.pos = w->pos;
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
  // In z-order, front first, and including windows that have an owner.
  std::vector<HWND> out;
  for (Window* w : detail::S().topLevel) out.push_back(w->handle);
  return out;
}

HWND FindControl(HWND root, int id) {
  Window* r = Find(root);
  if (r == nullptr) return nullptr;
  for (Window* c : r->children) {
    // Goes depth first: a child is tested before its own children, and these before its next
    // sibling.
    if (c->id == id) return c->handle;
    if (HWND found = FindControl(c->handle, id)) return found;
  }
  return nullptr;
}

// Counts live windows only; those waiting in the graveyard have already left the map.
int WindowCount() { return static_cast<int>(detail::S().windows.size()); }

std::vector<std::string> CursorRecords() { return detail::S().cursorRecords; }

}  // namespace mfc
