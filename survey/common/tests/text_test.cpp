/*
 * Tries the field, line and comma helpers at their edges: a field without a terminator, a cut
 * inside a double-byte character, empty views, and very long lines. The file tests write to a
 * temporary stream and rewind it before reading back.
 */
#include "survey/text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

TEST(SurveyText, FieldTextIsBoundedByTheField) {
  char field[4];
  std::memcpy(field, "ABCD", 4);  // no terminator
  EXPECT_EQ(survey::FieldText(field), "ABCD");
  field[2] = '\0';
  EXPECT_EQ(survey::FieldText(field), "AB");
  EXPECT_EQ(survey::FieldText(nullptr, 4), "");
}

TEST(SurveyText, SetFieldCutsAtACharacterAndClearsTheRest) {
  char field[5];
  std::memset(field, 'x', sizeof field);
  survey::SetField(field, "A測点");  // 41 | 91 AA | 93 5F: 4 bytes fit only "A測"
  EXPECT_EQ(survey::FieldText(field), "A測");
  EXPECT_EQ(field[3], '\0');
  EXPECT_EQ(field[4], '\0');
}

TEST(SurveyText, SetFieldFromAnEmptyView) {
  char field[3] = {'x', 'y', 'z'};
  // A default view has a null data pointer and length 0, so the zero fill alone has to clear the
  // field.
  survey::SetField(field, std::string_view());
  EXPECT_EQ(field[0], '\0');
  EXPECT_EQ(field[2], '\0');
}

TEST(SurveyText, PadFieldCutsThenPads) {
  EXPECT_EQ(survey::PadField("AB", 4), "AB  ");
  // The text is five bytes and a cut at 4 would split the last character, so three bytes stay and
  // one blank fills the width.
  EXPECT_EQ(survey::PadField("A測点", 4), "A測 ");
  EXPECT_EQ(survey::PadField("", 2), "  ");
}

TEST(SurveyText, LinesOfAnyLengthAndEitherEnd) {
  std::string longLine(100000, 'z');
  std::string data = "a\r\nb\n\n" + longLine + "\nc\r";
  // Added as a single char, since a NUL inside a literal would end the text that += appends.
  data.push_back('\0');
  data += "d";
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  std::fwrite(data.data(), 1, data.size(), f);
  std::rewind(f);
  survey::LineReader reader(f);
  std::string line;
  std::vector<std::string> lines;
  while (reader.Next(line)) lines.push_back(line);
  // The reader does not own the stream: its destructor frees just the line buffer, so the test
  // closes the file.
  std::fclose(f);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "a");
  EXPECT_EQ(lines[1], "b");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], longLine);
  // The CR stays because a NUL follows it, not the line's end; the explicit length 4 carries the
  // NUL into the expected string.
  EXPECT_EQ(lines[4], std::string("c\r\0d", 4));
}

TEST(SurveyText, WriteLineEndsInCrlf) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(survey::WriteLine(f, "A01,x"));
  EXPECT_TRUE(survey::WriteLine(f, ""));
  std::rewind(f);
  char buf[16] = {};
  std::size_t n = std::fread(buf, 1, sizeof buf, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf, n), "A01,x\r\n\r\n");
}

TEST(SurveyText, CommaFields) {
  // Three commas make four fields, the last of them empty.
  const survey::CommaFields f("A01,,x,");
  EXPECT_EQ(f[2], "x");  // split as far as asked, in any order
  EXPECT_EQ(f[0], "A01");
  EXPECT_EQ(f[1], "");
  EXPECT_EQ(f[3], "");
  EXPECT_EQ(f[4], "");  // past the last field
  EXPECT_EQ(survey::CommaFields("")[0], "");
  EXPECT_EQ(survey::CommaFields("no comma")[0], "no comma");
  // The fields a reader takes from a line of millions of commas.
  const std::string commas(20 * 1000 * 1000, ',');
  const survey::CommaFields many(commas);
  // Reading field 11 splits twelve fields and leaves the rest of the line unsplit.
  EXPECT_EQ(many[11], "");
}

}  // namespace
