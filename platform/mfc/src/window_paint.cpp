// Invalidation records and the host's painting: nothing waits to be
// painted; what a window invalidates or validates is recorded, and the host
// paints when it chooses (mfc::Paint).
#include <vector>

#include "mfc/placement.h"
#include "mfc/testing.h"
#include "mfc/wnd.h"
#include "window_model.h"

namespace mfc::detail {
namespace {

std::vector<mfc::InvalidationRecord>& Records() {
  static auto* records = new std::vector<mfc::InvalidationRecord>;
  return *records;
}

BOOL Record(HWND hwnd, const char* op, LPCRECT rect, UINT flags) {
  if (Find(hwnd) == nullptr) return FALSE;
  mfc::InvalidationRecord r;
  r.hwnd = hwnd;
  r.op = op;
  r.whole = rect == nullptr;
  if (rect != nullptr) {
    r.rect = *rect;
  } else {
    GetClientRect(hwnd, &r.rect);
  }
  r.flags = flags;
  Records().push_back(r);
  return TRUE;
}

}  // namespace

void ResetInvalidationRecords() { Records().clear(); }

}  // namespace mfc::detail

extern "C" {

BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase) {
  return mfc::detail::Record(hwnd, "InvalidateRect", rect, erase != 0 ? 1 : 0);
}

BOOL ValidateRect(HWND hwnd, LPCRECT rect) { return mfc::detail::Record(hwnd, "ValidateRect", rect, 0); }

BOOL RedrawWindow(HWND hwnd, LPCRECT rect, HRGN, UINT flags) {
  return mfc::detail::Record(hwnd, "RedrawWindow", rect, flags);
}

}  // extern "C"

namespace mfc {

std::vector<InvalidationRecord> InvalidationRecords() { return detail::Records(); }

void Paint(HWND hwnd) {
  detail::Window* w = detail::Find(hwnd);
  if (w == nullptr) return;
  detail::Send(w, WM_PAINT, 0, 0);
  if ((w = detail::Find(hwnd)) == nullptr || detail::Iconic(w)) return;
  std::vector<HWND> children;
  for (detail::Window* c : w->children) children.push_back(c->handle);
  for (HWND c : children) {
    if (IsWindowVisible(c)) Paint(c);
  }
}

}  // namespace mfc
