// Numbers typed or passed as text, read as atoi reads them (blanks, a sign,
// the digits up to the first other character; none: 0), held to the range
// of int.
#pragma once

#include <cstdint>
#include <cstdlib>

inline int TextToInt(const char* text) {
  if (text == nullptr) return 0;
  long long n = std::strtoll(text, nullptr, 10);
  if (n > INT32_MAX) return INT32_MAX;
  if (n < INT32_MIN) return INT32_MIN;
  return static_cast<int>(n);
}
