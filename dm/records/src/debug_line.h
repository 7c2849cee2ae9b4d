// DebugString output: one formatted line to the command message output.
#pragma once

#include <cstddef>
#include <string>

#include "buffer.h"

namespace dmbuf {

// printf-style; the line goes out whole, however long.
void DebugLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A text field as it is stored: at most TextLength bytes, so that a field
// without a terminator is never read past its end.
template <std::size_t N>
std::string Shown(const char (&text)[N]) {
  return std::string(text, static_cast<std::size_t>(TextLength(text)));
}

}  // namespace dmbuf
