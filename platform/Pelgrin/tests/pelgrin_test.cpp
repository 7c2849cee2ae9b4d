/*
 * Checks the rounding through a field book object, first with host conditions and then with the
 * caller's preset alone. The host state is global and outlives a test, so each one resets it at
 * both ends; the opening reset matters because a failed ASSERT leaves before the closing one.
 */
#include "Pelgrin/pelgrin.h"

#include <gtest/gtest.h>

#include "Pelgrin/testing.h"
#include "Tenvrik/tenvrik.h"

namespace {

ShboCalJkn Conditions() {
  ShboCalJkn j{};
  j.dstDecimals = 3;
  j.dstRound = SVY_ROUND_DOWN;
  j.hAngDecimals = 4;
  j.hAngRound = SVY_ROUND_HALF;
  j.hgtDecimals = 2;
  j.hgtRound = SVY_ROUND_UP;
  return j;
}

TEST(Pelgrin, RoundsByTheConditionsItWasGiven) {
  pelgrin::ResetCalJkn();
  pelgrin::SetCalJkn(Conditions());
  ShbJ_Nt book;
  int d = -1;
  EXPECT_DOUBLE_EQ(book.RndDst(12.5, &d), 13.0);  // cleared conditions until filled
  EXPECT_EQ(d, 0);
  ShboCalJkn jkn{};
  jkn.kind = 1;
  ASSERT_EQ(book.GetCalJkn(jkn), 0);
  EXPECT_EQ(WORD{jkn.dstRound}, SVY_ROUND_DOWN);  // a copy: the field is unaligned
  ASSERT_TRUE(pelgrin::LastPreset().has_value());
  EXPECT_EQ(pelgrin::LastPreset()->kind, 1);
  EXPECT_DOUBLE_EQ(book.RndDst(12.34567, &d), 12.345);
  EXPECT_EQ(d, 3);
  // The packed seconds 30.49 round to 30 at four decimals.
  EXPECT_NEAR(book.RndDms(123.453049, &d), 123.4530, 1e-9);
  EXPECT_EQ(d, 4);
  // Two decimals rounded up: 1.451 lies above 1.45, so it becomes 1.46.
  EXPECT_DOUBLE_EQ(book.RndIhFs(1.451), 1.46);
  pelgrin::ResetCalJkn();
}

TEST(Pelgrin, WithoutHostConditionsThePresetStandsAndAFailureChangesNothing) {
  pelgrin::ResetCalJkn();
  ShbJ_Nt book;
  ShboCalJkn jkn = Conditions();
  ASSERT_EQ(book.GetCalJkn(jkn), 0);
  EXPECT_EQ(jkn.hgtDecimals, 2);
  EXPECT_DOUBLE_EQ(book.RndIhFs(1.451), 1.46);
  pelgrin::FailGetCalJkn(-3);
  // All zeros, so taking these conditions by mistake would round the height below to 1.
  ShboCalJkn other{};
  EXPECT_EQ(book.GetCalJkn(other), -3);
  EXPECT_DOUBLE_EQ(book.RndIhFs(1.451), 1.46);  // still the first conditions
  EXPECT_EQ(book.GetCalJkn(other), 0);          // the failure was once
  pelgrin::ResetCalJkn();
}

}  // namespace
