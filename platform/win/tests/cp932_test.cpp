#include "win/cp932.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp932, CutNeverSplitsACharacter) {
  const std::string text = "A要素B";  // 41 | 97 76 | 91 66 | 42
  struct Case {
    std::size_t limit;
    std::size_t length;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {6, 6}, {99, 6}};
  for (const auto& c : cases) {
    EXPECT_EQ(cp932::CutLength(text, c.limit), c.length) << c.limit;
  }
  EXPECT_EQ(cp932::Cut(text, 4), "A要");

  // Each edge of the two lead-byte ranges, 81-9F and E0-FC: a lead byte and
  // the byte after it are one character, any other byte one of its own.
  struct Edge {
    unsigned char byte;
    bool lead;
  } edges[] = {{0x80, false}, {0x81, true},  {0x9F, true}, {0xA0, false},
               {0xDF, false}, {0xE0, true}, {0xFC, true}, {0xFD, false}};
  for (const auto& e : edges) {
    const std::string pair{static_cast<char>(e.byte), 'A'};
    EXPECT_EQ(cp932::IsLeadByte(e.byte), e.lead) << std::hex << +e.byte;
    EXPECT_EQ(cp932::CutLength(pair, 1), e.lead ? 0u : 1u) << std::hex << +e.byte;
    EXPECT_EQ(cp932::IsTrailByteAt(pair, 1), e.lead) << std::hex << +e.byte;
  }
}

TEST(Cp932, BrokenTrailingLeadByteCountsAsOneCharacter) {
  const std::string text = "ab\x88";
  EXPECT_EQ(cp932::CutLength(text, 3), 3u);
  EXPECT_EQ(cp932::CutLength(text, 2), 2u);
}

TEST(Cp932, TrailByteMayLookLikeAsciiOrBackslash) {
  const std::string text = "表\\";  // 表 is 95 5C
  ASSERT_EQ(text.size(), 3u);
  EXPECT_FALSE(cp932::IsTrailByteAt(text, 0));
  EXPECT_TRUE(cp932::IsTrailByteAt(text, 1));
  EXPECT_FALSE(cp932::IsTrailByteAt(text, 2));
}

TEST(Cp932, CompareNoCaseFoldsOnlyWholeAsciiLetters) {
  EXPECT_EQ(cp932::CompareNoCase("Section", "SECTION"), 0);
  EXPECT_LT(cp932::CompareNoCase("abc", "abd"), 0);
  EXPECT_GT(cp932::CompareNoCase("abcd", "ABC"), 0);
  // The trail byte 0x41 of ア must not match the trail byte 0x61 of ッ.
  EXPECT_NE(cp932::CompareNoCase("\x83\x41", "\x83\x61"), 0);
  EXPECT_EQ(cp932::ToUpper("a\x83\x61z"), "A\x83\x61Z");
}

TEST(Cp932, ToUtf8) {
  EXPECT_EQ(cp932::ToUtf8("枡ｱ"), "\xE6\x9E\xA1\xEF\xBD\xB1");
  EXPECT_EQ(cp932::ToUtf8("a\x88"), "a\xEF\xBF\xBD");
}

}  // namespace
