// The window models behind HWND and what the files of the window layer share
// (internal to the layer).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mfc/winuser.h"
#include "win/types.h"

class CWnd;
class CDialog;

namespace mfc::detail {

struct ListItem {
  std::string text;
  DWORD_PTR data = 0;
  bool selected = false;  // list boxes with several selections
};

enum class Kind { Plain, Dialog, Button, Edit, Static, ComboBox, ListBox, UpDown, TrackBar, ListView };

// A list view's columns and items (window_listview.cpp).
struct ListView;
struct ListViewDeleter {
  void operator()(ListView* list) const;
};

struct Window {
  HWND handle = nullptr;
  Kind kind = Kind::Plain;
  std::string cls;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  int id = 0;
  RECT rect{};  // in the parent's client coordinates
  Window* parent = nullptr;
  HWND owner = nullptr;
  std::vector<Window*> children;
  CWnd* cwnd = nullptr;             // the attached object
  std::unique_ptr<CWnd> wrapper;    // the layer's own object, when none is attached
  bool destroying = false;
  HINSTANCE module = nullptr;
  HFONT font = nullptr;
  HMENU menu = nullptr;
  LONG_PTR userData = 0;
  // Control state.
  int check = 0;
  bool pushed = false;
  std::vector<ListItem> items;
  int curSel = -1;
  int minPos = 0;
  int maxPos = 100;
  int pos = 0;
  HWND buddy = nullptr;
  UINT limit = 0;
  int selStart = 0;
  int selEnd = 0;
  UINT defId = 1;  // dialogs
  HGDIOBJ image = nullptr;
  int caretScrolls = 0;  // edits
  std::unique_ptr<ListView, ListViewDeleter> listView;
  // Frame state (window_placement.cpp): the rectangle of the normal state
  // while maximised or minimised, and whether a minimised window was
  // maximised before.
  RECT normalRect{};
  bool restoreMaximized = false;
  // Modal state of a dialog.
  bool modal = false;
  bool ended = false;
  int result = 0;
};

// Every file of the window layer keeps the state of its own concern and
// reaches the others only through the functions below:
//   window_registry.cpp   the live windows, creation, destruction and dispatch
//   window_functions.cpp  the Win32 window and dialog-item functions on them
//   window_controls.cpp   the class procedures (what DefWindowProc gives)
//   window_lists.cpp      the items of list boxes and combo boxes
//   window_focus.cpp      the focus, tab and group order and the dialog keys
//   window_queue.cpp      the posted messages, the pump and the key state
//                         (pump.cpp: the message functions over it)
//   window_user.cpp       the user's actions of the headless host
//   window_cursor.cpp     the cursor and its records
//   window_updown.cpp     an up-down control's buddy
//   window_listview.cpp   list views: their model, messages, painting and
//                         the user's clicks
//   window_placement.cpp  frame states, track sizes, system metrics, the
//                         work area, deferred positions and frame actions
//   window_paint.cpp      invalidation records and the host's painting
//   file_dialog.cpp       the common file dialogs

// Styles read the same way everywhere.
inline DWORD ButtonType(const Window* w) { return w->style & BS_TYPEMASK; }
inline bool IsRadio(const Window* w) {
  return w->kind == Kind::Button && (ButtonType(w) == BS_RADIOBUTTON || ButtonType(w) == BS_AUTORADIOBUTTON);
}
inline bool IsPushButton(const Window* w) {
  return w->kind == Kind::Button && (ButtonType(w) == BS_PUSHBUTTON || ButtonType(w) == BS_DEFPUSHBUTTON ||
                                     ButtonType(w) == BS_OWNERDRAW);
}
inline bool Enabled(const Window* w) { return (w->style & WS_DISABLED) == 0; }
// The window and all its ancestors have WS_VISIBLE.
inline bool Visible(const Window* w) {
  for (; w != nullptr; w = w->parent) {
    if ((w->style & WS_VISIBLE) == 0) return false;
  }
  return true;
}

// The registry. A destroyed window leaves it at once (Find gives NULL) and
// its model is freed when no message is being dispatched any more.
Window* Find(HWND hwnd);  // NULL when not alive
Window* Create(const char* cls, const char* text, DWORD style, DWORD exStyle, const RECT& rect, HWND parent,
               int id, HINSTANCE module);
// Sends a message to the window: to its object, or to the class procedure.
LRESULT Send(Window* w, UINT message, WPARAM wParam, LPARAM lParam);
// PreTranslateMessage of the window's object, as the message being dispatched.
bool PreTranslate(Window* w, MSG& msg);
// Frees the models of destroyed windows unless a message is being dispatched.
void FreeDestroyed();
// The object of a window, made by the layer when none is attached.
CWnd* ObjectOf(Window* w);
void Destroy(Window* w);
// The top-level windows in z order (creation order unless moved).
std::vector<Window*>& TopLevel();
// The message being dispatched to a window (for CWnd::Default).
struct CurrentMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
const CurrentMessage* Current(HWND hwnd);

// Pixel rectangle of a dialog-unit rectangle (window_functions.cpp).
RECT DialogUnitsToPixels(int x, int y, int cx, int cy);

// The controls.
// The class procedure (what DefWindowProc gives).
LRESULT DefaultProc(Window* w, UINT message, WPARAM wParam, LPARAM lParam);
// The list box messages (with `combo`, their combo box twins).
LRESULT ListProc(Window* w, UINT message, WPARAM wParam, LPARAM lParam, bool combo);
// Copies `text` into `buffer` of `size` bytes, cut at a character boundary
// and NUL-terminated; the bytes copied.
int CopyText(const std::string& text, LPSTR buffer, int size);
// Sends WM_COMMAND with the notification code to the window's parent.
void NotifyParent(Window* w, WORD code);
// The user pressing a button (BM_CLICK): focus, toggle, BN_CLICKED.
void ClickButton(Window* w);
// Draws an owner-drawn button now (WM_DRAWITEM to its parent or owner);
// nothing for any other window.
void DrawOwnerButton(Window* w);

// Focus and the dialog manager.
// The handle of the focus window as last set (it may have been destroyed
// since: GetFocus checks).
HWND FocusHandle();
// Gives the window the focus (WM_KILLFOCUS, WM_SETFOCUS and the controls' focus
// notifications); the previous focus.
HWND ChangeFocus(Window* w);
// Forgets the focus, without messages, when it is `w` or inside it.
void DropFocusWithin(Window* w);
// The next (previous) enabled, visible tab stop among the dialog's controls
// after the one that holds `from`, wrapping; the first (last) one when `from`
// is not in the dialog.
Window* NextTab(Window* dialog, Window* from, bool previous);
// The next (previous) enabled, visible control of the group of `from`, wrapping.
Window* NextInGroup(Window* dialog, Window* from, bool previous);
// The dialog manager's part of a key: TRUE when it used the key.
bool DialogKey(Window* dialog, const MSG& msg);

// The queue: posts the message; GetKeyState reports Shift down (`shift`)
// while the pump dispatches it.
void Post(const MSG& msg, bool shift);
// The oldest posted message for `window` (NULL: any) within first..last
// (both 0: any), taken off with `remove`; messages of destroyed windows are
// dropped on the way.
bool PeekPosted(MSG& out, HWND window, UINT first, UINT last, bool remove);
// Delivers a posted message: to its window, or to the thread handler.
LRESULT DeliverPosted(const MSG& msg);

// The cursor records (mfc::CursorRecords).
void RecordCursor(const std::string& what);
void ResetCursorRecords();

// Up-down controls: the buddy an up-down with UDS_AUTOBUDDY takes when it
// is made (the control made before it), the buddy's text after the position
// changed (UDS_SETBUDDYINT), and the position the buddy's text gives (its
// position when the text is no number in the range).
void TakeAutoBuddy(Window* updown);
void ShowPosInBuddy(Window* updown);
int PosFromBuddy(Window* updown);

// List views.
void MakeListView(Window* w);
LRESULT ListViewProc(Window* w, UINT message, WPARAM wParam, LPARAM lParam);
void ResetListViewRecords();

// Frames. The size SetWindowPos gives a sizable window in its normal state
// (the track sizes, asked with WM_GETMINMAXINFO; the window may be gone
// after it: check with Find). The frame commands of WM_SYSCOMMAND and the
// show states of ShowWindow.
void HoldTrackSize(Window* w, int& width, int& height);
LRESULT SysCommand(Window* w, WPARAM command);
void ChangeShowState(Window* w, int command);
bool Iconic(const Window* w);
void ResetDeferrals();

// Painting: the invalidation records.
void ResetInvalidationRecords();

// File dialogs.
void ResetFileDialogs();

}  // namespace mfc::detail
