#include "Wendor/number.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// The decimal digits of |v| as written shortest, and the power of ten of the
// first digit: |v| = 0.d1d2d3... * 10^(exp10 + 1).
bool ShortestDigits(double v, std::string* digits, int* exp10) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::scientific);
  if (res.ec != std::errc()) return false;
  *res.ptr = '\0';
  const char* e = static_cast<const char*>(std::memchr(buf, 'e', static_cast<std::size_t>(res.ptr - buf)));
  if (e == nullptr) return false;
  digits->clear();
  for (const char* p = buf; p < e; ++p)
    if (*p >= '0' && *p <= '9') digits->push_back(*p);
  *exp10 = std::atoi(e + 1);
  return !digits->empty();
}

}  // namespace

double _f_pi() { return 3.14159265358979323846; }

bool _f_iszero(double x) { return x <= WENDOR_ZERO && x >= -WENDOR_ZERO; }

int _f_round(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::round(x);  // halves away from zero
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

double _f_c_angle(double angle) {
  if (!std::isfinite(angle)) return 0.0;
  double a = std::fmod(angle, kTwoPi);
  if (a < 0.0) a += kTwoPi;
  // fmod of a value just below 0 can come back as 2*pi after the addition.
  if (a >= kTwoPi) a = 0.0;
  return a;
}

double _f_atan(double dy, double dx) {
  if (std::isnan(dy) || std::isnan(dx) || (dx == 0.0 && dy == 0.0)) return 0.0;
  return _f_c_angle(std::atan2(dy, dx));
}

double _f_length(const double* x1, const double* y1, const double* x2, const double* y2) {
  const double dx = (x2 ? *x2 : 0.0) - (x1 ? *x1 : 0.0);
  const double dy = (y2 ? *y2 : 0.0) - (y1 ? *y1 : 0.0);
  return std::hypot(dx, dy);
}

int _DtoA(const double* v, char* out, short decimals) {
  if (out == nullptr) return 0;
  out[0] = '\0';
  if (v == nullptr || !std::isfinite(*v)) return 0;
  const int dec = decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals);
  const double value = *v;

  std::string digits;
  int exp10 = 0;
  if (value == 0.0) {
    digits = "0";
  } else if (!ShortestDigits(value, &digits, &exp10)) {
    return 0;
  }
  // Integer digits: those of the powers 10^exp10 .. 10^0.
  const int intDigits = exp10 >= 0 ? exp10 + 1 : 0;
  // Sign, a carry digit, the integer digits, point, decimals and NUL.
  if (2 + intDigits + 1 + dec + 1 > DTOA_MAX) {
    const int n = std::snprintf(out, DTOA_MAX, "%.*e", dec, value);
    return n < 0 ? 0 : (n < DTOA_MAX ? n : DTOA_MAX - 1);
  }

  // Place the digits on a fixed grid of intDigits + dec positions, one more
  // in front to take a carry.
  const int width = intDigits + dec;
  std::string grid(static_cast<std::size_t>(width + 1), '0');
  // Position of the first digit (power exp10) in grid, after the carry slot.
  const int first = 1 + (intDigits - 1 - exp10);
  bool roundUp = false;
  for (int i = 0; i < static_cast<int>(digits.size()); ++i) {
    const int pos = first + i;
    if (pos < 1) continue;  // cannot happen: leading digits always fit
    if (pos <= width) {
      grid[static_cast<std::size_t>(pos)] = digits[static_cast<std::size_t>(i)];
    } else {
      if (pos == width + 1) roundUp = digits[static_cast<std::size_t>(i)] >= '5';
      break;
    }
  }
  if (roundUp) {
    int i = width;
    while (i >= 0) {
      char& c = grid[static_cast<std::size_t>(i)];
      if (c == '9') {
        c = '0';
        --i;
      } else {
        ++c;
        break;
      }
    }
  }
  // Integer part without leading zeros (at least one digit), then decimals.
  std::string intPart = grid.substr(0, static_cast<std::size_t>(intDigits + 1));
  const std::size_t nz = intPart.find_first_not_of('0');
  intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
  const std::string fracPart = grid.substr(static_cast<std::size_t>(intDigits + 1));
  const bool zero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;

  std::string text;
  if (value < 0.0 && !zero) text.push_back('-');
  text += intPart;
  if (dec > 0) {
    text.push_back('.');
    text += fracPart;
  }
  if (static_cast<int>(text.size()) >= DTOA_MAX) text.resize(DTOA_MAX - 1);
  std::memcpy(out, text.c_str(), text.size() + 1);
  return static_cast<int>(text.size());
}

double _AtoD(const char* text) {
  if (text == nullptr) return 0.0;
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '\v' || *p == '\f') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
  }
  // Only decimal numbers: "inf", "nan" and hexadecimal forms are not read.
  const bool digitFirst = (*p >= '0' && *p <= '9') || (*p == '.' && p[1] >= '0' && p[1] <= '9');
  if (!digitFirst) return 0.0;
  double v = 0.0;
  const char* end = p + std::strlen(p);
  auto res = std::from_chars(p, end, v, std::chars_format::general);
  if (res.ec != std::errc() || !std::isfinite(v)) return 0.0;
  return negative ? -v : v;
}
