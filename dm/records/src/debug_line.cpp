#include "debug_line.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "Pendrel/app.h"

namespace dmbuf {

void DebugLine(const char* format, ...) {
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
