#include "numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace {

using namespace brennic;

struct RoundCase {
  double x;
  int digits;
  int mode;
  double want;
};

TEST(Numeric, RoundByMode) {
  const RoundCase cases[] = {
      {1.2345, 3, 5, 1.235},        {1.234499995, 3, 5, 1.235},  // within the 0.00001 tolerance
      {1.2344999, 3, 5, 1.234},     {-1.2345, 3, 5, -1.235},
      {1.2349, 3, 0, 1.234},        {1.2341, 3, 9, 1.235},
      {1.2340000001, 3, 9, 1.234},  {1.25, 1, 4, 1.2},  // mode 4 rounds up from six tenths
      {1.26, 1, 4, 1.3},           {1.25, 1, 77, 1.3},  // unknown mode: 5
      {2.5, 0, 10, 2.0},            {3.5, 0, 10, 4.0},
      {2.51, 0, 10, 3.0},           {-2.5, 0, 10, -3.0},  // negative: as mode 5
      {1.245, 2, 10, 1.24},         {1.255, 2, 10, 1.26},
      {0.0, 3, 5, 0.0},             {0.0, 0, 9, 0.0},
      {0.0, 2, 10, 0.0},            {123.456, -2, 5, 123.0},  // digits clamped to 0
      {0.1234567890123456, 20, 0, 0.123456789012345},  // clamped to 15
      // Each mode's threshold: mode m carries from a fraction of 1 - m/10 -
      // 0.00001 of the last place (mode 9 from 0.00001), no sooner.
      {10.999985, 0, 0, 10.0},     {10.999995, 0, 0, 11.0},
      {10.899985, 0, 1, 10.0},     {10.899995, 0, 1, 11.0},
      {10.799985, 0, 2, 10.0},     {10.799995, 0, 2, 11.0},
      {10.699985, 0, 3, 10.0},     {10.699995, 0, 3, 11.0},
      {10.599985, 0, 4, 10.0},     {10.599995, 0, 4, 11.0},
      {10.499985, 0, 5, 10.0},     {10.499995, 0, 5, 11.0},
      {10.399985, 0, 6, 10.0},     {10.399995, 0, 6, 11.0},
      {10.299985, 0, 7, 10.0},     {10.299995, 0, 7, 11.0},
      {10.199985, 0, 8, 10.0},     {10.199995, 0, 8, 11.0},
      {10.000005, 0, 9, 10.0},     {10.000015, 0, 9, 11.0},
      {-10.499985, 0, 5, -10.0},   {-10.499995, 0, 5, -11.0},  // magnitude, sign kept
  };
  for (const RoundCase& c : cases) {
    EXPECT_DOUBLE_EQ(Round(c.x, c.digits, c.mode), c.want) << c.x << " " << c.digits << " " << c.mode;
  }
}

TEST(Numeric, RoundLeavesWhatItCannotScale) {
  const double inf = std::numeric_limits<double>::infinity();
  for (int mode : {0, 5, 9, 10}) {
    EXPECT_EQ(Round(1e100, 3, mode), 1e100);
    EXPECT_EQ(Round(-1e100, 15, mode), -1e100);
    EXPECT_EQ(Round(inf, 3, mode), inf);
    EXPECT_EQ(Round(-inf, 3, mode), -inf);
    EXPECT_TRUE(std::isnan(Round(std::nan(""), 3, mode)));
    EXPECT_EQ(Round(10000000000000.5, 3, mode), 10000000000000.5);  // 1e16 > 2^53 once scaled
    EXPECT_EQ(Round(9000000000000.25, 1, 0), 9000000000000.2);
  }
  EXPECT_TRUE(std::isnan(RoundAngle(std::nan(""), 2, 5)));
  for (double angle : {1e100, -1e100, 1e300, 2.6e12, inf, -inf}) {  // 2.6e12 degrees: past 2^53 seconds
    for (int unit : {0, 1, 2, 3}) EXPECT_EQ(RoundAngle(angle, unit, 5), angle) << angle << " " << unit;
  }
  EXPECT_EQ(RoundAngle(2.4e12, 0, 5), 2.4e12);  // still whole degrees: rounded, and exact
  EXPECT_TRUE(std::isnan(DmsToRadians(std::nan(""))));
  EXPECT_TRUE(std::isnan(DmsToRadians(inf)));
}

struct AngleCase {
  double dms;
  int unit;
  double want;
};

TEST(Numeric, RoundAngleToItsUnit) {
  const AngleCase cases[] = {
      {12.345678, 2, 12.3457},  // 56.78" to 57"
      {12.345959, 2, 12.35},    // carries into the minutes
      {12.3456, 1, 12.35},      {12.3456, 0, 13.0},
      {12.345678, 3, 12.345678}, {12.34567891, 3, 12.345679},
      {12.345678, 5, 12.3457},  // the default digits: whole seconds
      {1e-10, 2, 0.0},
  };
  for (const AngleCase& c : cases) EXPECT_NEAR(RoundAngle(c.dms, c.unit, 5), c.want, 1e-12) << c.dms << " " << c.unit;
  EXPECT_NEAR(DmsToSeconds(12.3456), 45296.0, 1e-9);
  EXPECT_NEAR(SecondsToDms(45296.0), 12.3456, 1e-12);
}

TEST(Numeric, DmsToRadians) {
  EXPECT_DOUBLE_EQ(DmsToRadians(90.0), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(DmsToRadians(-30.0), -std::numbers::pi / 6);
  EXPECT_NEAR(DmsToRadians(12.35), (12 + 35 / 60.0) * std::numbers::pi / 180, 1e-15);  // 12.3499999... is 12°35'
  EXPECT_DOUBLE_EQ(DmsToRadians(10.59995), DmsToRadians(11.0));  // 59'99.5": the carry drops the fraction
  EXPECT_NEAR(DmsToRadians(12.3045), (12 + 30 / 60.0 + 45 / 3600.0) * std::numbers::pi / 180, 1e-12);
}

struct TextCase {
  const char* text;
  double want;
};

TEST(Numeric, TextToNumber) {
  const TextCase cases[] = {
      {"  -12.50", -12.5},
      {".05", 0.05},
      {"0.05", 0.05},
      {"+1.5", 1.5},
      {"abc", 0.0},
      {"", 0.0},
      {"1.2.3", 12.3},  // the last point counts
      {"12,5", 12.0},
      {"\t\r\n7", 7.0},
      {"x-3", 3.0},  // the sign only counts first
      {"-.5", -0.5},
      {".", 0.0},
      {".x", 0.0},
      {"000", 0.0},
      {"123456789012345678", 123456789012345678.0},
      {"12345678901234567890", 12345678901234567800.0},  // 20 integer digits keep their scale
      {"1234567890123456789.5", 1234567890123456780.0},
      {"0.12345678901234567891", 0.12345678901234567},  // fraction beyond 18 digits dropped
      {"1e5", 1.0},  // no exponent
  };
  for (const TextCase& c : cases) EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.want) << '"' << c.text << '"';
  EXPECT_EQ(TextToNumber(std::string(300, ' ') + "5"), 0.0);  // looks at 256 bytes only
  EXPECT_EQ(TextToNumber(std::string("5\0" "6", 3)), 5.0);   // a NUL ends the text
  EXPECT_EQ(TextToNumber(std::string(400, '9')), TextToNumber(std::string(256, '9')));
  EXPECT_TRUE(std::isfinite(TextToNumber(std::string(256, '9'))));
}

TEST(Numeric, IsZero) {
  EXPECT_TRUE(IsZero(1e-9));
  EXPECT_TRUE(IsZero(-1e-9));
  EXPECT_FALSE(IsZero(1.1e-9));
  EXPECT_FALSE(IsZero(std::nan("")));
}

}  // namespace
