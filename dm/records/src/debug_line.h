// DebugString output: one formatted line to the command message output.
#pragma once

#include <cstddef>
#include <cstring>

#include "buffer.h"

namespace dmbuf {

// printf-style; the line goes out whole, however long.
void DebugLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A text field as it is stored (at most TextLength bytes), terminated, so
// that a field without a terminator is never read past its end.
template <std::size_t N>
struct ShownText {
  char text[N];
  const char* c_str() const { return text; }
};
template <std::size_t N>
ShownText<N> Shown(const char (&field)[N]) {
  ShownText<N> shown;
  int length = TextLength(field);
  std::memcpy(shown.text, field, static_cast<std::size_t>(length));
  shown.text[length] = '\0';
  return shown;
}

}  // namespace dmbuf
