#include "Abrol/abrol.h"
#include "Abrol/testing.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace {

BYTE g_defSkti = 0;

// Adds one unit in the last place of a string of decimal digits.
void Increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

int CmpTen(const void* a, const void* b) {
  if (a == nullptr || b == nullptr) return (a != nullptr) - (b != nullptr);
  return std::memcmp(a, b, ABROL_TEN_SIZE);
}

double CmpMaru(double value, int digit, int mode) {
  if (!std::isfinite(value)) return value;
  if (digit < 1) digit = 1;
  if (digit >= 17) return value;
  // The shortest text that reads back as the value, in fixed notation.
  char text[400];
  auto [end, ec] = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::fixed);
  if (ec != std::errc()) return value;
  std::string all(text, end);
  std::size_t point = all.find('.');
  std::string whole = point == std::string::npos ? all : all.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : all.substr(point + 1);
  const std::size_t keep = static_cast<std::size_t>(digit - 1);
  if (fraction.size() <= keep) return value;
  std::string dropped = fraction.substr(keep);
  std::string kept = whole + fraction.substr(0, keep);
  bool up = false;
  if (mode == ABROL_MARU_DOWN) {
    up = false;
  } else if (mode == ABROL_MARU_UP) {
    up = dropped.find_first_not_of('0') != std::string::npos;
  } else {
    up = dropped[0] >= '5';
  }
  if (up) Increment(kept);
  // Back to a number: the kept digits with the point put back.
  std::string result = kept;
  if (keep > 0) result.insert(result.size() - keep, ".");
  double magnitude = 0.0;
  std::from_chars(result.data(), result.data() + result.size(), magnitude);
  if (magnitude == 0.0) return 0.0;
  return value < 0 ? -magnitude : magnitude;
}

BYTE GetDefSKTI() { return g_defSkti; }

namespace abrol {

void SetDefSKTI(BYTE system) { g_defSkti = system; }

}  // namespace abrol
