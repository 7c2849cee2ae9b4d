// The text layout and the project's text metric.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "Sulvar/genestr.h"
#include "Sulvar/strtype.h"

namespace {

// Corners are compared in order, so the starting corner and the direction count as well. The count
// is asserted first because a longer polygon would index past the end of `want`. The tolerance
// absorbs rounding, as the cosine of a quarter turn is not exactly 0 in floating point.
void ExpectCorners(const POLY& got, const std::vector<PT>& want, const char* what) {
  ASSERT_EQ(got.GetNo(), static_cast<int>(want.size())) << what;
  for (int i = 0; i < got.GetNo(); ++i) {
    EXPECT_NEAR(got[i].x, want[static_cast<std::size_t>(i)].x, 1e-12) << what << " corner " << i;
    EXPECT_NEAR(got[i].y, want[static_cast<std::size_t>(i)].y, 1e-12) << what << " corner " << i;
  }
}

// The spacing rows show the count of gaps: "ABC" is 3 · 1.0 + 2 · 0.25 = 3.5, while a single "A"
// has no gap and stays 1.0 even with spacing 9.
TEST(StrType, WidthCountsOneAndTwoByteCharactersAndTheSpacingBetween) {
  struct Case {
    const char* text;
    double height, ratio, spacing, width;
  };
  const Case cases[] = {
      {"12.50", 2.0, 1.0, 0.0, 5.0},   // five one-byte characters of 0.5·h
      {"DL=8.000", 1.5, 1.0, 0.0, 6.0},
      {"地盤", 2.0, 1.0, 0.0, 4.0},     // two-byte characters are h wide
      {"地A", 2.0, 0.5, 0.0, 1.5},      // the ratio narrows both kinds
      {"ABC", 2.0, 1.0, 0.25, 3.5},    // spacing between, not around
      {"A", 2.0, 1.0, 9.0, 1.0},
      {"", 2.0, 1.0, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    // The constructor takes ratio before height, the reverse of the table's order.
    STRTYPE t(c.text, PT(0, 0), c.ratio, c.height, c.spacing, 0.0, 0.0, 0.0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(t.GetWidth(), c.width) << c.text;
  }
}

// Worked rows: right and top start at offset (-5, -2), so the first corner is (25, 0). Centred
// with margin 0.5, x runs from -2.5 - 0.5 to 2.5 + 0.5 about 30, giving 27 to 33. At the quarter
// turn the offset (5, 2) becomes (-2, 5), the corner (28, 7).
TEST(StrType, TheBoxIsPlacedByItsReferenceGrownByTheMarginAndTurnedAboutTheOrigin) {
  // "12.50" of height 2: a 5 x 2 box.
  struct Case {
    BYTE reference;
    double angle, margin;
    std::vector<PT> corners;
  };
  // An origin away from (0, 0) makes a turn about the wrong point show up in the corners.
  const PT o(30, 2);
  const Case cases[] = {
      {STRTYPE_LEFT | STRTYPE_BASE, 0.0, 0.0, {PT(30, 2), PT(35, 2), PT(35, 4), PT(30, 4)}},
      {STRTYPE_CENTER | STRTYPE_MIDDLE, 0.0, 0.0, {PT(27.5, 1), PT(32.5, 1), PT(32.5, 3), PT(27.5, 3)}},
      {STRTYPE_RIGHT | STRTYPE_TOP, 0.0, 0.0, {PT(25, 0), PT(30, 0), PT(30, 2), PT(25, 2)}},
      {STRTYPE_CENTER | STRTYPE_BASE, 0.0, 0.5, {PT(27, 1.5), PT(33, 1.5), PT(33, 4.5), PT(27, 4.5)}},
      // A quarter turn: the base line runs up from the origin.
      {STRTYPE_LEFT | STRTYPE_BASE, std::numbers::pi / 2, 0.0, {PT(30, 2), PT(30, 7), PT(28, 7), PT(28, 2)}},
  };
  for (const Case& c : cases) {
    STRTYPE t("12.50", o, 1.0, 2.0, 0.0, c.angle, 0.0, 0.0, c.reference, 0, 0);
    POLY box;
    EXPECT_EQ(t._Polygon(&box, c.margin), 4);
    ExpectCorners(box, c.corners, "reference");
  }
}

TEST(StrType, ATextWithoutTextOrAPositiveFiniteHeightHasNoBox) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* text;
    double height, angle;
  };
  const Case cases[] = {{"", 2.0, 0.0}, {nullptr, 2.0, 0.0}, {"A", 0.0, 0.0}, {"A", -1.0, 0.0},
                        {"A", nan, 0.0}, {"A", inf, 0.0},    {"A", 2.0, nan}};
  for (const Case& c : cases) {
    STRTYPE t(c.text, PT(1, 1), 1.0, c.height, 0.0, c.angle, 0.0, 0.0, 0, 0, 0);
    // The polygon starts with a point in it, so a count of 0 proves that the call emptied it.
    POLY box(4);
    box.Add(PT(9, 9));
    EXPECT_EQ(t._Polygon(&box, 0.0), 0);
    EXPECT_EQ(box.GetNo(), 0) << "emptied";
  }
  // This text does have a box, so the refusals below come from the null output and the margin that
  // is not a number.
  STRTYPE ok("A", PT(0, 0), 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0);
  EXPECT_EQ(ok._Polygon(nullptr, 0.0), 0);
  POLY box;
  EXPECT_EQ(ok._Polygon(&box, nan), 0);
}

// _PutStr replaces six fields only; the flags, font and slant set beforehand must come through it.
TEST(Genestr, PutStrSetsTheLayoutAndKeepsFlagsFontAndSlant) {
  GENESTR g;
  g.flags = 0xC1;
  g.font = 3;
  g.slant = 20.0;
  g._PutStr(PT(1, 2, 3), "断面", 1.5, 0.25, 0.8, 0.1);
  EXPECT_EQ(g.org, PT(1, 2));
  // z is checked on its own: the comparison above holds although z is 3, so it does not cover it.
  EXPECT_EQ(g.org.z, 3.0);
  EXPECT_EQ(g.text, "断面");
  EXPECT_EQ(g.height, 1.5);
  EXPECT_EQ(g.angle, 0.25);
  EXPECT_EQ(g.ratio, 0.8);
  EXPECT_EQ(g.spacing, 0.1);
  EXPECT_EQ(g.flags, 0xC1);
  EXPECT_EQ(g.font, 3);
  EXPECT_EQ(g.slant, 20.0);
  g._PutStr(PT(0, 0), nullptr, 1.0, 0.0, 1.0, 0.0);
  EXPECT_EQ(g.text, "");
}

// z comes from the point alone, so the old 1e-16 gives way to 7 and the shift adds nothing to it.
TEST(Genestr, ArrangeModeOnePutsTheOriginAtPointPlusShift) {
  GENESTR g;
  g._PutStr(PT(0, 0, 1e-16), "1", 1.0, 0.0, 1.0, 0.0);
  // A matrix that scales and moves, so that any use of it would change the expected origin.
  MTRX unused(2, 0, 0, 2, 5, 5);
  EXPECT_EQ(g.ArrangeStr(1, &unused, PT(10, 20, 7), PT(1, -1)), 1);
  EXPECT_EQ(g.org, PT(11, 19));
  EXPECT_EQ(g.org.z, 7.0);
  // An unknown mode returns before anything is assigned, which the unchanged origin confirms.
  EXPECT_EQ(g.ArrangeStr(0, nullptr, PT(99, 99), PT(0, 0)), 0);
  EXPECT_EQ(g.org, PT(11, 19));
}

// 0x0A is 2 + 8, right end and top, so the box lies left of and below the origin. 0x71 has only
// bit 0 in its low half, so it is placed like 0x01.
TEST(Genestr, TheReferenceAndStyleComeFromTheFlagByte) {
  struct Case {
    BYTE flags;
    std::vector<PT> corners;  // "AB" of height 2 at (0, 0): 2 x 2
  };
  const Case cases[] = {
      {0x00, {PT(0, 0), PT(2, 0), PT(2, 2), PT(0, 2)}},
      {0x05, {PT(-1, -1), PT(1, -1), PT(1, 1), PT(-1, 1)}},  // middle, middle
      {0x0A, {PT(-2, -2), PT(0, -2), PT(0, 0), PT(-2, 0)}},  // right end, top
      {0x03, {PT(-1, 0), PT(1, 0), PT(1, 2), PT(-1, 2)}},    // both horizontal bits: the middle
      {0x71, {PT(-1, 0), PT(1, 0), PT(1, 2), PT(-1, 2)}},    // style and relative bits change no box
  };
  for (const Case& c : cases) {
    GENESTR g;
    g._PutStr(PT(0, 0), "AB", 2.0, 0.0, 1.0, 0.0);
    g.flags = c.flags;
    POLY box;
    EXPECT_EQ(g.GetStrPolygon(&box, nullptr, 0, 0), 4);
    ExpectCorners(box, c.corners, "flags");
  }
  GENESTR g;
  g.flags = 0x30;
  // The font style comes from the argument, not from the flag byte.
  EXPECT_EQ(g.ToStrType(7).GetFontStyle(), 7);
}

// The matrix doubles and then moves: 10 becomes 2 · 10 + 1000 = 1020 in x, and the width 2 becomes
// 4.
TEST(Genestr, GetStrPolygonMapsTheCornersByTheMatrix) {
  GENESTR g;
  g._PutStr(PT(10, 10), "AB", 2.0, 0.0, 1.0, 0.0);
  MTRX m(2, 0, 0, 2, 1000, 2000);
  POLY box;
  ASSERT_EQ(g.GetStrPolygon(&box, &m, 0, 0), 4);
  ExpectCorners(box, {PT(1020, 2020), PT(1024, 2020), PT(1024, 2024), PT(1020, 2024)}, "mapped");
  // The width of the text is the first side; the second corner is where a
  // following text starts.
  EXPECT_DOUBLE_EQ(_f_length(box[0], box[1]), 4.0);
  // `box` still holds four corners here, so the 0 below shows that a text without a box clears the
  // output.
  GENESTR empty;
  EXPECT_EQ(empty.GetStrPolygon(&box, nullptr, 0, 0), 0);
  EXPECT_EQ(box.GetNo(), 0);
}

// Every field gets a value of its own, so a lost or swapped one is noticed on the way back.
TEST(Genestr, GoesToAndFromATextElementWithEveryField) {
  UMBREL u;
  GENESTR g;
  g._PutStr(PT(5, 6), "DL=8.000", 1.5, 0.5, 0.9, 0.2);
  g.flags = 0x42;
  g.font = 1;
  g.slant = 20.0;
  DELM_STR text(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
  ASSERT_EQ(g.PutTo(text), 1);
  GENESTR back;
  ASSERT_EQ(back.GetFrom(text), 1);
  EXPECT_EQ(back.text, "DL=8.000");
  EXPECT_EQ(back.org, PT(5, 6));
  EXPECT_EQ(back.height, 1.5);
  EXPECT_EQ(back.angle, 0.5);
  EXPECT_EQ(back.ratio, 0.9);
  EXPECT_EQ(back.spacing, 0.2);
  EXPECT_EQ(back.flags, 0x42);
  EXPECT_EQ(back.font, 1);
  EXPECT_EQ(back.slant, 20.0);
  // A line element holds no text record; both directions return 0, and GetFrom does so before it
  // assigns anything to the layout.
  DELM_LN line(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
  EXPECT_EQ(g.PutTo(line), 0);
  EXPECT_EQ(back.GetFrom(line), 0);
  EXPECT_EQ(back.text, "DL=8.000") << "unchanged";
}

}  // namespace
