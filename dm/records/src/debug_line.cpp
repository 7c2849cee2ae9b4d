#include "debug_line.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "win/export.h"

// The host's command message output. It is bound when the program has it;
// without it the lines go nowhere.
PLATFORM_API void CmdMessage(int, const char* text) __attribute__((weak));

namespace dmbuf {

void DebugLine(const char* format, ...) {
  if (CmdMessage == nullptr) return;
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  va_copy(again, args);
  int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  try {
    std::string line;
    if (length > 0) {
      line.resize(static_cast<std::size_t>(length));
      std::vsnprintf(line.data(), line.size() + 1, format, again);
    }
    CmdMessage(0, line.c_str());
  } catch (...) {
    // No memory for the line: it is left out.
  }
  va_end(again);
}

}  // namespace dmbuf
