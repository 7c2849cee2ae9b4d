/*
 * Pins down the scalar helpers: zero test, rounding, angles, length, and the conversion of numbers
 * to and from text. Most tests walk a table of inputs and expected results, with NaN, infinity and
 * overflow beside the ordinary values. The DtoA helper wraps _DtoA and checks its returned length
 * on each call. The last test chains _DtoA and _AtoD, the pair that rounds a value to 4 decimals.
 */
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "test_util.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The tolerance includes its limit: 1e-9 counts as zero and 1.1e-9 does not.
TEST(Number, ZeroTestTolerance) {
  struct Case {
    double x;
    bool zero;
  } cases[] = {{0.0, true}, {1e-9, true}, {-1e-9, true}, {1.1e-9, false}, {-1e-8, false}, {1e-4, false},
               {kNaN, false}, {kInf, false}};
  for (const Case& c : cases) EXPECT_EQ(_f_iszero(c.x), c.zero) << c.x;
}

// Values beyond int stop at INT_MAX or INT_MIN and NaN gives 0; 500.3 / 0.5 is about 1000.6 and so
// gives 1001.
TEST(Number, RoundHalfAwayFromZero) {
  struct Case {
    double x;
    int r;
  } cases[] = {{2.5, 3},      {-2.5, -3},        {2.4999, 2},      {-0.4, 0},       {500.0 / 0.5, 1000},
               {500.3 / 0.5, 1001}, {1e20, INT_MAX}, {-1e20, INT_MIN}, {kNaN, 0}};
  for (const Case& c : cases) EXPECT_EQ(_f_round(c.x), c.r) << c.x;
}

TEST(Number, AnglesLieInOneTurn) {
  struct Case {
    double in, out;
  } cases[] = {{2 * kPiT, 0.0}, {-kPiT / 2, 3 * kPiT / 2}, {7 * kPiT, kPiT}, {kNaN, 0.0}, {kInf, 0.0}};
  for (const Case& c : cases) EXPECT_NEAR(_f_c_angle(c.in), c.out, 1e-12) << c.in;
  // Adding a full turn to -1e-300 rounds to exactly 2 * pi in a double, which is outside the
  // half-open range, so this case needs its own check.
  const double tiny = _f_c_angle(-1e-300);
  EXPECT_GE(tiny, 0.0);
  EXPECT_LT(tiny, 2 * kPiT);

  struct AtanCase {
    double dy, dx, a;
  } atans[] = {{0, 0, 0}, {1, 0, kPiT / 2}, {0, -1, kPiT}, {-1, 0, 3 * kPiT / 2}, {kNaN, 1, 0}};
  for (const AtanCase& c : atans) EXPECT_NEAR(_f_atan(c.dy, c.dx), c.a, 1e-12) << c.dy << "," << c.dx;
}

TEST(Number, LengthOfPointerArguments) {
  const double x1 = 1, y1 = 1, x2 = 4, y2 = 5;
  EXPECT_DOUBLE_EQ(_f_length(&x1, &y1, &x2, &y2), 5.0);
  // A null start coordinate counts as 0.
  EXPECT_DOUBLE_EQ(_f_length(nullptr, nullptr, &x2, &y2), std::hypot(4.0, 5.0));
}

std::string DtoA(double v, short dec) {
  char buf[DTOA_MAX];
  // The filler makes a missing terminator show up as a wrong length.
  std::memset(buf, 'X', sizeof buf);
  const int n = _DtoA(&v, buf, dec);
  EXPECT_EQ(n, static_cast<int>(std::strlen(buf)));
  EXPECT_LT(n, DTOA_MAX);
  return buf;
}

TEST(Number, DtoARoundsHalfAwayFromZero) {
  // 2.675 is stored slightly below its decimal value yet must give 2.68, so rounding goes by the
  // decimal digits. A result of zero loses its minus sign, and decimals are held to 0..15.
  struct Case {
    double v;
    short dec;
    const char* text;
  } cases[] = {
      {1.5, 4, "1.5000"},           {12.34565, 4, "12.3457"},       {-12.34565, 4, "-12.3457"},
      {2.675, 2, "2.68"},           {0.125, 2, "0.13"},             {-0.00005, 4, "-0.0001"},
      {0.00004, 4, "0.0000"},       {-0.00004, 4, "0.0000"},        {9.99995, 4, "10.0000"},
      {123456.78905, 4, "123456.7891"}, {2.5, 0, "3"},              {-2.5, 0, "-3"},
      {0.0, 3, "0.000"},            {-0.0, 2, "0.00"},              {1e-20, 4, "0.0000"},
      {100.0, 3, "100.000"},        {0.1, -1, "0"},                 {1.0 / 3.0, 20, "0.333333333333333"},
  };
  for (const Case& c : cases) EXPECT_EQ(DtoA(c.v, c.dec), c.text) << c.v << " with " << c.dec;
}

TEST(Number, DtoABoundsItsOutput) {
  EXPECT_EQ(DtoA(1e60, 4), "1.0000e+60");
  EXPECT_EQ(DtoA(-1.5e300, 15).substr(0, 4), "-1.5");
  // Two characters for "1.", 15 decimals and five for "e+308" make 22.
  EXPECT_EQ(DtoA(std::numeric_limits<double>::max(), 15).size(), 22u);
  EXPECT_EQ(DtoA(kNaN, 4), "");
  EXPECT_EQ(DtoA(-kInf, 4), "");
  // The old text shows that a null value still empties the buffer.
  char buf[8] = "keep";
  EXPECT_EQ(_DtoA(nullptr, buf, 4), 0);
  EXPECT_STREQ(buf, "");
  double v = 1.0;
  EXPECT_EQ(_DtoA(&v, nullptr, 4), 0);
}

// Reading stops at the first character that cannot continue the number, so "1,234" gives 1; "inf",
// "nan" and an overflowing exponent give 0.
TEST(Number, AtoDReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double v;
  } cases[] = {{"  12.5abc", 12.5}, {"-3", -3.0},   {"+4.25", 4.25},  {".5", 0.5},   {"1e-3", 0.001},
               {"1,234", 1.0},      {"abc", 0.0},   {"", 0.0},        {"inf", 0.0},  {"nan", 0.0},
               {"-", 0.0},          {"1e999", 0.0}, {"\t7", 7.0},     {"1e100", 1e100}, {"0.001", 0.001}};
  for (const Case& c : cases) EXPECT_EQ(_AtoD(c.text), c.v) << c.text;
  EXPECT_EQ(_AtoD(nullptr), 0.0);
}

TEST(Number, FourDecimalRoundTrip) {
  // A coordinate is rounded to 4 decimals by writing and reading it.
  struct Case {
    double v, rounded;
  } cases[] = {{12.34565, 12.3457}, {-7.00004, -7.0}, {0.12345, 0.1235}, {99999.99995, 100000.0}};
  for (const Case& c : cases) {
    char buf[DTOA_MAX];
    _DtoA(&c.v, buf, 4);
    EXPECT_EQ(_AtoD(buf), c.rounded) << c.v;
  }
}

}  // namespace
