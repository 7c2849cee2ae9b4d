// The class procedures of the window models: what DefWindowProc gives a
// plain window, a dialog, a button, an edit, an up-down control and a track
// bar (list boxes and combo boxes: window_lists.cpp).
#include <algorithm>
#include <cstring>
#include <string>

#include "mfc/testing.h"
#include "mfc/wnd.h"
#include "win/cp932.h"
#include "win/messagebox.h"
#include "window_model.h"

namespace mfc::detail {
namespace {

// The character at `pos` of `text` is 1 or 2 bytes.
std::size_t CharLen(const std::string& text, std::size_t pos) {
  return pos + 1 < text.size() && cp932::IsLeadByte(static_cast<unsigned char>(text[pos])) ? 2 : 1;
}
// Walks forward from the start because a cp932 trail byte cannot be told from a lead byte by
// looking backwards. For "A" followed by one 2-byte character and pos 3, start goes 0, then 1, and
// the loop ends at i = 3, so the result is 1. At pos 0 the result is 0.
std::size_t PrevCharStart(const std::string& text, std::size_t pos) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < pos; i += CharLen(text, i)) start = i;
  return start;
}

// Serves both WM_CHAR and EM_REPLACESEL: puts `chars` in place of the selection, or at the caret
// when the selection is empty. A refused insertion beeps and leaves text, selection and parent
// untouched.
void EditInsert(Window* w, const std::string& chars) {
  if ((w->style & ES_READONLY) != 0) {
    MessageBeep(0);
    return;
  }
  // EM_SETSEL stores the two ends in the order given, so the start may lie after the end. They are
  // sorted here and then cut to the text size, since substr throws on a start past the end.
  std::size_t a = static_cast<std::size_t>(std::min(w->selStart, w->selEnd));
  std::size_t b = static_cast<std::size_t>(std::max(w->selStart, w->selEnd));
  a = std::min(a, w->text.size());
  b = std::min(b, w->text.size());
  std::string next = w->text.substr(0, a) + chars + w->text.substr(b);
  // The limit counts bytes of the whole resulting text, and 0 means no limit. An insertion that
  // would exceed it is dropped entirely, not shortened, so a 2-byte character is never split by
  // it.
  if (w->limit > 0 && next.size() > w->limit) {
    MessageBeep(0);
    return;
  }
  w->text = next;
  w->selStart = w->selEnd = static_cast<int>(a + chars.size());
  // Comes last: the parent's handler may change or destroy this edit, so `w` is not touched
  // afterwards.
  NotifyParent(w, EN_CHANGE);
}

void EditBack(Window* w) {
  std::size_t a = static_cast<std::size_t>(std::min(w->selStart, w->selEnd));
  std::size_t b = static_cast<std::size_t>(std::max(w->selStart, w->selEnd));
  a = std::min(a, w->text.size());
  b = std::min(b, w->text.size());
  // With nothing selected the range grows back over the character before the caret, 1 or 2 bytes.
  // At the start of the text there is nothing to erase, and no EN_CHANGE is sent.
  if (a == b) {
    if (a == 0) return;
    a = PrevCharStart(w->text, a);
  }
  w->text.erase(a, b - a);
  w->selStart = w->selEnd = static_cast<int>(a);
  NotifyParent(w, EN_CHANGE);
}

}  // namespace

// `size` counts the terminator, so the cut is made at size - 1 bytes and the result excludes the
// terminator. A null buffer or a size of 0 or less writes nothing at all, not even a terminator.
int CopyText(const std::string& text, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  std::size_t n = cp932::CutLength(text, static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

// Sends synchronously, so the handler may destroy `w` before this returns; callers that go on must
// find it again by handle. Without a living parent or owner the notice is dropped. The id goes in
// the low word and the code in the high word: id 1001 (0x03E9) with code 0x0300 gives 0x030003E9.
void NotifyParent(Window* w, WORD code) {
  Window* p = w->parent;
  if (p == nullptr) p = Find(w->owner);
  if (p == nullptr) return;
  Send(p, WM_COMMAND, static_cast<WPARAM>(static_cast<WORD>(w->id)) | (static_cast<WPARAM>(code) << 16),
       reinterpret_cast<LPARAM>(w->handle));
}

// The mouse, BM_CLICK and the dialog keys all end up here. A disabled button ignores the click.
// The check state is updated before BN_CLICKED goes out, so the parent's handler reads the new
// state.
void ClickButton(Window* w) {
  HWND h = w->handle;
  if (!Enabled(w)) return;
  ChangeFocus(w);
  // The focus messages sent by ChangeFocus can destroy the button, so the old pointer must not be
  // used until the handle is found again.
  if ((w = Find(h)) == nullptr) return;
  switch (ButtonType(w)) {
    // A third, indeterminate state also turns into checked here.
    case BS_AUTOCHECKBOX: w->check = w->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED; break;
    case BS_AUTO3STATE: w->check = (w->check + 1) % 3; break;
    case BS_AUTORADIOBUTTON:
      if (w->parent != nullptr) {
        auto& list = w->parent->children;
        auto it = std::find(list.begin(), list.end(), w);
        std::size_t index = static_cast<std::size_t>(it - list.begin());
        // A radio group begins at the nearest sibling at or before the button that has WS_GROUP,
        // or at the first child, and ends before the next WS_GROUP. With five children, WS_GROUP
        // on 0 and 3 and a click on 4, first becomes 3 and only children 3 and 4 are considered.
        std::size_t first = index;
        while (first > 0 && (list[first]->style & WS_GROUP) == 0) --first;
        for (std::size_t i = first; i < list.size(); ++i) {
          if (i > first && (list[i]->style & WS_GROUP) != 0) break;
          if (IsRadio(list[i])) list[i]->check = BST_UNCHECKED;
        }
      }
      // Must follow the loop, which has unchecked this button along with its group.
      w->check = BST_CHECKED;
      break;
    default: break;
  }
  NotifyParent(w, BN_CLICKED);
}

// Asks the parent, or the owner when there is no parent, to paint the button through WM_DRAWITEM.
// `item` lives on this stack frame and the DC is released right after the send, so the receiver
// can use them only during the message.
void DrawOwnerButton(Window* w) {
  if (w == nullptr || w->kind != Kind::Button || ButtonType(w) != BS_OWNERDRAW || w->destroying) return;
  Window* target = w->parent != nullptr ? w->parent : Find(w->owner);
  if (target == nullptr) return;
  // Kept for the release of the DC, because the receiver may destroy the button while drawing.
  HWND h = w->handle;
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.CtlID = static_cast<UINT>(w->id);
  item.itemAction = ODA_DRAWENTIRE;
  item.itemState = (w->pushed ? ODS_SELECTED : 0) | (Enabled(w) ? 0 : ODS_DISABLED) |
                   (FocusHandle() == h ? ODS_FOCUS : 0);
  item.hwndItem = h;
  item.rcItem = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  item.hDC = GetDC(h);
  Send(target, WM_DRAWITEM, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(&item));
  ReleaseDC(h, item.hDC);
}

// Works in two stages: messages common to the kinds are handled first, and whatever breaks out of
// that switch goes on to the one for the window's kind. A message nobody handles gives 0.
LRESULT DefaultProc(Window* w, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT:
      // A null text counts as empty. The edit's limit is not consulted here; it bounds insertions
      // only.
      w->text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
      if (w->kind == Kind::Edit) {
        w->selStart = w->selEnd = 0;
        NotifyParent(w, EN_CHANGE);
      }
      return TRUE;
    case WM_GETTEXT: return CopyText(w->text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
    // Counts bytes, so a 2-byte character adds 2.
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT: w->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
    case WM_CLOSE:
      // A dialog is not destroyed here: closing becomes an IDCANCEL command, and its handler
      // decides what follows. Other kinds are destroyed at once.
      if (w->kind == Kind::Dialog) {
        Send(w, WM_COMMAND, IDCANCEL, 0);
      } else {
        DestroyWindow(w->handle);
      }
      return 0;
    case WM_NEXTDLGCTL:
      if (w->kind == Kind::Dialog) {
        // The meaning of wParam depends on lParam: with a non-zero lParam it is the handle of the
        // control to focus, otherwise a direction, non-zero for the previous tab stop.
        Window* target = lParam != 0 ? Find(reinterpret_cast<HWND>(wParam))
                                     : NextTab(w, Find(FocusHandle()), wParam != 0);
        if (target != nullptr) ChangeFocus(target);
      }
      return 0;
    // The dialog messages share their numbers with the controls' own
    // (TBM_GETPOS, TBM_GETRANGEMIN): only a dialog takes them here.
    case DM_GETDEFID:
      if (w->kind != Kind::Dialog) break;
      return MAKELONG(static_cast<WORD>(w->defId), DC_HASDEFID);
    case DM_SETDEFID:
      if (w->kind != Kind::Dialog) break;
      w->defId = static_cast<UINT>(wParam);
      return TRUE;
    case WM_LBUTTONDOWN:
      if (w->kind == Kind::Button && Enabled(w)) {
        HWND h = w->handle;
        ChangeFocus(w);
        if ((w = Find(h)) == nullptr) return 0;
        w->pushed = true;
        DrawOwnerButton(w);
      }
      return 0;
    case WM_LBUTTONUP:
      if (w->kind == Kind::Button) {
        HWND h = w->handle;
        bool pressed = w->pushed;
        // Cleared before the redraw, so that the owner is given the button without ODS_SELECTED.
        w->pushed = false;
        if (pressed) DrawOwnerButton(w);
        if ((w = Find(h)) == nullptr) return 0;
        // Released over the button (or without a point): a click.
        auto x = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        // Both coordinates are read as signed 16-bit values. One pixel above the button the high
        // word is 0xFFFF, which becomes -1 and fails the test below.
        auto y = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)));
        if (x >= 0 && y >= 0 && x < w->rect.right - w->rect.left && y < w->rect.bottom - w->rect.top) {
          ClickButton(w);
        } else if (lParam == 0) {
          // Point (0, 0) already passes the test above when the button has an area, so this branch
          // serves a button whose width or height is 0.
          ClickButton(w);
        }
      }
      return 0;
    case WM_SYSCOMMAND: return SysCommand(w, wParam);
    default: break;
  }
  switch (w->kind) {
    case Kind::Button:
      switch (message) {
        case BM_GETCHECK: return w->check;
        case BM_SETCHECK: w->check = static_cast<int>(wParam); return 0;
        // The check state sits in the low bits, with 4 added while pushed and 8 while focused: a
        // checked, focused button gives 1 | 8 = 9.
        case BM_GETSTATE: return w->check | (w->pushed ? 4 : 0) | (FocusHandle() == w->handle ? 8 : 0);
        case BM_SETSTATE:
          if (w->pushed != (wParam != 0)) {
            w->pushed = wParam != 0;
            DrawOwnerButton(w);
          }
          return 0;
        // Replaces only the low 16 bits, which hold the button's own styles. The WS_ bits above
        // them, such as WS_VISIBLE and WS_DISABLED, stay.
        case BM_SETSTYLE: w->style = (w->style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFF); return 0;
        case BM_CLICK: ClickButton(w); return 0;
        case WM_PAINT: DrawOwnerButton(w); return 0;
        default: return 0;
      }
    case Kind::Edit:
      switch (message) {
        case EM_SETSEL: {
          int len = static_cast<int>(w->text.size());
          int a = static_cast<int>(static_cast<INT_PTR>(wParam));
          int b = static_cast<int>(lParam);
          // A negative start drops the selection and puts the caret at the end; a negative end
          // means up to the end. On a 5-byte text (0, -1) selects 0 to 5, and (-1, 0) leaves the
          // caret at 5.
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
          return MAKELONG(static_cast<WORD>(w->selStart), static_cast<WORD>(w->selEnd));
        case EM_REPLACESEL: EditInsert(w, lParam != 0 ? reinterpret_cast<const char*>(lParam) : ""); return 0;
        case EM_LIMITTEXT: w->limit = static_cast<UINT>(wParam); return 0;
        case EM_SCROLLCARET: ++w->caretScrolls; return TRUE;
        // Reports the stored 0, which means no limit, as a very large number.
        case EM_GETLIMITTEXT: return w->limit == 0 ? 0x7FFFFFFE : w->limit;
        case EM_SETREADONLY:
          w->style = wParam != 0 ? (w->style | ES_READONLY) : (w->style & ~ES_READONLY);
          return TRUE;
        case WM_CHAR: {
          if (wParam == VK_BACK) {
            EditBack(w);
          } else if (wParam > 0xFF) {
            // A 2-byte character arrives in one message with the lead byte in the high half:
            // 0x82A0 is inserted as 0x82, 0xA0. Both bytes must go in together, or the text would
            // briefly hold half a character.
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
        // The selection stops at either end without wrapping. With 3 items and item 2 selected,
        // Down gives 3, which is clamped to 2, and UserSelect is not called as nothing changed.
        int next = std::clamp(w->curSel + (wParam == VK_DOWN ? 1 : -1), 0, n - 1);
        if (w->curSel < 0) next = 0;
        if (next != w->curSel) mfc::UserSelect(w->handle, next);
        return 0;
      }
      if (message >= CB_GETEDITSEL && message <= 0x01B0) return ListProc(w, message, wParam, lParam, w->kind == Kind::ComboBox);
      return 0;
    case Kind::UpDown:
      switch (message) {
        case UDM_SETRANGE:
          // The up-down control packs the maximum in the low word and the minimum in the high
          // word, the reverse of TBM_SETRANGE. The SHORT casts keep negative bounds.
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
          // The minimum may be larger than the maximum here, while std::clamp needs ordered
          // bounds. With min 100 and max 0, a request for 150 is clamped to 0..100 and gives 100.
          int lo = std::min(w->minPos, w->maxPos);
          int hi = std::max(w->minPos, w->maxPos);
          w->pos = std::clamp(message == UDM_SETPOS ? static_cast<int>(static_cast<SHORT>(lParam)) : static_cast<int>(lParam), lo, hi);
          ShowPosInBuddy(w);
          return old;
        }
        // Reading is not passive: the position is refreshed through PosFromBuddy and stored before
        // it is returned.
        case UDM_GETPOS: w->pos = PosFromBuddy(w); return MAKELONG(static_cast<WORD>(w->pos), 0);
        case UDM_GETPOS32:
          w->pos = PosFromBuddy(w);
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
        // The upper bound is never below minPos, as std::clamp requires. With min 10 and max 5 the
        // bounds become 10..10 and the position 10.
        case TBM_SETPOS: w->pos = std::clamp(static_cast<int>(lParam), w->minPos, std::max(w->minPos, w->maxPos)); return 0;
        case TBM_SETRANGE:
          w->minPos = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
          w->maxPos = static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lParam)));
          // The new range may exclude the current position, so it is pulled back inside.
          w->pos = std::clamp(w->pos, w->minPos, std::max(w->minPos, w->maxPos));
          return 0;
        case TBM_SETRANGEMIN: w->minPos = static_cast<int>(lParam); return 0;
        case TBM_SETRANGEMAX: w->maxPos = static_cast<int>(lParam); return 0;
        default: return 0;
      }
    case Kind::ListView: return ListViewProc(w, message, wParam, lParam);
    default: return 0;
  }
}

}  // namespace mfc::detail
