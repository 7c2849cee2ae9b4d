#include "debug_line.h"

#include <cstdarg>
#include <cstdio>

#include "Pendrel/app.h"

namespace dmbuf {

void Lines::Add(const char* fragment, ...) {
  pending_ = true;
  std::va_list args;
  va_start(args, fragment);
  std::va_list again;
  va_copy(again, args);
  int length = std::vsnprintf(nullptr, 0, fragment, args);
  va_end(args);
  if (length > 0 && !lost_) {
    try {
      std::size_t at = line_.size();
      line_.resize(at + static_cast<std::size_t>(length));
      std::vsnprintf(line_.data() + at, static_cast<std::size_t>(length) + 1, fragment, again);
    } catch (...) {
      lost_ = true;  // no memory for the line
    }
  }
  va_end(again);
  if (length > 0 && fragment[std::strlen(fragment) - 1] == '\n') {
    if (!lost_) line_.pop_back();
    Break();
  }
}

void Lines::Break() {
  if (pending_ && !lost_) {
    try {
      CmdMessage(0, line_.c_str());
    } catch (...) {
      // The output had no memory for the line: it is left out.
    }
  }
  line_.clear();
  pending_ = false;
  lost_ = false;
}

}  // namespace dmbuf
