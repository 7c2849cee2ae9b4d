// What the four file formats share: records as comma fields, blank
// stripping, number and integer fields, printf-style lines and the station
// text. Lines are whole lines (survey::LineReader); every width is applied to
// a field after it is split off, and never splits a double-byte character.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "store.h"
#include "survey/text.h"

namespace brennic {

// The comma fields of one line; field 0 is the keyword or record code. A
// field past the last one is empty. Split only as far as a reader reads it,
// so the cost of a line is bounded by the fields its record has.
using Record = survey::CommaFields;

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

// TextToDouble over the number fields of one record, noting whether each
// held a finite number: a reader refuses a record with one that does not
// (ODN_ERR_FORMAT), so that no NaN or infinity reaches the records.
class NumberFields {
 public:
  double operator()(std::string_view field) {
    double v = TextToDouble(field);
    finite_ = finite_ && std::isfinite(v);
    return v;
  }
  bool Finite() const { return finite_; }

 private:
  bool finite_ = true;
};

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
