// The message queue: messages posted wait here until the host pumps them;
// the key state (Shift) is the one of the message being pumped.
#include <deque>
#include <functional>

#include "mfc/testing.h"
#include "mfc/wnd.h"
#include "window_model.h"

namespace mfc::detail {
namespace {

// Holds posted messages in order, each with its own Shift state, until PumpMessages takes them off
// one by one. Keys are first offered to PreTranslate from the target up through its parents; what
// nobody consumes goes to DeliverPosted, which sends it to the window or, without a window, to the
// thread handler. PeekPosted reads the same queue without dispatching.
struct Queued {
  MSG msg;
  bool shift;
};

struct Queue {
  std::deque<Queued> posted;
  std::function<void(const MSG&)> threadHandler;
  bool shiftDown = false;
};

Queue& Q() {
  static Queue* queue = new Queue;  // kept until exit: objects may outlive static destruction
  return *queue;
}

}  // namespace

void Post(const MSG& msg, bool shift) { Q().posted.push_back({msg, shift}); }

bool PeekPosted(MSG& out, HWND window, UINT first, UINT last, bool remove) {
  auto& posted = Q().posted;
  for (auto it = posted.begin(); it != posted.end();) {
    const MSG& m = it->msg;
    // Messages without a window belong to the thread and are kept; only those whose window is gone
    // are dropped.
    if (m.hwnd != nullptr && Find(m.hwnd) == nullptr) {
      it = posted.erase(it);
      continue;
    }
    if ((window == nullptr || m.hwnd == window) &&
        ((first == 0 && last == 0) || (m.message >= first && m.message <= last))) {
      // `m` refers into the queue, so it is copied out before the erase.
      out = m;
      if (remove) posted.erase(it);
      return true;
    }
    ++it;
  }
  return false;
}

LRESULT DeliverPosted(const MSG& msg) {
  LRESULT result = 0;
  if (msg.hwnd == nullptr) {
    if (Q().threadHandler) Q().threadHandler(msg);
  } else if (Window* w = Find(msg.hwnd)) {
    result = Send(w, msg.message, msg.wParam, msg.lParam);
  }
  FreeDestroyed();
  return result;
}

}  // namespace mfc::detail

using mfc::detail::Find;
using mfc::detail::Window;

extern "C" {

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd != nullptr && Find(hwnd) == nullptr) return FALSE;
  // A null window posts a thread message. Shift is recorded as up.
  mfc::detail::Post(MSG{hwnd, message, wParam, lParam, 0, {0, 0}}, false);
  return TRUE;
}

SHORT GetKeyState(int virtualKey) {
  if (virtualKey == static_cast<int>(VK_SHIFT) && mfc::detail::Q().shiftDown) return KEY_DOWN_BIT;
  return 0;
}

}  // extern "C"

namespace mfc {

int PumpMessages(int limit) {
  auto& q = detail::Q();
  int count = 0;
  // Messages posted by handlers are pumped in the same call, up to `limit`; those for destroyed
  // windows count as well.
  while (!q.posted.empty() && count < limit) {
    detail::Queued next = q.posted.front();
    // Taken off before dispatch, because a handler may post or pump again.
    q.posted.pop_front();
    ++count;
    if (next.msg.hwnd == nullptr) {
      detail::DeliverPosted(next.msg);
      continue;
    }
    Window* w = Find(next.msg.hwnd);
    if (w == nullptr) continue;
    // Saved and put back so that a nested pump leaves the outer message's Shift state intact.
    bool oldShift = q.shiftDown;
    q.shiftDown = next.shift;
    bool consumed = false;
    if (next.msg.message >= WM_KEYDOWN && next.msg.message <= WM_CHAR) {
      // Walk up from the target, as the class library's message loop does.
      std::vector<HWND> chain;
      // Handles rather than pointers: a PreTranslateMessage may destroy windows further up the
      // chain.
      for (Window* c = w; c != nullptr; c = c->parent) chain.push_back(c->handle);
      MSG msg = next.msg;
      for (HWND h : chain) {
        Window* c = Find(h);
        if (c == nullptr) continue;
        consumed = detail::PreTranslate(c, msg);
        if (consumed) break;
      }
    }
    // Delivers the queued message, not the copy that the chain may have altered, and looks the
    // target up again in case it was destroyed.
    if (!consumed) detail::DeliverPosted(next.msg);
    q.shiftDown = oldShift;
    detail::FreeDestroyed();
  }
  return count;
}

std::size_t PostedCount() { return detail::Q().posted.size(); }

void SetThreadMessageHandler(std::function<void(const MSG&)> handler) { detail::Q().threadHandler = std::move(handler); }

}  // namespace mfc
