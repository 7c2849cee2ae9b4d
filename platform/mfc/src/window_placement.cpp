// Frames (mfc/placement.h): the system metrics and the work area, the
// track sizes of sizable windows, the show states, the frame commands,
// deferred positions and the user's frame actions.
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "mfc/placement.h"
#include "mfc/testing.h"
#include "mfc/wnd.h"
#include "window_model.h"

namespace mfc::detail {
namespace {

// Moves frame windows between the normal, maximised and minimised states by rewriting the style
// bits and rectangle of their models, then reporting the result with WM_SIZE. The metrics and work
// area in M() seed the limits that AskMinMax offers a window, and Maximize and HoldTrackSize clamp
// to its answer. Handlers run inside these steps and may destroy the window, so code that goes on
// afterwards finds it again by handle. Deferred positions are separate state in D(): a set is
// opened, filled and then replayed through SetWindowPos.
constexpr RECT kIconic{-32000, -32000, -32000 + 160, -32000 + 28};

struct Metrics {
  std::map<int, int> values;
  RECT workArea{};
};

Metrics Defaults() {
  Metrics m;
  m.values = {{SM_CXSCREEN, 1280}, {SM_CYSCREEN, 1024}, {SM_CXVSCROLL, 16},    {SM_CYHSCROLL, 16},
              {SM_CXBORDER, 1},    {SM_CYBORDER, 1},    {SM_CXMINTRACK, 112}, {SM_CYMINTRACK, 27}};
  m.workArea = RECT{0, 0, 1280, 984};
  return m;
}

Metrics& M() {
  static auto* metrics = new Metrics(Defaults());
  return *metrics;
}

struct Deferred {
  HWND hwnd;
  HWND after;
  int x;
  int y;
  int cx;
  int cy;
  UINT flags;
};

// A set lives in `sets` from BeginDeferWindowPos until it is ended or a step on it fails; `fail`
// holds at most one armed failure.
struct Deferrals {
  std::map<HDWP, std::vector<Deferred>> sets;
  std::uintptr_t next = 0x40000;
  std::optional<mfc::DeferStep> fail;
};

Deferrals& D() {
  static auto* deferrals = new Deferrals;
  return *deferrals;
}

bool FailsNow(mfc::DeferStep step) {
  // An empty `fail` compares unequal to every step. A match disarms it, so one FailNextDeferral
  // makes a single call fail.
  if (D().fail != step) return false;
  D().fail.reset();
  return true;
}

// The largest track size follows the screen unless it was set.
int Metric(int index) {
  auto it = M().values.find(index);
  if (it != M().values.end()) return it->second;
  // With the default screen this gives 1280 + 12 = 1292; after SM_CXSCREEN is set to 800 it gives
  // 812. A value stored for SM_CXMAXTRACK itself was already returned above.
  if (index == SM_CXMAXTRACK) return Metric(SM_CXSCREEN) + 12;
  if (index == SM_CYMAXTRACK) return Metric(SM_CYSCREEN) + 12;
  return 0;
}

// The track sizes and the maximised place, as the window answers them.
MINMAXINFO AskMinMax(Window* w) {
  const RECT& work = M().workArea;
  MINMAXINFO info{};
  info.ptMaxSize = POINT{work.right - work.left, work.bottom - work.top};
  info.ptMaxPosition = POINT{work.left, work.top};
  info.ptMinTrackSize = POINT{Metric(SM_CXMINTRACK), Metric(SM_CYMINTRACK)};
  info.ptMaxTrackSize = POINT{Metric(SM_CXMAXTRACK), Metric(SM_CYMAXTRACK)};
  // The handler edits `info` in place while Send runs. It may also destroy the window, so `w` must
  // not be used after this line.
  Send(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  // std::clamp needs its lower bound not to exceed the upper one, so the minimum wins: an answer
  // of minimum 300 and maximum 200 becomes 300 and 300.
  info.ptMaxTrackSize.x = std::max(info.ptMaxTrackSize.x, info.ptMinTrackSize.x);
  info.ptMaxTrackSize.y = std::max(info.ptMaxTrackSize.y, info.ptMinTrackSize.y);
  return info;
}

void SendSize(HWND h, UINT type, int width, int height) {
  if (Window* w = Find(h)) {
    Send(w, WM_SIZE, type, MAKELONG(static_cast<WORD>(std::max(width, 0)), static_cast<WORD>(std::max(height, 0))));
  }
}

// `keepNormal` is false when the window comes from the minimised state: its rectangle is then
// kIconic, and normalRect already holds the one to return to. With the default metrics and an
// unchanged answer the window gets 1280 by 984 at 0,0.
void Maximize(Window* w, bool keepNormal) {
  HWND h = w->handle;
  if (keepNormal) w->normalRect = w->rect;
  MINMAXINFO info = AskMinMax(w);
  if ((w = Find(h)) == nullptr) return;
  int width = std::clamp(static_cast<int>(info.ptMaxSize.x), static_cast<int>(info.ptMinTrackSize.x),
                         static_cast<int>(info.ptMaxTrackSize.x));
  int height = std::clamp(static_cast<int>(info.ptMaxSize.y), static_cast<int>(info.ptMinTrackSize.y),
                          static_cast<int>(info.ptMaxTrackSize.y));
  // Style and rectangle change before WM_SIZE goes out, so a handler that reads the window sees
  // the new state.
  w->style = (w->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
  w->rect = RECT{info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + width,
                 info.ptMaxPosition.y + height};
  SendSize(h, SIZE_MAXIMIZED, width, height);
}

void Minimize(Window* w) {
  w->restoreMaximized = (w->style & WS_MAXIMIZE) != 0;
  // A maximised window keeps the normalRect saved when it was maximised; copying its present
  // rectangle would lose the normal one.
  if (!w->restoreMaximized) w->normalRect = w->rect;
  w->style = (w->style & ~WS_MAXIMIZE) | WS_MINIMIZE;
  w->rect = kIconic;
  SendSize(w->handle, SIZE_MINIMIZED, 0, 0);
}

void Restore(Window* w) {
  // A window minimised while maximised returns to maximised first; a second restore brings back
  // normalRect.
  if ((w->style & WS_MINIMIZE) != 0 && w->restoreMaximized) {
    w->style &= ~WS_MINIMIZE;
    Maximize(w, false);
    return;
  }
  w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
  w->rect = w->normalRect;
  SendSize(w->handle, SIZE_RESTORED, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top);
}

}  // namespace

bool Iconic(const Window* w) { return (w->style & WS_MINIMIZE) != 0; }

void HoldTrackSize(Window* w, int& width, int& height) {
  // Minimised and maximised windows are left alone because their rectangles come from the show
  // state, not from the caller.
  if ((w->style & WS_THICKFRAME) == 0 || (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) != 0) return;
  MINMAXINFO info = AskMinMax(w);
  width = std::clamp(width, static_cast<int>(info.ptMinTrackSize.x), static_cast<int>(info.ptMaxTrackSize.x));
  height = std::clamp(height, static_cast<int>(info.ptMinTrackSize.y), static_cast<int>(info.ptMaxTrackSize.y));
}

void ChangeShowState(Window* w, int command) {
  bool minimized = (w->style & WS_MINIMIZE) != 0;
  bool maximized = (w->style & WS_MAXIMIZE) != 0;
  switch (command) {
    case SW_MAXIMIZE:
      // Minimize clears WS_MAXIMIZE, so a minimised window passes this test and is maximised
      // without overwriting normalRect.
      if (!maximized) Maximize(w, !minimized);
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
      if (!minimized) Minimize(w);
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
      if (minimized || maximized) Restore(w);
      break;
    default: break;
  }
}

LRESULT SysCommand(Window* w, WPARAM command) {
  // Windows uses the low four bits of the command internally, so they are masked off: 0xF022 is
  // handled as SC_MINIMIZE (0xF020).
  switch (command & 0xFFF0) {
    case SC_MINIMIZE: ShowWindow(w->handle, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(w->handle, SW_MAXIMIZE); break;
    case SC_RESTORE: ShowWindow(w->handle, SW_RESTORE); break;
    case SC_CLOSE: Send(w, WM_CLOSE, 0, 0); break;
    default: break;
  }
  return 0;
}

void ResetDeferrals() {
  // `next` keeps counting, so a handle from before the reset cannot match a later set.
  D().sets.clear();
  D().fail.reset();
}

}  // namespace mfc::detail

using mfc::detail::Find;
using mfc::detail::Window;

extern "C" {

int GetSystemMetrics(int index) { return mfc::detail::Metric(index); }

BOOL SystemParametersInfoA(UINT action, UINT, LPVOID pvParam, UINT) {
  if (action != SPI_GETWORKAREA || pvParam == nullptr) return FALSE;
  *static_cast<RECT*>(pvParam) = mfc::detail::M().workArea;
  return TRUE;
}

BOOL IsZoomed(HWND hwnd) {
  Window* w = Find(hwnd);
  return w != nullptr && (w->style & WS_MAXIMIZE) != 0;
}

BOOL IsIconic(HWND hwnd) {
  Window* w = Find(hwnd);
  return w != nullptr && mfc::detail::Iconic(w);
}

HDWP BeginDeferWindowPos(int count) {
  if (count < 0 || mfc::detail::FailsNow(mfc::DeferStep::Begin)) return nullptr;
  auto& d = mfc::detail::D();
  auto h = reinterpret_cast<HDWP>(d.next);
  d.next += 0x10;
  // `count` only reserves room; more positions than that can be deferred.
  d.sets[h].reserve(static_cast<std::size_t>(count));
  return h;
}

HDWP DeferWindowPos(HDWP positions, HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  auto& d = mfc::detail::D();
  auto it = d.sets.find(positions);
  if (it == d.sets.end()) return nullptr;
  if (Find(hwnd) == nullptr || mfc::detail::FailsNow(mfc::DeferStep::Defer)) {
    // One failure discards the whole set, so none of its windows move and the handle fails in
    // later calls too.
    d.sets.erase(it);
    return nullptr;
  }
  it->second.push_back({hwnd, after, x, y, std::max(cx, 0), std::max(cy, 0), flags});
  return positions;
}

BOOL EndDeferWindowPos(HDWP positions) {
  auto& d = mfc::detail::D();
  auto it = d.sets.find(positions);
  if (it == d.sets.end()) return FALSE;
  std::vector<mfc::detail::Deferred> list = std::move(it->second);
  // The set is removed before any window moves, so the handle is used up even when the End step
  // fails, and handlers run by SetWindowPos can open sets of their own.
  d.sets.erase(it);
  if (mfc::detail::FailsNow(mfc::DeferStep::End)) return FALSE;
  for (const auto& p : list) SetWindowPos(p.hwnd, p.after, p.x, p.y, p.cx, p.cy, p.flags);
  return TRUE;
}

}  // extern "C"

BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }

void CWnd::RepositionBars(UINT, UINT, UINT, UINT flags, LPRECT rectParam, LPCRECT rectClient, BOOL) {
  // Only the query is answered, with the full client area: no bar takes space from it, and other
  // calls change nothing.
  if ((flags & reposQuery) == 0 || rectParam == nullptr) return;
  if (rectClient != nullptr) {
    *rectParam = *rectClient;
  } else {
    GetClientRect(rectParam);
  }
}

namespace mfc {

void SetSystemMetric(int index, int value) { detail::M().values[index] = value; }
void SetWorkArea(const RECT& area) { detail::M().workArea = area; }
void ResetSystemMetrics() { detail::M() = detail::Defaults(); }
void FailNextDeferral(DeferStep step) { detail::D().fail = step; }

bool UserResize(HWND hwnd, int width, int height) {
  Window* w = Find(hwnd);
  if (w == nullptr || (w->style & WS_THICKFRAME) == 0 || (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) != 0) return false;
  // SWP_NOMOVE makes the 0, 0 position irrelevant. The result is true once the window qualifies,
  // whatever size it ends up with.
  SetWindowPos(hwnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
  PumpMessages();
  return true;
}

namespace {
bool FrameCommand(HWND hwnd, UINT command) {
  Window* w = Find(hwnd);
  if (w == nullptr) return false;
  // True means that the command was sent, not that the state changed: the window's own
  // WM_SYSCOMMAND handling decides that.
  detail::Send(w, WM_SYSCOMMAND, command, 0);
  PumpMessages();
  return true;
}
}  // namespace

bool UserMaximize(HWND hwnd) { return FrameCommand(hwnd, SC_MAXIMIZE); }
bool UserMinimize(HWND hwnd) { return FrameCommand(hwnd, SC_MINIMIZE); }
bool UserRestore(HWND hwnd) { return FrameCommand(hwnd, SC_RESTORE); }
bool UserClose(HWND hwnd) { return FrameCommand(hwnd, SC_CLOSE); }

}  // namespace mfc
