/*
 * Rounds plain values and packed ddd.mmss angles, leaving the digit rounding to CmpMaru. An angle
 * is split into degrees, minutes and seconds from its decimal text, rounded as a count of seconds,
 * and packed again through text. The work is done on the absolute value and the sign is put back
 * last, so rounding down goes towards zero for negative angles too.
 */
#include "Tenvrik/tenvrik.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "Abrol/abrol.h"

namespace {

int MaruMode(int code) {
  switch (code) {
    case SVY_ROUND_DOWN: return ABROL_MARU_DOWN;
    case SVY_ROUND_UP: return ABROL_MARU_UP;
    default: return ABROL_MARU_HALF;
  }
}

int ClampDecimals(int decimals) { return decimals < 0 ? 0 : (decimals > SVY_MAX_DECIMALS ? SVY_MAX_DECIMALS : decimals); }

// The seconds of each unit that a number of packed decimals below 4 keeps.
constexpr double kUnitSeconds[4] = {3600.0, 600.0, 60.0, 10.0};

}  // namespace

double Svy_MarRtn(double value, int decimals, int code) {
  // CmpMaru is passed one more than the decimals kept: 3 decimals pass 4.
  return CmpMaru(value, ClampDecimals(decimals) + 1, MaruMode(code));
}

double Svy_MarRtn_Ang(double angle, int decimals, int code) {
  if (!std::isfinite(angle)) return angle;
  decimals = ClampDecimals(decimals);
  // Degrees, minutes and seconds from the digits of the shortest text.
  char text[400];
  auto [end, ec] = std::to_chars(text, text + sizeof text, std::fabs(angle), std::chars_format::fixed);
  if (ec != std::errc()) return angle;
  std::string all(text, end);
  std::size_t point = all.find('.');
  std::string fraction = point == std::string::npos ? std::string() : all.substr(point + 1);
  // Pads to mmss, so that 10.3 reads as 30 minutes 00 seconds and not as 3 minutes.
  fraction.resize(fraction.size() < 4 ? 4 : fraction.size(), '0');
  double degrees = std::floor(std::fabs(angle));
  double minutes = (fraction[0] - '0') * 10.0 + (fraction[1] - '0');
  std::string secondsText = fraction.substr(2, 2) + "." + fraction.substr(4);
  double seconds = 0.0;
  std::from_chars(secondsText.data(), secondsText.data() + secondsText.size(), seconds);

  const int mode = MaruMode(code);
  double total = 0.0;  // rounded, in seconds
  int secondDecimals = 0;
  if (decimals >= 4) {
    secondDecimals = decimals - 4;
    total = (degrees * 60.0 + minutes) * 60.0 + CmpMaru(seconds, secondDecimals + 1, mode);
  } else {
    double unit = kUnitSeconds[decimals];
    double exact = (degrees * 60.0 + minutes) * 60.0 + seconds;
    // Counts in whole units: 10.3029 to 2 decimals is 37829 seconds, 630.48 minutes, so 630 and
    // then 37800 seconds.
    total = CmpMaru(exact / unit, 1, mode) * unit;
  }
  // Back to the packed form, carrying 60 seconds and 60 minutes.
  const double scale = std::pow(10.0, secondDecimals);
  // Whole ticks of the last digit kept make the carry exact: 10.59595 to 4 decimals gives 39600
  // ticks, which is 660 minutes or 11 degrees.
  double ticks = std::round(total * scale);
  double secondTicks = std::fmod(ticks, 60.0 * scale);
  double wholeMinutes = (ticks - secondTicks) / (60.0 * scale);
  double outMinutes = std::fmod(wholeMinutes, 60.0);
  double outDegrees = (wholeMinutes - outMinutes) / 60.0;
  char packed[400];
  // The zero padding keeps the seconds in place: 9.5 seconds at one decimal is 95 ticks, written
  // 095.
  std::snprintf(packed, sizeof packed, "%.0f.%02d%0*.0f", outDegrees, static_cast<int>(outMinutes),
                2 + secondDecimals, secondTicks);
  double result = 0.0;
  std::string packedText(packed);
  std::from_chars(packedText.data(), packedText.data() + packedText.size(), result);
  // Keeps a small negative angle that rounds away from coming back as -0.0.
  if (result == 0.0) return 0.0;
  return angle < 0 ? -result : result;
}
