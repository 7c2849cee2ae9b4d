// What the file formats share: texts cut to a byte limit at a character,
// numbers written as the records write them, and reading a file line by line.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "field_book.h"
#include "survey/record_fields.h"
#include "survey/text.h"
#include "win/cp932.h"

namespace colvane {

// Names, remarks and the third J01 text keep 16 bytes of text (kNameBytes);
// the first two J01 texts 12.
constexpr std::size_t kJ01TextBytes = 12;

// Stores at most `limit` bytes of `text` in `field`, cut at a character.
template <std::size_t N>
void CopyText(char (&field)[N], std::string_view text, std::size_t limit) {
  survey::SetField(field, cp932::Cut(text, limit));
}

// A height, distance or reading as written ("%.3lf" of the value plus 1e-7),
// and an angle ("%.4lf"); empty when unset.
std::string Number3(double value);
std::string Angle4(double value);

// Calls `line` with each line of `file`, its end removed and trimmed of
// blanks on the left, until it returns non-zero; returns that or 0.
template <typename F>
int ForEachLine(std::FILE* file, F line) {
  survey::LineReader reader(file);
  std::string text;
  while (reader.Next(text)) {
    if (const int result = line(survey::TrimLeft(text)); result != 0) return result;
  }
  return 0;
}

}  // namespace colvane
