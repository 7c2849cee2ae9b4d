/*
 * Checks the packing by round trips over boundary values, then the two refusals: words without the
 * top bit and parts too large for their fields.
 */
#include "Aldrek/aldrek.h"

#include <gtest/gtest.h>

TEST(Aldrek, PacksAndUnpacksEveryCodeAndFigureDivision) {
  for (int code : {0, 1, 2101, 0x7FFF, 0xFFFF}) {
    for (int div : {0, 1, 44, 255}) {
      ULONG word = MakeAldrek_Code(0, static_cast<WORD>(code), static_cast<BYTE>(div), 0);
      // Kind and sub start away from the expected 0, so a part left unwritten fails.
      int kind = -1;
      WORD gotCode = 1;
      BYTE gotDiv = 1, sub = 1;
      ASSERT_EQ(BreakAldrek_Code(word, &kind, &gotCode, &gotDiv, &sub, 2), 1) << code << " " << div;
      EXPECT_EQ(gotCode, code);
      EXPECT_EQ(gotDiv, div);
      EXPECT_EQ(kind, 0);
      EXPECT_EQ(sub, 0);
    }
  }
}

TEST(Aldrek, KindAndSubCodeTravelToo) {
  // Gives 0xFF0C0BB9: marker, kind 7 and sub 15 fill the top byte, 12 is 0x0C and 3001 is 0x0BB9.
  ULONG word = MakeAldrek_Code(7, 3001, 12, 15);
  int kind = 0;
  BYTE sub = 0;
  ASSERT_EQ(BreakAldrek_Code(word, &kind, nullptr, nullptr, &sub, 2), 1);
  EXPECT_EQ(kind, 7);
  EXPECT_EQ(sub, 15);
}

TEST(Aldrek, AWordThatWasNeverPackedDoesNotUnpack) {
  WORD code = 9;
  BYTE div = 9;
  for (ULONG word : {0u, 1u, 0x7FFFFFFFu}) {
    EXPECT_EQ(BreakAldrek_Code(word, nullptr, &code, &div, nullptr, 2), 0);
  }
  EXPECT_EQ(code, 9);  // nothing written
  EXPECT_EQ(div, 9);
}

TEST(Aldrek, PartsThatDoNotFitGiveAWordThatDoesNotUnpack) {
  EXPECT_EQ(MakeAldrek_Code(8, 1, 1, 0), 0u);
  EXPECT_EQ(MakeAldrek_Code(-1, 1, 1, 0), 0u);
  EXPECT_EQ(MakeAldrek_Code(0, 1, 1, 16), 0u);
}
