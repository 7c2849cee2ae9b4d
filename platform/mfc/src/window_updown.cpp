// An up-down control's buddy: the control made just before it when it has
// UDS_AUTOBUDDY, and with UDS_SETBUDDYINT the buddy's text showing the
// position in decimal (grouped by thousands with ',' unless UDS_NOTHOUSANDS).
#include <algorithm>
#include <string>

#include "mfc/wnd.h"
#include "window_model.h"

namespace mfc::detail {
namespace {

// Widening to long long before negating keeps -2147483648 in range, since no int holds its
// magnitude. The sign is held apart so that grouping counts digits only: -1234567 gives
// "-1,234,567".
std::string PosText(int pos, bool grouped) {
  std::string digits = std::to_string(pos < 0 ? -static_cast<long long>(pos) : static_cast<long long>(pos));
  std::string out = pos < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left number a multiple of three: for 1234567 at i = 1 (six
    // left) and i = 4 (three left). The i > 0 test keeps 123 from becoming ",123".
    if (grouped && i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

void TakeAutoBuddy(Window* updown) {
  if ((updown->style & UDS_AUTOBUDDY) == 0 || updown->parent == nullptr) return;
  auto& siblings = updown->parent->children;
  auto it = std::find(siblings.begin(), siblings.end(), updown);
  if (it != siblings.begin() && it != siblings.end()) updown->buddy = (*(it - 1))->handle;
}

void ShowPosInBuddy(Window* updown) {
  if ((updown->style & UDS_SETBUDDYINT) == 0) return;
  if (Find(updown->buddy) == nullptr) return;
  std::string text = PosText(updown->pos, (updown->style & UDS_NOTHOUSANDS) == 0);
  SetWindowTextA(updown->buddy, text.c_str());
}

// Empty text, a stray character or a number outside the range gives back the stored position.
int PosFromBuddy(Window* updown) {
  Window* buddy = Find(updown->buddy);
  if ((updown->style & UDS_SETBUDDYINT) == 0 || buddy == nullptr) return updown->pos;
  std::string text;
  for (char c : buddy->text) {
    if (c != ',') text += c;
  }
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return updown->pos;
  bool negative = text[i] == '-';
  if (negative) ++i;
  if (i >= text.size()) return updown->pos;
  long long value = 0;
  for (; i < text.size() && text[i] != ' '; ++i) {
    if (text[i] < '0' || text[i] > '9') return updown->pos;
    value = value * 10 + (text[i] - '0');
    // Checked after each digit, so a long run of digits is refused before value can overflow.
    if (value > 0x7FFFFFFFLL) return updown->pos;
  }
  if (negative) value = -value;
  // minPos may lie above maxPos, so the bounds are sorted first.
  int lo = std::min(updown->minPos, updown->maxPos);
  int hi = std::max(updown->minPos, updown->maxPos);
  return value >= lo && value <= hi ? static_cast<int>(value) : updown->pos;
}

}  // namespace mfc::detail
