/*
 * Turns pieces of a text record into trimmed views, numbers and formatted strings. LeadingNumber
 * scans for the numeric prefix itself and hands just that span to from_chars, while LeadingInteger
 * adds up the digits as it goes. FieldAt joins the on-demand splitting of the fields to
 * TrimBlanks, so its result is still a view into the caller's line.
 */
#include "survey/record_fields.h"

#include <charconv>
#include <climits>
#include <cstdarg>
#include <cstdio>

namespace survey {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string_view TrimLeft(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  return text.substr(start);
}

std::string_view TrimBlanks(std::string_view text) {
  text = TrimLeft(text);
  std::size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return text.substr(0, end);
}

std::string_view FieldAt(const Fields& fields, std::size_t index) { return TrimBlanks(fields[index]); }

double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t digitsStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  std::size_t digits = i - digitsStart;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    digits += i - fraction;
  }
  // Digits on either side of the point are enough: "+.5" goes on, "." and "-" end here. Past this
  // line the text is not empty, which text[0] below relies on.
  if (digits == 0) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponent = j;
    while (j < text.size() && IsDigit(text[j])) ++j;
    // An exponent counts only with a digit of its own: "1e" leaves i at the 'e' and gives 1, "1e3"
    // gives 1000.
    if (j > exponent) i = j;
  }
  // from_chars takes no leading '+'.
  std::size_t start = text[0] == '+' ? 1 : 0;
  double value = 0.0;
  const auto result = std::from_chars(text.data() + start, text.data() + i, value);
  if (result.ec != std::errc()) return 0.0;
  return value;
}

int LeadingInteger(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    // Holding the value at INT_MAX + 1 after each digit keeps long long from overflowing on long
    // input, and still lets a negated value reach INT_MIN.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // The first vsnprintf uses up args, so the second pass for longer texts needs its own copy.
  va_copy(copy, args);
  char small[256];
  const int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  std::string out;
  if (n < 0) {
    va_end(copy);
    return out;
  }
  if (static_cast<std::size_t>(n) < sizeof small) {
    out.assign(small, n);
  } else {
    // One byte more for the terminator that vsnprintf writes; the resize to n drops it again.
    out.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, copy);
    out.resize(n);
  }
  va_end(copy);
  return out;
}

}  // namespace survey
