// What the four file formats share: records as comma fields, blank
// stripping, number and integer fields, printf-style lines and the station
// text. Lines are whole lines (survey::LineReader); every width is applied to
// a field after it is split off, and never splits a double-byte character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store.h"

namespace brennic {

// The comma fields of one line; field 0 is the keyword or record code. A
// field past the last one is empty.
class Record {
 public:
  explicit Record(std::string_view line);
  std::string_view operator[](std::size_t i) const { return i < fields_.size() ? fields_[i] : std::string_view(); }

 private:
  std::vector<std::string_view> fields_;
};

// The line begins with `keyword` (an empty keyword begins nothing).
bool StartsWith(std::string_view line, std::string_view keyword);

// `text` without any blank (0x20) and without its first line feed.
std::string StripBlanks(std::string_view text);

// The integer at the start of `text` as the standard conversion reads it
// (leading white space, a sign, digits), held to the range of int; 0 when
// there is none.
int TextToInt(std::string_view text);

// The number at the start of `text` as the standard conversion reads it
// (sign, exponent, "inf" and "nan" included); 0 when there is none.
double TextToDouble(std::string_view text);

// printf into a string of any length.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The station text of a cumulative distance: "%d" pitches, or "%d+%.4lf"
// with the remainder rounded to 3 places when one is left. Without a usable
// pitch (unset, zero, not finite) or when the station number would not fit
// an int, the station is 0 and the remainder the whole distance from origin.
std::string FormatStation(double distance, double origin, double pitch);

// The next whole line of the open file, without its end; false at its end.
bool ReadLine(FileState& file, std::string& line);
// Writes `line` with CR LF; lost when the file is not open.
void WriteLine(FileState& file, std::string_view line);

// A stake as a reader found it. Set into a record field by field: the
// record's doubles may be unaligned.
struct Stake {
  int kind;
  double value;
};
template <class Row>
void SetStake(Row& row, Stake stake) {
  row.stakeKind = stake.kind;
  row.stakeValue = stake.value;
}

// Cuts for the 127-byte file-state texts.
std::string StateText(std::string_view text);

}  // namespace brennic
