// Test controls of the mfc stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target mfc_testing); a deliverable never does.
//
// What the headless host uses of the window layer: it pumps the posted
// messages, acts as the user on windows (keys, characters, clicks, list
// choices), scripts modal dialogs and popup menus, and reads the window
// models and the layer's records (device-context calls, menus, dialogs,
// cursors).
//
// A user action is what Windows would turn it into: a key or a character is
// posted to the focus window and reaches it through the pump, passing first
// through PreTranslateMessage of the focus window and its ancestors and then
// through the dialog manager of its dialog (Tab and Shift+Tab move the focus
// among tab stops, Enter presses the focused push button or the default
// button, Esc presses IDCANCEL, the arrow keys move within a radio group);
// what is left reaches the control (an edit inserts a character, a combo box
// or list box moves its selection). A click gives the control the focus when
// it can take it and then acts as the control's class does (a button sends
// BN_CLICKED to its parent, an auto check box toggles first). Focus notices
// (BN_SETFOCUS, BN_KILLFOCUS) go to the parent of every button but an
// owner-drawn one without BS_NOTIFY, which Windows' rule leaves silent.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "mfc/app.h"
#include "mfc/extension.h"
#include "mfc/gdi.h"
#include "mfc/menu.h"
#include "mfc/winuser.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

namespace mfc {

// Device contexts (mfc/gdi.h).
struct PenState {
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};
struct BrushState {
  int style = BS_SOLID;
  COLORREF color = 0xFFFFFF;
  int hatch = 0;
};

// One drawing call. `points` holds the call's coordinates in order (MoveTo,
// LineTo, SetPixel: one; Polyline, Polygon: all; Rectangle, Ellipse,
// FillRect, FrameRect, DrawText, DrawFocusRect, DrawState: the two corners;
// Arc: the two corners, the start and the end point; BitBlt: the two
// corners of the target and the source's point). LineTo also records where
// it started (`from`).
struct DcCall {
  std::string surface;
  std::string op;  // "MoveTo", "LineTo", "Polyline", "Polygon", "Rectangle", "Ellipse", "Arc", "SetPixel",
                   // "TextOut", "FillRect", "FrameRect", "DrawText", "DrawFocusRect", "BitBlt", "DrawState"
  std::vector<POINT> points;
  POINT from{0, 0};
  std::string text;    // TextOut's text; DrawText's text as drawn; BitBlt's source surface
  UINT flags = 0;      // DrawText's format; DrawState's flags (DST_ICON | DSS_NORMAL, DSS_DISABLED)
  COLORREF color = 0;  // SetPixel's colour, FillRect's and FrameRect's brush colour
  UINT image = 0;      // DrawState: the icon's resource number
  PenState pen;
  BrushState brush;
  int rop = R2_COPYPEN;
  int bkMode = OPAQUE;
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
};

PLATFORM_API std::vector<DcCall> DcCalls();
PLATFORM_API void ResetDcCalls();
// Gives `dc` a context of its own, recording to the surface `name`; FALSE
// when `dc` holds a context already.
PLATFORM_API BOOL CreateRecordingDC(CDC& dc, LPCSTR name);
// The surface name of a context (the window's id and class for a window's
// context); empty for a context that is not alive.
PLATFORM_API std::string DcSurface(HDC dc);
// Pen and brush objects alive (for tests that look for leaks of the layer's
// objects).
PLATFORM_API int GdiObjectCount();
// While set, CreateCompatibleDC fails.
PLATFORM_API void FailCompatibleDCs(bool fail);

// Menus (mfc/menu.h).
struct MenuItem {
  UINT id = 0;  // 0 for a separator or a popup
  std::string text;
  UINT flags = 0;  // MF_GRAYED, MF_CHECKED, MF_SEPARATOR, MF_POPUP...
  HMENU popup = nullptr;
  bool Enabled() const { return (flags & (0x0001 | 0x0002)) == 0; }
  bool Separator() const { return (flags & 0x0800) != 0; }
};

// The items of a menu in order; empty for a bad handle.
PLATFORM_API std::vector<MenuItem> MenuItems(HMENU menu);
// Queues the command that the next tracked popup menu answers with.
PLATFORM_API void ScriptMenuChoice(UINT id);
// The items of every tracked menu since the last reset, and the command each
// answered with (0 none).
struct TrackedMenu {
  std::vector<MenuItem> items;
  UINT choice = 0;
};
PLATFORM_API std::vector<TrackedMenu> TrackedMenus();
PLATFORM_API void ResetMenus();

// Extension libraries (mfc/extension.h).
// Failure on demand: the next AfxInitExtensionModule fails.
PLATFORM_API void FailNextExtensionInit();

// Windows (mfc/winuser.h, mfc/wnd.h).
// Dispatches posted messages, oldest first, until the queue is empty or
// `limit` were dispatched (a loop that keeps posting). Returns the number
// dispatched. Messages to windows destroyed since they were posted are
// dropped.
PLATFORM_API int PumpMessages(int limit = 100000);
PLATFORM_API std::size_t PostedCount();
// Receives the messages posted to NULL (the host's own thread messages).
PLATFORM_API void SetThreadMessageHandler(std::function<void(const MSG&)> handler);

// Posts the key (down and up) to the focus window and pumps. `shift` holds
// Shift down for the key. False when no window has the focus.
PLATFORM_API bool UserKey(UINT virtualKey, bool shift = false);
// Posts the characters of `text` (a double-byte character as one WM_CHAR
// with both bytes) to the focus window and pumps after each.
PLATFORM_API bool UserChars(std::string_view text);
// A left click on the window (see above). False when it is disabled,
// hidden or not a window.
PLATFORM_API bool UserClick(HWND hwnd);
// A left click at `point` of the window's client area: the mouse cursor
// moves there (GetCursorPos), then the button goes down (WM_LBUTTONDOWN; a
// button takes the focus and is pressed, an owner-drawn one is drawn so)
// and up (WM_LBUTTONUP; a button is released, drawn, and clicks when the
// point lies in it). False as UserClick.
PLATFORM_API bool UserClickAt(HWND hwnd, POINT point);
// The user chooses item `index` of a combo box or list box: the selection
// moves and CBN_SELCHANGE/LBN_SELCHANGE (and CBN_SELENDOK) go to the parent.
PLATFORM_API bool UserSelect(HWND hwnd, int index);
// One step of an up-down control (+1 up, -1 down): UDN_DELTAPOS to the
// parent, then the new position unless the parent's result was nonzero.
PLATFORM_API bool UserSpin(HWND hwnd, int delta);
// The user drags a track bar to `pos` (clamped into its range).
PLATFORM_API bool UserSlide(HWND hwnd, int pos);

struct WindowInfo {
  HWND hwnd = nullptr;
  int id = 0;
  std::string cls;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  bool enabled = false;
  bool visible = false;  // as IsWindowVisible
  int check = 0;
  RECT rect{};  // GetWindowRect
  HWND parent = nullptr;
  std::vector<std::string> items;  // combo box and list box items
  int curSel = -1;
  int pos = 0;  // up-down and track bar position
  int selStart = 0;  // an edit's selection
  int selEnd = 0;
  int caretScrolls = 0;  // EM_SCROLLCARET received by an edit
};
PLATFORM_API WindowInfo DescribeWindow(HWND hwnd);
PLATFORM_API std::vector<HWND> ChildWindows(HWND parent);  // creation order
PLATFORM_API std::vector<HWND> TopLevelWindows();          // creation order
// The first descendant of `root` (depth first, creation order) with id `id`.
PLATFORM_API HWND FindControl(HWND root, int id);
PLATFORM_API int WindowCount();

// Frames (mfc/placement.h). The user drags a sizable window's frame to
// `width` by `height` (the track sizes hold); false for a window that is
// not sizable, not in its normal state or not a window.
PLATFORM_API bool UserResize(HWND hwnd, int width, int height);
// The frame's buttons: WM_SYSCOMMAND with SC_MAXIMIZE, SC_MINIMIZE,
// SC_RESTORE or SC_CLOSE (a dialog answers SC_CLOSE as IDCANCEL); then the
// queue is pumped. False for a handle that names no window.
PLATFORM_API bool UserMaximize(HWND hwnd);
PLATFORM_API bool UserMinimize(HWND hwnd);
PLATFORM_API bool UserRestore(HWND hwnd);
PLATFORM_API bool UserClose(HWND hwnd);
// The host paints the window: WM_PAINT to it and then, unless it is
// minimised, to each visible child, parents first.
PLATFORM_API void Paint(HWND hwnd);

// The system metrics and the work area that the layer reports, as a test
// sets them; ResetSystemMetrics gives the defaults back (mfc/placement.h).
PLATFORM_API void SetSystemMetric(int index, int value);
PLATFORM_API void SetWorkArea(const RECT& area);
PLATFORM_API void ResetSystemMetrics();

// Failure on demand for deferred positions: the next call of the step
// fails.
enum class DeferStep { Begin, Defer, End };
PLATFORM_API void FailNextDeferral(DeferStep step);

// Invalidation in call order: "InvalidateRect" (flags: erase), "ValidateRect"
// and "RedrawWindow" (flags: RDW_...). `whole` for a NULL rectangle, whose
// `rect` is then the client rectangle.
struct InvalidationRecord {
  HWND hwnd = nullptr;
  std::string op;
  RECT rect{};
  bool whole = false;
  UINT flags = 0;
};
PLATFORM_API std::vector<InvalidationRecord> InvalidationRecords();

// List views (mfc/listctrl.h).
struct ListViewColumn {
  std::string text;
  int format = 0;
  int width = 0;
  int subItem = 0;
};
struct ListViewItem {
  std::vector<std::string> texts;  // by sub-item
  LPARAM data = 0;
  UINT state = 0;
  bool Selected() const { return (state & 0x2) != 0; }
  bool Focused() const { return (state & 0x1) != 0; }
};
struct ListViewInfo {
  std::vector<ListViewColumn> columns;
  std::vector<ListViewItem> items;
  int topIndex = 0;
  int perPage = 0;
  COLORREF bkColor = 0;
  COLORREF textBkColor = 0;
  COLORREF textColor = 0;
  DWORD extendedStyle = 0;
};
// Empty for a handle that names no list view.
PLATFORM_API ListViewInfo DescribeListView(HWND list);
// The user clicks item `index` (-1: below the items) of the list, which
// takes the focus: alone, the item becomes the only selected one; with
// Ctrl its selection toggles; with Shift the items from the last one
// clicked alone or with Ctrl to this one become the selection. The item
// clicked becomes the focused one. NM_CLICK follows. False for a disabled
// or hidden list, an index out of range or no list view.
PLATFORM_API bool UserListClick(HWND list, int index, bool ctrl = false, bool shift = false);
// A double click: the click alone, then NM_DBLCLK.
PLATFORM_API bool UserListDoubleClick(HWND list, int index);
// A click on the header of `column`: LVN_COLUMNCLICK.
PLATFORM_API bool UserColumnClick(HWND list, int column);
// Each WM_DRAWITEM sent by painting, in order.
struct DrawItemRecord {
  HWND control = nullptr;
  int id = 0;
  UINT itemID = 0;
  UINT itemState = 0;
  RECT rcItem{};
  ULONG_PTR itemData = 0;
};
PLATFORM_API std::vector<DrawItemRecord> DrawItemRecords();

// File dialogs (mfc/filedialog.h). Answers for the next dialogs, first in,
// first out: OK with `paths` (several: in one folder, the folder taken from
// the first; a dialog without OFN_ALLOWMULTISELECT takes the first only),
// Cancel, or a dialog that cannot be made.
PLATFORM_API void ScriptFileDialog(std::vector<std::string> paths);
PLATFORM_API void ScriptFileDialogCancel();
PLATFORM_API void FailNextFileDialog();
// Each dialog run, with its arguments as DoModal found them.
struct FileDialogRecord {
  bool open = true;
  HWND owner = nullptr;
  std::string defExt;
  std::string fileName;  // the initial file name
  std::string filter;    // as given, with '|'
  std::string title;
  std::string initialDir;
  DWORD flags = 0;
  DWORD maxFile = 0;
  int result = 0;
  DWORD error = 0;  // CommDlgExtendedError afterwards
};
PLATFORM_API std::vector<FileDialogRecord> FileDialogRecords();

// Modal dialogs. Once the dialog is up, what was posted is pumped first;
// then a script acts as the user on the dialog (it
// may type, click, ...); when the script returns and the dialog has not
// ended, the user presses Enter, then Esc; a dialog that refuses both is ended
// with IDCANCEL and recorded as forced.
using ModalScript = std::function<void(CDialog& dialog)>;
PLATFORM_API void ScriptModal(ModalScript script);
// A script that presses the button `id` (IDOK, IDCANCEL, ...).
PLATFORM_API void ScriptModalAnswer(int id);
struct ModalRecord {
  UINT templateId = 0;
  std::string caption;
  int result = 0;
  bool scripted = false;
  bool forced = false;
};
PLATFORM_API std::vector<ModalRecord> ModalRecords();

// Cursor changes in order: "wait" and "end wait" for the wait cursor, the
// resource number of every other SetCursor ("32512").
PLATFORM_API std::vector<std::string> CursorRecords();
PLATFORM_API int WaitCursorDepth();

// Forgets every record of the layer (device-context calls, tracked menus,
// modal dialogs, file dialogs, owner draws, invalidation, cursors, message
// boxes and beeps), every script not used, and the failures of compatible
// contexts and deferred positions set on demand.
PLATFORM_API void ResetRecords();

// Programs (mfc/program.h): runs `app` in this process as AfxWinMain runs a
// program, on the command line `args` (the arguments after the program's
// name), and returns its exit code. Message boxes are recorded only, not
// written to standard error.
PLATFORM_API int RunApplication(CWinApp& app, const std::vector<std::string>& args);

}  // namespace mfc
