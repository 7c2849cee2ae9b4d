/*
 * Turns text fields into numbers and back, and moves whole lines between a handle's file and the
 * format readers and writers. The number conversions report no error: text without a number gives
 * 0, and an integer too large for int is held at the nearest limit. ReadLine and WriteLine check
 * the open direction themselves, so on a closed handle, or one opened the other way, the first
 * returns false and the second writes nothing.
 */
#include "lines.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "numeric.h"
#include "survey/text.h"
#include "win/cp932.h"

namespace brennic {

bool StartsWith(std::string_view line, std::string_view keyword) {
  return !keyword.empty() && line.substr(0, keyword.size()) == keyword;
}

std::string StripBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ') out.push_back(c);
  if (std::size_t lf = out.find('\n'); lf != std::string::npos) out.erase(lf, 1);
  return out;
}

int TextToInt(std::string_view text) {
  std::size_t i = 0;
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < text.size() && space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  // One past INT_MAX is the magnitude of INT_MIN, so "-2147483648" converts exactly while a
  // positive value ends at 2147483647. Holding the value after each digit keeps the next
  // multiplication within long long.
  constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kLimit) value = kLimit;
  }
  if (negative) return static_cast<int>(-value);
  return static_cast<int>(value >= kLimit ? kLimit - 1 : value);
}

double TextToDouble(std::string_view text) {
  // A NUL-terminated copy; an embedded NUL ends the number.
  if (text.empty()) return 0.0;
  char small[64];
  if (text.size() < sizeof small) {
    std::memcpy(small, text.data(), text.size());
    small[text.size()] = '\0';
    return std::strtod(small, nullptr);
  }
  std::string copy(text);
  return std::strtod(copy.c_str(), nullptr);
}

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  // This pass only measures. It uses up args, hence the copy for the second pass, which needs one
  // more byte for the NUL that is cut off afterwards.
  int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string out;
  if (size > 0) {
    out.resize(static_cast<std::size_t>(size) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<std::size_t>(size));
  }
  va_end(again);
  return out;
}

std::string FormatStation(double distance, double origin, double pitch) {
  double d = distance - origin;
  double n = 0.0;
  double p = d;
  if (std::isfinite(pitch) && !IsZero(pitch) && std::isfinite(d)) {
    if (d >= 0) {
      n = std::trunc(d / pitch);
      p = std::fmod(d, pitch);
    } else {
      // Floor keeps the remainder positive before the origin: d = -5 with pitch 20 gives n = -1
      // and p = 15, so "-1+15.0000".
      n = std::floor(d / pitch);
      p = d - n * pitch;
    }
    // Written as a negation so that a NaN would fail it too; the cast to int below needs a value
    // in range.
    if (!(std::fabs(n) < 2147483648.0)) {
      n = 0.0;
      p = d;
    }
  }
  int station = static_cast<int>(n);
  if (p > 0) return Format("%d+%.4f", station, Round(p, 3, 5));
  return Format("%d", station);
}

bool ReadLine(FileState& file, std::string& line) {
  if (file.file == nullptr || file.writing) return false;
  return survey::LineReader(file.file).Next(line);
}

void WriteLine(FileState& file, std::string_view line) {
  if (file.file == nullptr || !file.writing) return;
  survey::WriteLine(file.file, line);
}

std::string StateText(std::string_view text) { return cp932::Cut(text, 127); }

}  // namespace brennic
