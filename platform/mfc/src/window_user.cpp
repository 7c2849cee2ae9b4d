// The user's actions as the headless host plays them (mfc/testing.h): keys
// and characters go through the queue, clicks, choices, spins and slides act
// on the control as its class would, and each ends by pumping the queue.
#include <algorithm>
#include <string_view>

#include "mfc/testing.h"
#include "mfc/wnd.h"
#include "win/cp932.h"
#include "window_model.h"

namespace mfc {

using detail::Find;
using detail::Window;

// Both messages are queued before the pump runs, so the key-up is addressed to the window that had
// the focus at the start, even if the key-down moves the focus.
bool UserKey(UINT virtualKey, bool shift) {
  HWND focus = GetFocus();
  if (focus == nullptr) return false;
  detail::Post(MSG{focus, WM_KEYDOWN, virtualKey, 1, 0, {0, 0}}, shift);
  detail::Post(MSG{focus, WM_KEYUP, virtualKey, 1, 0, {0, 0}}, shift);
  PumpMessages();
  return true;
}

bool UserChars(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // Read again for each character, because pumping the last one may have moved the focus. If it
    // is lost midway the result is false, though the earlier characters were already delivered.
    HWND focus = GetFocus();
    if (focus == nullptr) return false;
    WPARAM ch = static_cast<unsigned char>(text[i]);
    // A lead byte joins the byte after it, lead byte high: 0x83 0x41 becomes 0x8341. A lead byte
    // that ends the text goes out alone.
    if (i + 1 < text.size() && cp932::IsLeadByte(static_cast<unsigned char>(text[i]))) {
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
  if (w == nullptr || !detail::Enabled(w) || !IsWindowVisible(hwnd)) return false;
  switch (w->kind) {
    case detail::Kind::Button: detail::ClickButton(w); break;
    case detail::Kind::Edit:
    case detail::Kind::ComboBox:
    case detail::Kind::ListBox:
    case detail::Kind::TrackBar: detail::ChangeFocus(w); break;
    case detail::Kind::Static:
      if ((w->style & SS_NOTIFY) != 0) detail::NotifyParent(w, STN_CLICKED);
      break;
    default:
      detail::Send(w, WM_LBUTTONDOWN, 0, 0);
      // The handler of the button-down may destroy the window, so w is looked up again by handle
      // before it is used.
      if ((w = Find(hwnd)) != nullptr) detail::Send(w, WM_LBUTTONUP, 0, 0);
      break;
  }
  PumpMessages();
  return true;
}

bool UserClickAt(HWND hwnd, POINT point) {
  Window* w = Find(hwnd);
  if (w == nullptr || !detail::Enabled(w) || !IsWindowVisible(hwnd)) return false;
  POINT screen = point;
  // Converts a copy, because the mouse messages below still need the client coordinates.
  ClientToScreen(hwnd, &screen);
  SetCursorPos(screen.x, screen.y);
  // x goes in the low word and y in the high word; the WORD casts keep a negative x from spilling
  // into y, so (-1, 5) packs as 0x0005FFFF.
  auto at = static_cast<LPARAM>(MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
  detail::Send(w, WM_LBUTTONDOWN, MK_LBUTTON, at);
  if ((w = Find(hwnd)) != nullptr) detail::Send(w, WM_LBUTTONUP, 0, at);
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
  // The selection and the combo box's text change before the notices go out, so a parent that
  // reads the control in its handler sees the new choice.
  w->curSel = index;
  if (combo) w->text = w->items[static_cast<std::size_t>(index)].text;
  detail::NotifyParent(w, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
  if (combo && (w = Find(hwnd)) != nullptr) detail::NotifyParent(w, CBN_SELENDOK);
  PumpMessages();
  return true;
}

bool UserSpin(HWND hwnd, int delta) {
  Window* w = Find(hwnd);
  if (w == nullptr || w->kind != detail::Kind::UpDown || !detail::Enabled(w)) return false;
  // Takes up a number typed into the buddy since the last step, so the spin starts from what the
  // user sees.
  w->pos = detail::PosFromBuddy(w);
  NMUPDOWN nm{{hwnd, static_cast<UINT_PTR>(w->id), static_cast<UINT>(UDN_DELTAPOS)}, w->pos, delta};
  LRESULT keep = 0;
  if (Window* p = w->parent; p != nullptr) {
    keep = detail::Send(p, WM_NOTIFY, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(&nm));
  }
  if (keep == 0 && (w = Find(hwnd)) != nullptr) {
    int lo = std::min(w->minPos, w->maxPos);
    int hi = std::max(w->minPos, w->maxPos);
    // With minPos above maxPos the step is reversed: for a range of 100 to 0, delta +1 takes 50 to
    // 49.
    w->pos = std::clamp(w->pos + (w->minPos <= w->maxPos ? delta : -delta), lo, hi);
    detail::ShowPosInBuddy(w);
  }
  PumpMessages();
  return true;
}

bool UserSlide(HWND hwnd, int pos) {
  Window* w = Find(hwnd);
  if (w == nullptr || w->kind != detail::Kind::TrackBar || !detail::Enabled(w)) return false;
  // std::clamp needs its low bound not above its high one; if maxPos is below minPos, both become
  // minPos.
  w->pos = std::clamp(pos, w->minPos, std::max(w->minPos, w->maxPos));
  UINT message = (w->style & TBS_VERT) != 0 ? WM_VSCROLL : WM_HSCROLL;
  if (Window* p = w->parent; p != nullptr) {
    // The position travels in the high word beside the scroll code, so just its low 16 bits
    // arrive: 300 gives 0x012C in the high word.
    detail::Send(p, message, SB_THUMBPOSITION | (static_cast<WPARAM>(static_cast<WORD>(w->pos)) << 16),
                 reinterpret_cast<LPARAM>(hwnd));
    if ((p = Find(GetParent(hwnd))) != nullptr) detail::Send(p, message, SB_ENDSCROLL, reinterpret_cast<LPARAM>(hwnd));
  }
  PumpMessages();
  return true;
}

}  // namespace mfc
