// The cursor: the one set last, and the record of every change.
#include <string>
#include <vector>

#include "mfc/testing.h"
#include "mfc/wnd.h"
#include "window_model.h"

namespace mfc::detail {
namespace {

struct Cursor {
  HCURSOR current = nullptr;
  POINT position{0, 0};
  std::vector<std::string> records;
};

Cursor& C() {
  static Cursor* cursor = new Cursor;  // kept until exit: objects may outlive static destruction
  return *cursor;
}

}  // namespace

void RecordCursor(const std::string& what) { C().records.push_back(what); }
void ResetCursorRecords() { C().records.clear(); }

}  // namespace mfc::detail

extern "C" {

HCURSOR LoadCursorA(HINSTANCE, LPCSTR name) {
  return reinterpret_cast<HCURSOR>(const_cast<char*>(name != nullptr ? name : IDC_ARROW));
}

HCURSOR SetCursor(HCURSOR cursor) {
  auto& c = mfc::detail::C();
  HCURSOR old = c.current;
  c.current = cursor;
  auto id = reinterpret_cast<std::uintptr_t>(cursor);
  mfc::detail::RecordCursor(id < 0x10000 ? std::to_string(id) : std::string("custom"));
  return old;
}

HCURSOR GetCursor() { return mfc::detail::C().current; }

BOOL GetCursorPos(LPPOINT point) {
  if (point == nullptr) return FALSE;
  *point = mfc::detail::C().position;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  mfc::detail::C().position = POINT{x, y};
  return TRUE;
}

}  // extern "C"

namespace mfc {

std::vector<std::string> CursorRecords() { return detail::C().records; }

}  // namespace mfc
