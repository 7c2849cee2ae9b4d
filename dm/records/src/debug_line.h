// DebugString output: lines built from the fields' fragments and printed to
// the command message output.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "buffer.h"

namespace dmbuf {

// One record's lines. Add formats a printf fragment onto the current line;
// a fragment that ends in '\n' ends the line there. Break prints the current
// line, if anything was added to it; a line goes out whole, however long.
// When memory runs out, the line being built is left out.
class Lines {
 public:
  void Add(const char* fragment, ...);
  void Break();

 private:
  std::string line_;
  bool pending_ = false;
  bool lost_ = false;
};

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
