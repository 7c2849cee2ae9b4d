/*
 * Rounds values, converts packed d.mmss angles and parses decimal text, with tolerances that
 * absorb the binary error of decimal fractions. RoundDigits is the core: Round sends modes to it
 * or to RoundHalfEven, and the angle conversions use its mode 0 as a truncation that forgives a
 * value just short of a whole number. RoundAngle goes through seconds and back, so that a carry
 * past 60 comes out right. The functions share no changing state.
 */
#include "numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace brennic {

namespace {

constexpr double kTwoTo53 = 9007199254740992.0;

// 10^k for 0 <= k <= 27, exact in a long double.
long double Pow10(int k) {
  long double p = 1.0L;
  for (int i = 0; i < k; ++i) p *= 10.0L;
  return p;
}

long double ModeConstant(int mode) {
  static const long double kConstants[10] = {0.00001L, 0.10001L, 0.20001L, 0.30001L, 0.40001L,
                                             0.50001L, 0.60001L, 0.70001L, 0.80001L, 0.99999L};
  if (mode < 0 || mode > 9) mode = 5;
  return kConstants[mode];
}

int ClampDigits(int digits) { return std::clamp(digits, 0, 15); }

// n / 10^digits as the double nearest to that decimal.
double Scaled(std::int64_t n, int digits) {
  // Both operands are exact in a double, n being at most 2^53 in magnitude and the power at most
  // 10^15, so only the division rounds.
  return static_cast<double>(n) / static_cast<double>(Pow10(digits));
}

}  // namespace

bool IsZero(double x) { return std::fabs(x) <= 1e-9; }

double RoundDigits(double x, int digits, int mode) {
  if (!std::isfinite(x)) return x;
  digits = ClampDigits(digits);
  long double scaled = static_cast<long double>(x) * Pow10(digits);
  if (std::fabs(scaled) >= kTwoTo53) return x;
  long double c = ModeConstant(mode);
  if (x < 0) c = -c;
  // 2.345 to 2 places by mode 5 scales to about 234.5; adding 0.50001 gives 235.00001, hence 2.35
  // even if the binary value lies a little below the half. The constant takes the sign of x, so
  // -1.5 to 0 places goes to -2.
  auto n = static_cast<std::int64_t>(scaled + c);  // truncates toward zero
  return Scaled(n, digits);
}

double RoundHalfEven(double x, int digits) {
  double t = RoundDigits(x, digits, 0);
  double r = x - t;
  if (digits >= 0 && digits <= 9) {
    double unit = 1.0 / static_cast<double>(Pow10(digits));
    // Only a remainder within 0.00001 of half a unit counts as a tie. For a negative x the
    // remainder is not positive, so it falls through to mode 5.
    if (r >= 0.49999 * unit && r <= 0.50001 * unit) {
      // The product may land just beside a whole number, so it is rounded before the parity test.
      // With 0 digits, 2.5 keeps n = 2, while 3.5 has n = 3 and goes to 4.
      auto n = static_cast<std::int64_t>(RoundDigits(t * static_cast<double>(Pow10(digits)), 0, 5));
      return Scaled(n % 2 == 0 ? n : n + 1, digits);
    }
  }
  return RoundDigits(x, digits, 5);
}

double Round(double x, int digits, int mode) {
  if (x == 0.0) return 0.0;
  if (mode == 10) return RoundHalfEven(x, digits);
  return RoundDigits(x, digits, mode);
}

double DmsToSeconds(double dms) {
  // 12.3045 splits into 12, then 30.45 into 30 and 45, giving 45045 seconds. The tolerance of mode
  // 0 lets a remainder of 29.9999999 count as 30 minutes, leaving a tiny negative second instead
  // of 29 minutes and 99 seconds.
  double deg = RoundDigits(dms, 0, 0);
  double r = (dms - deg) * 100.0;
  double min = RoundDigits(r, 0, 0);
  double sec = (r - min) * 100.0;
  if (sec < -60.0) sec = -60.0;
  if (sec > 60.0) sec = 60.0;
  return (deg * 60.0 + min) * 60.0 + sec;
}

double SecondsToDms(double seconds) {
  // 45045 seconds are 750 whole minutes and 45 seconds; 750 minutes are 12 degrees and 30 minutes,
  // packed as 12.3045.
  double a = RoundDigits(seconds / 60.0, 0, 0);
  double sec = seconds - 60.0 * a;
  double deg = RoundDigits(a / 60.0, 0, 0);
  double min = a - 60.0 * deg;
  return deg + (min + sec / 100.0) / 100.0;
}

double RoundAngle(double dms, int unit, int mode) {
  if (IsZero(dms)) return 0.0;
  if (!std::isfinite(dms) || std::fabs(dms) * 3600.0 >= kTwoTo53) return dms;
  double s = DmsToSeconds(dms);
  switch (unit) {
    case 0:
      s = Round(s / 3600.0, 0, mode) * 3600.0;
      break;
    case 1:
      // 12.3045 is 750.75 minutes; mode 5 makes that 751, or 45060 seconds, which packs as 12.31.
      s = Round(s / 60.0, 0, mode) * 60.0;
      break;
    case 3:
      s = Round(s, 2, mode);
      break;
    default:
      s = Round(s, 0, mode);
      break;
  }
  return SecondsToDms(s);
}

double DmsToRadians(double dms) {
  // The digits are split on the magnitude and the sign is put back last, so both signs carry
  // alike.
  bool negative = dms < 0;
  long double v = std::fabs(static_cast<long double>(dms));
  long double deg = std::trunc(v);
  long double x = (v - deg) * 100.0L;
  long double min = std::trunc(x);
  x = (x - min) * 100.0L;
  long double sec = std::trunc(x);
  long double frac = x - sec;
  if (sec >= 60.0L) {
    if (sec == 99.0L) frac = 0.0L;
    sec = 0.0L;
    min += 1.0L;
  }
  if (min >= 60.0L) {
    if (min == 99.0L) frac = 0.0L;
    min = 0.0L;
    deg += 1.0L;
  }
  const long double pi = std::acos(-1.0L);
  long double degrees = deg + (min + (sec + frac) / 60.0L) / 60.0L;
  auto radians = static_cast<double>(degrees * 2.0L * pi / 360.0L);
  return negative ? -radians : radians;
}

double TextToNumber(std::string_view text) {
  constexpr std::size_t kLookAt = 256;
  constexpr int kSignificant = 18;
  std::size_t end = std::min(text.size(), kLookAt);
  if (std::size_t nul = text.substr(0, end).find('\0'); nul != std::string_view::npos) end = nul;
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  auto isDigit = [](unsigned char c) { return c >= '0' && c <= '9'; };

  std::size_t i = 0;
  while (i < end && at(i) >= 1 && at(i) <= 32) ++i;
  if (i >= end) return 0.0;
  bool negative = false;
  if (at(i) == '-') {
    negative = true;
    ++i;
  }
  if (i < end && at(i) != '.' && !isDigit(at(i))) {
    while (i < end && !(at(i) == '.' || (at(i) >= '1' && at(i) <= '9'))) ++i;
    if (i >= end) return 0.0;
  }
  // Positions count every digit place read; the value is the significant
  // digits scaled by the places between the last of them and the point.
  int places = 0;
  int pointAt = -1;
  if (i < end && at(i) == '.') {
    pointAt = 0;
    ++i;
    while (i < end && at(i) == '0') {
      ++places;
      ++i;
    }
    if (i >= end || !isDigit(at(i))) return 0.0;
  }
  std::int64_t digits = 0;
  int collected = 0;
  int lastCollectedAt = 0;
  for (; i < end; ++i) {
    unsigned char c = at(i);
    if (c == '.') {
      // A later point overwrites an earlier one, so "1.2.3" reads as 12.3.
      pointAt = places;
    } else if (isDigit(c)) {
      ++places;
      if (collected < kSignificant) {
        digits = digits * 10 + (c - '0');
        ++collected;
        lastCollectedAt = places;
      }
    } else {
      break;
    }
  }
  if (collected == 0 || digits == 0) return 0.0;
  // "123.45" collects 12345 with the point after 2 fewer places than digits, so the exponent is
  // -2. An integer of 20 digits keeps 18 and gets exponent 2.
  int exponent = (pointAt < 0 ? places : pointAt) - lastCollectedAt;
  double value;
  if (digits < static_cast<std::int64_t>(kTwoTo53) && exponent >= -22 && exponent <= 22) {
    // Exact operands: one correctly rounded operation.
    double p = static_cast<double>(Pow10(std::abs(exponent)));
    value = exponent < 0 ? static_cast<double>(digits) / p : static_cast<double>(digits) * p;
  } else {
    long double d = static_cast<long double>(digits);
    long double p = std::pow(10.0L, static_cast<long double>(std::abs(exponent)));
    value = static_cast<double>(exponent < 0 ? d / p : d * p);
  }
  return negative ? -value : value;
}

}  // namespace brennic
