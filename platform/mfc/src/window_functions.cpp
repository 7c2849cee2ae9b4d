// The Win32 window functions over the window models: the tree, texts, styles,
// states, rectangles and z order, the dialog-item functions, and the system
// colours.
#include <algorithm>
#include <string>

#include "mfc/wnd.h"
#include "window_model.h"

namespace mfc::detail {

// Scales the edges instead of the size, so neighbours that touch in dialog units still touch in
// pixels. With x = 7 and cx = 5 the edges are 10 and 18, 8 pixels wide although 5 * 3 / 2 is 7; a
// control starting at 12 then begins at 18 too.
RECT DialogUnitsToPixels(int x, int y, int cx, int cy) {
  return RECT{x * 3 / 2, y * 3 / 2, (x + cx) * 3 / 2, (y + cy) * 3 / 2};
}

}  // namespace mfc::detail

using mfc::detail::Find;
using mfc::detail::Window;

extern "C" {

// An unknown handle gives 0, so callers cannot tell it from a message answered with 0.
LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  return w != nullptr ? mfc::detail::Send(w, message, wParam, lParam) : 0;
}

BOOL IsWindow(HWND hwnd) { return Find(hwnd) != nullptr; }

BOOL DestroyWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  mfc::detail::Destroy(w);
  return TRUE;
}

// The result is the earlier state, non-zero if the window was disabled, and not a sign of success.
// WM_ENABLE is sent only on a real change, after the style is updated.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
  if (wasDisabled == !enable) return wasDisabled;
  w->style = enable ? (w->style & ~WS_DISABLED) : (w->style | WS_DISABLED);
  mfc::detail::Send(w, WM_ENABLE, enable ? 1 : 0, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = Find(hwnd);
  return w != nullptr && (w->style & WS_DISABLED) == 0;
}

// Returns whether WS_VISIBLE was set before the call. WM_SHOWWINDOW goes out only when that bit
// changes, while ChangeShowState runs on each call whose window still exists.
BOOL ShowWindow(HWND hwnd, int command) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  BOOL was = (w->style & WS_VISIBLE) != 0;
  bool show = command != SW_HIDE;
  if (was != show) {
    w->style = show ? (w->style | WS_VISIBLE) : (w->style & ~WS_VISIBLE);
    mfc::detail::Send(w, WM_SHOWWINDOW, show ? 1 : 0, 0);
  }
  // The WM_SHOWWINDOW handler may have destroyed the window.
  if ((w = Find(hwnd)) != nullptr) mfc::detail::ChangeShowState(w, command);
  return was;
}

BOOL IsWindowVisible(HWND hwnd) {
  Window* w = Find(hwnd);
  return w != nullptr && mfc::detail::Visible(w);
}

HWND GetParent(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return nullptr;
  // A top-level window reports its owner instead, which may be null.
  return w->parent != nullptr ? w->parent->handle : w->owner;
}

// Looks at direct children only. When ids repeat, the first in list order wins, so a change of z
// order can change the answer.
HWND GetDlgItem(HWND dialog, int id) {
  Window* d = Find(dialog);
  if (d == nullptr) return nullptr;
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
  // Siblings come from the parent's children or, without a parent, from the top-level list. The
  // steps below rely on `w` being in that list: `it + 1` must not be taken from the end.
  auto& list = w->parent != nullptr ? w->parent->children : mfc::detail::TopLevel();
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
    auto& top = mfc::detail::TopLevel();
    return top.empty() ? nullptr : top.front()->handle;
  }
  return GetWindow(hwnd, GW_CHILD);
}

// True at any depth below `parent`, but not for the window itself, and owner links are not
// followed.
BOOL IsChild(HWND parent, HWND hwnd) {
  Window* p = Find(parent);
  Window* w = Find(hwnd);
  if (p == nullptr || w == nullptr) return FALSE;
  for (w = w->parent; w != nullptr; w = w->parent) {
    if (w == p) return TRUE;
  }
  return FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
  Window* w = Find(hwnd);
  if (w == nullptr) {
    // Leaves an empty string rather than old buffer contents when the window is unknown.
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    return 0;
  }
  // Goes through the message, so a window that answers WM_GETTEXT itself is respected.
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

// Stores the raw value: changing WS_DISABLED or WS_VISIBLE this way sends neither WM_ENABLE nor
// WM_SHOWWINDOW. Returns the old value; 0 may also mean an unknown window or index.
LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
  Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  LONG old = GetWindowLongA(hwnd, index);
  switch (index) {
    case GWL_STYLE: w->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
    case GWL_ID: w->id = value; break;
    default: return 0;
  }
  return old;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  Window* w = Find(hwnd);
  if (w == nullptr || rect == nullptr) return FALSE;
  RECT r = w->rect;
  // Each rectangle is relative to the parent, so the origins are added up to the top. A child at
  // left 10 in a dialog at left 100 gives 110. The right edge gets the left offset as well, which
  // keeps the width.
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
  *rect = mfc::detail::Iconic(w) ? RECT{0, 0, 0, 0} : RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  return TRUE;
}

// Stores the new rectangle first, then changes the z order, then shows or hides, and sends WM_SIZE
// last, so that its handler sees the finished state.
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
    width = std::max(cx, 0);
    height = std::max(cy, 0);
    mfc::detail::HoldTrackSize(w, width, height);
    // The window may not survive HoldTrackSize, so it is found again before its fields are used.
    if ((w = Find(hwnd)) == nullptr) return FALSE;
  }
  r.right = r.left + width;
  r.bottom = r.top + height;
  // Must be computed before the rectangle is overwritten. A pure move leaves it false and sends no
  // WM_SIZE.
  bool sized = width != w->rect.right - w->rect.left || height != w->rect.bottom - w->rect.top;
  w->rect = r;
  if ((flags & SWP_NOZORDER) == 0) {
    // This list is also the one NextTab and NextInGroup walk, so moving a child in z order changes
    // its tab position and possibly its group.
    auto& list = w->parent != nullptr ? w->parent->children : mfc::detail::TopLevel();
    Window* a = Find(after);
    // Only a request to go behind itself is skipped; the window would be erased before its own
    // place could be looked up.
    if (after == nullptr || a == nullptr || a != w) {
      list.erase(std::remove(list.begin(), list.end(), w), list.end());
      // The value 1 is HWND_BOTTOM and means the end of the list. Any other handle that names no
      // window, null included, puts the window at the front, which is the top.
      if (reinterpret_cast<std::uintptr_t>(after) == 1) {
        list.push_back(w);
      } else if (a == nullptr) {
        list.insert(list.begin(), w);
      } else {
        // Searched after the erase, which invalidates earlier iterators. A window that is not a
        // sibling is not found, and `w` then goes last.
        auto it = std::find(list.begin(), list.end(), a);
        list.insert(it == list.end() ? list.end() : it + 1, w);
      }
    }
  }
  if ((flags & SWP_SHOWWINDOW) != 0) ShowWindow(hwnd, SW_SHOW);
  if ((flags & SWP_HIDEWINDOW) != 0) ShowWindow(hwnd, SW_HIDE);
  if (sized && (w = Find(hwnd)) != nullptr) {
    mfc::detail::Send(w, WM_SIZE, SIZE_RESTORED,
                      MAKELONG(static_cast<WORD>(width), static_cast<WORD>(height)));
  }
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  // SWP_NOZORDER keeps the null handle from being read as a request to go to the top.
  return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER);
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  RECT r;
  if (point == nullptr || !GetWindowRect(hwnd, &r)) return FALSE;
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
  // Handles are gathered first because the messages below run handlers that may change the child
  // list during the loop.
  std::vector<HWND> items;
  for (Window* c : d->children) {
    if (c->id >= first && c->id <= last) items.push_back(c->handle);
  }
  // Each id in the range is set or cleared; a `check` outside the range clears them all.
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

// Accepts a whole decimal number with spaces around it, and a sign only when isSigned. Any other
// text gives 0 with `translated` FALSE, so only that flag tells a failure from a real 0.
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
  if (isSigned && i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  // Nothing but a sign was entered.
  if (i == t.size()) return 0;
  unsigned long long v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return 0;
    v = v * 10 + static_cast<unsigned>(t[i] - '0');
    // Checked after each digit, so v is at most 32 bits wide before the next multiplication and
    // cannot overflow its 64 bits, however long the text.
    if (v > 0xFFFFFFFFull) return 0;
  }
  // The negative side reaches one further: "-2147483648" passes, "2147483648" does not.
  if (isSigned && v > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return 0;
  if (translated != nullptr) *translated = TRUE;
  // Negative results are returned as their 32-bit pattern: "-5" becomes 0xFFFFFFFB, which the
  // caller casts back to int.
  return negative ? static_cast<UINT>(-static_cast<long long>(v)) : static_cast<UINT>(v);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // The same bits read differently: 0xFFFFFFFF is written as "-1" when signed and as "4294967295"
  // otherwise.
  std::string text = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemTextA(dialog, id, text.c_str());
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
  if (Find(dialog) == nullptr || rect == nullptr) return FALSE;
  *rect = mfc::detail::DialogUnitsToPixels(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
  return TRUE;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  Window* w = Find(dialog);
  if (w == nullptr) return FALSE;
  // A modal dialog is only marked as ended, with its result stored; it is neither hidden nor
  // destroyed here. A modeless one is hidden, and its result is not kept.
  if (w->modal) {
    w->ended = true;
    w->result = static_cast<int>(result);
  } else {
    ShowWindow(dialog, SW_HIDE);
  }
  return TRUE;
}

DWORD GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(0, 0, 128);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(192, 192, 192);
    case COLOR_BTNSHADOW: return RGB(128, 128, 128);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    // Unlisted indexes give 0, the same value as black.
    default: return 0;
  }
}

}  // extern "C"
