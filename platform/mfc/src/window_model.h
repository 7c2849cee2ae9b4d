// The window models behind HWND (internal to the layer).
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

enum class Kind { Plain, Dialog, Button, Edit, Static, ComboBox, ListBox, UpDown, TrackBar };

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
  // Modal state of a dialog.
  bool modal = false;
  bool ended = false;
  int result = 0;
};

Window* Find(HWND hwnd);  // NULL when not alive
Window* Create(const char* cls, const char* text, DWORD style, DWORD exStyle, const RECT& rect, HWND parent,
               int id, HINSTANCE module);
// Sends a message to the window: to its object, or to the class procedure.
LRESULT Send(Window* w, UINT message, WPARAM wParam, LPARAM lParam);
// The class procedure (what DefWindowProc gives).
LRESULT DefaultProc(Window* w, UINT message, WPARAM wParam, LPARAM lParam);
// The object of a window, made by the layer when none is attached.
CWnd* ObjectOf(Window* w);
void Destroy(Window* w);
// The closest ancestor (or the window itself) that is a dialog.
Window* DialogOf(Window* w);
// Sends WM_COMMAND with the notification code to the window's parent.
void NotifyParent(Window* w, WORD code);
// Pixel rectangle of a dialog-unit rectangle.
RECT DialogUnitsToPixels(int x, int y, int cx, int cy);
// The message being dispatched to a window (for CWnd::Default).
struct CurrentMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
const CurrentMessage* Current(HWND hwnd);
// The dialog manager's part of a key: TRUE when it used the key.
bool DialogKey(Window* dialog, const MSG& msg);
// The user pressing a button (BM_CLICK): focus, toggle, BN_CLICKED.
void ClickButton(Window* w);
void RecordCursor(const std::string& what);
void ResetCursorRecords();
// The posted-message queue: the oldest message for `window` (NULL: any)
// within first..last (both 0: any), taken off with `remove`.
bool PeekPosted(MSG& out, HWND window, UINT first, UINT last, bool remove);
// Delivers a posted message: to its window, or to the thread handler.
LRESULT DeliverPosted(const MSG& msg);
// Gives the window the focus (WM_KILLFOCUS, WM_SETFOCUS and the controls' focus
// notifications); the previous focus.
HWND ChangeFocus(Window* w);

}  // namespace mfc::detail
