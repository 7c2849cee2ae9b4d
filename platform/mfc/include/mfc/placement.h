// Where windows are and how big: show states (normal, maximised,
// minimised), track sizes, the system metrics and the work area, deferred
// positions and invalidation.
//
// As on Windows:
// - A window with WS_THICKFRAME (a sizable window) in its normal state keeps
//   its size within the track sizes whenever SetWindowPos (MoveWindow, a
//   user's resize) sizes it: the layer fills a MINMAXINFO with the system's
//   values (SM_CXMINTRACK.., SM_CXMAXTRACK.., the work area for the maximised
//   size and position), sends WM_GETMINMAXINFO, and clamps the width and
//   height into [min, max] (a maximum below the minimum counts as the
//   minimum).
// - Maximising (ShowWindow SW_MAXIMIZE, SC_MAXIMIZE) keeps the normal
//   rectangle, asks WM_GETMINMAXINFO and moves the window to ptMaxPosition
//   with ptMaxSize held within the track sizes; the style gets WS_MAXIMIZE
//   and WM_SIZE carries SIZE_MAXIMIZED.
// - Minimising (SW_MINIMIZE, SC_MINIMIZE) keeps the normal rectangle; the
//   window rectangle becomes the iconic one, (-32000, -32000) 160 by 28, its
//   client rectangle is empty, the style gets WS_MINIMIZE and WM_SIZE
//   carries SIZE_MINIMIZED with 0 by 0.
// - Restoring (SW_RESTORE, SW_SHOWNORMAL, SC_RESTORE) gives a maximised
//   window its normal rectangle back; a minimised one returns to the state
//   it was minimised from. WM_SIZE carries the state reached.
// The layer's windows have no frame: a window's client area is its whole
// rectangle.
#pragma once

#include "mfc/winuser.h"
#include "win/export.h"
#include "win/types.h"

// Styles of the frame states.
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_EX_APPWINDOW = 0x00040000;

// ShowWindow commands beyond those of mfc/winuser.h.
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWMAXIMIZED = 3;

// WM_SYSCOMMAND commands: the frame's buttons and menu.
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_MAXIMIZE = 0xF030;
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_RESTORE = 0xF120;

// System metrics (GetSystemMetrics). The layer's defaults: a screen of
// 1280 by 1024, scroll bars 16, borders 1, track sizes from 112 by 27 to the
// screen's size plus 12 (unless set); tests set others (mfc/testing.h).
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXMINTRACK = 34;
constexpr int SM_CYMINTRACK = 35;
constexpr int SM_CXMAXTRACK = 59;
constexpr int SM_CYMAXTRACK = 60;

// SystemParametersInfoA: SPI_GETWORKAREA fills a RECT with the work area
// (default: the screen less a 40-pixel task bar at the bottom).
constexpr UINT SPI_GETWORKAREA = 0x0030;

// RedrawWindow flags.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_INTERNALPAINT = 0x0002;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_FRAME = 0x0400;

// The id range of control bars (CWnd::RepositionBars) and its modes. The
// layer has no control bars: a query gives the whole client rectangle, and
// the other modes move nothing.
constexpr UINT AFX_IDW_CONTROLBAR_FIRST = 0xE800;
constexpr UINT AFX_IDW_CONTROLBAR_LAST = 0xE8FF;

// A set of deferred positions.
struct HDWP__ {
  int unused;
};
using HDWP = HDWP__*;

extern "C" {

PLATFORM_API int GetSystemMetrics(int index);  // 0 for an index the layer does not know
PLATFORM_API BOOL SystemParametersInfoA(UINT action, UINT uiParam, LPVOID pvParam, UINT winIni);
PLATFORM_API BOOL IsZoomed(HWND hwnd);
PLATFORM_API BOOL IsIconic(HWND hwnd);

// Deferred positions: nothing moves until EndDeferWindowPos, which applies
// every position in order, as SetWindowPos does (a negative width or height
// is 0). DeferWindowPos on a set that is not alive, or for a handle that
// names no window, fails (NULL) and frees the set; EndDeferWindowPos of a
// set that is not alive fails. Each can be made to fail (mfc/testing.h):
// a failed EndDeferWindowPos frees the set and moves nothing.
PLATFORM_API HDWP BeginDeferWindowPos(int count);
PLATFORM_API HDWP DeferWindowPos(HDWP positions, HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags);
PLATFORM_API BOOL EndDeferWindowPos(HDWP positions);

// Invalidation is recorded (mfc::InvalidationRecords), InvalidateRect of
// mfc/winuser.h too; nothing is painted until the host paints (mfc::Paint).
// A NULL rectangle is the whole client area.
PLATFORM_API BOOL ValidateRect(HWND hwnd, LPCRECT rect);
PLATFORM_API BOOL RedrawWindow(HWND hwnd, LPCRECT rect, HRGN region, UINT flags);

}  // extern "C"
