/*
 * Checks trimming, field access, number prefixes and formatting against literal results. Each text
 * of the number table goes through both readers, because they stop at different characters.
 */
#include "survey/record_fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(RecordFields, TrimAndSplit) {
  EXPECT_EQ(survey::TrimBlanks(" \t a b \r\n"), "a b");
  EXPECT_EQ(survey::TrimLeft("  a  "), "a  ");
  const auto fields = survey::SplitFields("J07, 1 ,名前,,x");
  EXPECT_EQ(survey::FieldAt(fields, 1), "1");
  EXPECT_EQ(fields[1], " 1 ");  // as it stands
  EXPECT_EQ(survey::FieldAt(fields, 2), "名前");
  EXPECT_EQ(survey::FieldAt(fields, 4), "x");
  EXPECT_EQ(survey::FieldAt(fields, 3), "");  // read after a later one
  EXPECT_EQ(survey::FieldAt(fields, 9), "");
}

TEST(RecordFields, LeadingNumbers) {
  struct Case {
    const char* text;
    double number;
    int integer;
  };
  // "1e999" shows the difference: too large for a double, it gives 0, while the integer reader
  // stops at the 'e' with 1.
  const Case cases[] = {
      {"", 0, 0},         {"5.000", 5, 5},        {"-1.25x", -1.25, -1}, {"+.5", 0.5, 0},
      {"1e3", 1000, 1},   {"1e", 1, 1},           {"abc", 0, 0},         {".", 0, 0},
      {"-", 0, 0},        {"1e999", 0, 1},        {"inf", 0, 0},         {"99999999999", 99999999999.0, INT_MAX},
      {"-99999999999", -99999999999.0, INT_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(survey::LeadingNumber(c.text), c.number) << c.text;
    EXPECT_EQ(survey::LeadingInteger(c.text), c.integer) << c.text;
  }
}

TEST(RecordFields, FormatOfAnyLength) {
  EXPECT_EQ(survey::Format("%d,%s,", 3, "x"), "3,x,");
  // 301 digits, the point and three decimals make 305 characters, more than the 256-byte buffer
  // holds, so this takes the second formatting pass.
  EXPECT_EQ(survey::Format("%.3lf", 1e300).size(), 305u);
}

}  // namespace
