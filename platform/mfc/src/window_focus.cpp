// The focus and the dialog manager: which window has the focus, the focus
// messages and notifications, the tab and group order of a dialog's
// controls, and the dialog keys (Tab, Enter, Esc, Space, the arrows).
#include <algorithm>

#include "mfc/wnd.h"
#include "window_model.h"

namespace mfc::detail {
namespace {

// A handle rather than a pointer: the window may be destroyed while it is still stored here, and
// Find then gives null instead of a dangling pointer.
HWND g_focus = nullptr;

// Tells the parent through WM_COMMAND, in addition to the WM_SETFOCUS or WM_KILLFOCUS the control
// itself receives. Kinds not listed send no notice.
void SendFocusNotice(Window* w, bool set) {
  switch (w->kind) {
    case Kind::Edit: NotifyParent(w, set ? EN_SETFOCUS : EN_KILLFOCUS); break;
    case Kind::Button:
      // An owner-drawn button tells its parent only with BS_NOTIFY, as
      // Windows does every button; the others always tell.
      if (ButtonType(w) != BS_OWNERDRAW || (w->style & BS_NOTIFY) != 0) {
        NotifyParent(w, set ? BN_SETFOCUS : BN_KILLFOCUS);
      }
      break;
    case Kind::ComboBox: NotifyParent(w, set ? CBN_SETFOCUS : CBN_KILLFOCUS); break;
    case Kind::ListBox: NotifyParent(w, set ? LBN_SETFOCUS : LBN_KILLFOCUS); break;
    default: break;
  }
}

// The control of `dialog` (a direct child) that holds `w`.
Window* ChildOf(Window* dialog, Window* w) {
  while (w != nullptr && w->parent != dialog) w = w->parent;
  // Null when the climb ran past the top: `w` was null, the dialog itself, or a window outside it.
  return w;
}

}  // namespace

HWND FocusHandle() { return g_focus; }

// Clears the focus when it lies on `w` or on any descendant, by climbing from the focused window.
// No messages are sent, unlike ChangeFocus.
void DropFocusWithin(Window* w) {
  if (g_focus == nullptr) return;
  for (Window* f = Find(g_focus); f != nullptr; f = f->parent) {
    if (f == w) {
      g_focus = nullptr;
      return;
    }
  }
}

// Returns the previous focus, and null when the target is disabled or being destroyed; null may
// also mean that nothing had the focus. A null `w` takes the focus away from all windows. The old
// window is told first, then the new one.
HWND ChangeFocus(Window* w) {
  if (w != nullptr && (!Enabled(w) || w->destroying)) return nullptr;
  HWND old = g_focus;
  HWND next = w != nullptr ? w->handle : nullptr;
  if (old == next) return old;
  // Set before any message goes out, so handlers that ask for the focus already see the new
  // window, and a nested change can be detected below.
  g_focus = next;
  if (Window* o = Find(old)) {
    Send(o, WM_KILLFOCUS, reinterpret_cast<WPARAM>(next), 0);
    // The WM_KILLFOCUS handler may have destroyed the window, so it is found again before its
    // parent is notified.
    if ((o = Find(old)) != nullptr) SendFocusNotice(o, false);
  }
  if (g_focus != next) return old;  // a handler moved the focus elsewhere
  if (Window* n = Find(next)) {
    Send(n, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    // The notice is sent only if the window survived WM_SETFOCUS and that handler did not pass the
    // focus on.
    if ((n = Find(next)) != nullptr && g_focus == next) SendFocusNotice(n, true);
  }
  return old;
}

// Searches the direct children in list order, wrapping around, for one that is a tab stop, enabled
// and visible. Null when there is none.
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
  // `from` is null or outside the dialog: take the first candidate, or the last one when going
  // backwards.
  if (start < 0) {
    for (int k = 0; k < n; ++k) {
      Window* c = list[static_cast<std::size_t>(previous ? n - 1 - k : k)];
      if (candidate(c)) return c;
    }
    return nullptr;
  }
  // k runs up to n, which comes back to the start itself, so a lone tab stop is its own successor.
  for (int k = 1; k <= n; ++k) {
    // The remainder of a negative number is negative in C++, hence the added n. From index 0 of 4
    // going back, -1 % 4 + 4 = 3, the last control.
    Window* c = list[static_cast<std::size_t>(((start + (previous ? -k : k)) % n + n) % n)];
    if (candidate(c)) return c;
  }
  return nullptr;
}

// Finds the next enabled, visible control within the group of `from`, wrapping inside it. Unlike
// NextTab it ignores WS_TABSTOP, and it gives null when `from` is not within the dialog.
Window* NextInGroup(Window* dialog, Window* from, bool previous) {
  auto& list = dialog->children;
  Window* at = ChildOf(dialog, from);
  auto it = std::find(list.begin(), list.end(), at);
  if (it == list.end()) return nullptr;
  std::size_t index = static_cast<std::size_t>(it - list.begin());
  std::size_t first = index;
  while (first > 0 && (list[first]->style & WS_GROUP) == 0) --first;
  // Starts one past the control, since the control itself may carry the WS_GROUP that opens its
  // group.
  std::size_t last = index + 1;
  while (last < list.size() && (list[last]->style & WS_GROUP) == 0) ++last;
  std::size_t count = last - first;
  for (std::size_t k = 1; k <= count; ++k) {
    // The positions are unsigned, so count is added before k is subtracted. In a group of 3, going
    // back from offset 0 with k = 1 gives (0 + 3 - 1) % 3 = 2.
    std::size_t pos = previous ? (index - first + count - k) % count : (index - first + k) % count;
    Window* c = list[first + pos];
    if (Enabled(c) && Visible(c)) return c;
  }
  return nullptr;
}

// Returns true when the key has been used up and must not go on to the focused control.
bool DialogKey(Window* dialog, const MSG& msg) {
  // These keys act on WM_KEYDOWN; the character message that belongs to the same press is
  // swallowed here.
  if (msg.message == WM_CHAR) return msg.wParam == VK_TAB || msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE;
  if (msg.message != WM_KEYDOWN) return false;
  Window* focus = Find(g_focus);
  HWND dialogHandle = dialog->handle;
  switch (msg.wParam) {
    case VK_TAB: {
      Window* next = NextTab(dialog, focus, GetKeyState(VK_SHIFT) < 0);
      if (next != nullptr) {
        ChangeFocus(next);
        if (Window* n = Find(next == nullptr ? nullptr : next->handle); n != nullptr && n->kind == Kind::Edit) {
          // Tabbing into an edit selects its whole text, so that the next typed character replaces
          // it.
          n->selStart = 0;
          n->selEnd = static_cast<int>(n->text.size());
        }
      }
      return true;
    }
    case VK_RETURN: {
      // A focused push button takes Enter ahead of the default button, but only as a direct child
      // of the dialog.
      if (focus != nullptr && IsPushButton(focus) && ChildOf(dialog, focus) == focus) {
        ClickButton(focus);
        return true;
      }
      // Asked by message, so a handler may supply the id, and it may also destroy the dialog,
      // hence the check that follows. Only the low word holds the id.
      UINT defId = LOWORD(static_cast<std::uintptr_t>(Send(dialog, DM_GETDEFID, 0, 0)));
      if (Find(dialogHandle) == nullptr) return true;
      HWND item = GetDlgItem(dialogHandle, static_cast<int>(defId));
      if (Window* i = Find(item); i != nullptr && !Enabled(i)) {
        MessageBeep(0);
        return true;
      }
      // The command is sent directly, without ClickButton, so the focus stays where it is. It goes
      // out even when no control has this id; lParam is then null.
      Send(dialog, WM_COMMAND, defId | (static_cast<WPARAM>(BN_CLICKED) << 16), reinterpret_cast<LPARAM>(item));
      return true;
    }
    case VK_ESCAPE:
      Send(dialog, WM_COMMAND, IDCANCEL | (static_cast<WPARAM>(BN_CLICKED) << 16),
           reinterpret_cast<LPARAM>(GetDlgItem(dialogHandle, IDCANCEL)));
      return true;
    case VK_SPACE:
      if (focus != nullptr && focus->kind == Kind::Button) {
        ClickButton(focus);
        return true;
      }
      // Not used up, so that a space can still be typed into an edit.
      return false;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT: {
      // Arrows move between buttons only; edits and lists get false and keep the arrows for
      // themselves.
      if (focus == nullptr || focus->kind != Kind::Button || ChildOf(dialog, focus) != focus) return false;
      Window* next = NextInGroup(dialog, focus, msg.wParam == VK_UP || msg.wParam == VK_LEFT);
      if (next == nullptr || next == focus) return true;
      // Moving onto an automatic radio button also selects it: ClickButton sets the focus,
      // unchecks the group and notifies. Other controls just take the focus.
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

}  // namespace mfc::detail

using mfc::detail::Find;
using mfc::detail::Window;

extern "C" {

HWND GetFocus() {
  HWND focus = mfc::detail::FocusHandle();
  return Find(focus) != nullptr ? focus : nullptr;
}

// A null handle clears the focus; an unknown one changes nothing and returns null.
HWND SetFocus(HWND hwnd) {
  Window* w = Find(hwnd);
  if (hwnd != nullptr && w == nullptr) return nullptr;
  return mfc::detail::ChangeFocus(w);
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
  // The control is required here, while GetNextDlgTabItem accepts a missing one and starts from
  // the end of the list.
  if (d == nullptr || c == nullptr) return nullptr;
  Window* n = mfc::detail::NextInGroup(d, c, previous != 0);
  return n != nullptr ? n->handle : nullptr;
}

}  // extern "C"
