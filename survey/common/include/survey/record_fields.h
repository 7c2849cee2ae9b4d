// Fields of the survey libraries' comma-separated text records: blank
// trimming, the fields of a line, the leading number of a field, and printf
// formatting into a string. Numbers are read and written without regard to
// the locale.
#pragma once

#include <string>
#include <string_view>

#include "survey/text.h"

namespace survey {

// `text` without blanks (space, tab, CR, LF, VT, FF) at both ends, or at its
// start only.
std::string_view TrimBlanks(std::string_view text);
std::string_view TrimLeft(std::string_view text);

// The comma-separated fields of `line`, split only as far as they are read
// (CommaFields). The line must outlive them.
using Fields = CommaFields;
inline Fields SplitFields(std::string_view line) { return Fields(line); }

// Field `index` of `fields`, trimmed of blanks; empty when there is no such
// field.
std::string_view FieldAt(const Fields& fields, std::size_t index);

// The leading decimal number of `text` ([+-]digits[.digits][e[+-]digits]):
// 0 when there is none, or when it is too large for a double. "5.000x" is 5.
double LeadingNumber(std::string_view text);

// The leading integer of `text` ([+-]digits): 0 when there is none; it stops
// at the first character that is no digit ("5.000" is 5) and is held to the
// range of int.
int LeadingInteger(std::string_view text);

// printf into a string of any length.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace survey
