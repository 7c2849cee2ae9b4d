/*
 * Checks the fixed-width and text helpers from buffer.h against hand-built bytes. The writers
 * advance a cursor and a running position together, while the readers advance a cursor and lower a
 * count of remaining bytes, so each test compares both halves of that pair. A read that lacks room
 * for a fixed-width value must leave both untouched, whereas a refused text read has already used
 * up its length byte.
 */
#include "buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dmbuf;

TEST(DmBuffer, WritesLittleEndianAndPacked) {
  std::vector<char> buffer(64, '\x55');
  char* b = buffer.data();
  int pos = 0;
  // Packed offsets: byte at 0, short at 1, int at 3, double at 7 and point at 15, so pos ends at
  // 39 with no alignment gaps.
  PutBuffByte(&b, 0xAB, pos);
  PutBuffShort(&b, 0x1234, pos);
  PutBuffInt(&b, -2, pos);
  PutBuffDouble(&b, 1.0, pos);
  PutBuffPoint(&b, 1.0, 2.0, 3.0, pos);
  ASSERT_EQ(pos, 1 + 2 + 4 + 8 + 24);
  const unsigned char want[] = {0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
  EXPECT_EQ(std::memcmp(buffer.data(), want, sizeof want), 0);
  double z = 0;
  // The point starts at 15 and z follows x and y, two doubles of 8 bytes each, so it sits at 31.
  std::memcpy(&z, buffer.data() + 15 + 16, 8);
  EXPECT_EQ(z, 3.0);
  EXPECT_EQ(buffer[pos], '\x55');  // nothing written behind
}

TEST(DmBuffer, ReadersNeedTheirWholeWidth) {
  std::vector<char> bytes(24, '\x01');
  struct Case {
    int need;
    int (*read)(char**, int&);
  };
  // The captureless lambdas hide the differing output types behind one function pointer type.
  const Case cases[] = {
      {1, [](char** c, int& r) { BYTE v; return GetBuffByte(c, &v, r); }},
      {2, [](char** c, int& r) { WORD v; return GetBuffShort(c, &v, r); }},
      {4, [](char** c, int& r) { int v; return GetBuffInt(c, &v, r); }},
      {8, [](char** c, int& r) { double v; return GetBuffDouble(c, &v, r); }},
      {24, [](char** c, int& r) { double x, y, z; return GetBuffPoint(c, &x, &y, &z, r); }},
  };
  for (const Case& k : cases) {
    for (int remaining : {k.need - 1, 0, -5}) {
      char* cursor = bytes.data();
      int r = remaining;
      EXPECT_EQ(k.read(&cursor, r), 0) << k.need;
      EXPECT_EQ(cursor, bytes.data());
      EXPECT_EQ(r, remaining);
    }
    char* cursor = bytes.data();
    int r = k.need + 3;
    EXPECT_EQ(k.read(&cursor, r), 1) << k.need;
    EXPECT_EQ(cursor, bytes.data() + k.need);
    EXPECT_EQ(r, 3);
  }
}

TEST(DmBuffer, TextReadRefusesALengthThatDoesNotFitOrRunsPastTheBlock) {
  struct Case {
    std::string block;
    int result;
    std::string text;  // the field after the read
    int consumed;
  };
  // A refused text keeps the old field but consumes 1: the length byte is gone before the length
  // is judged.
  const Case cases[] = {
      {"", 0, "old", 0},
      {std::string(1, '\0'), 1, "", 1},
      {"\x04" "0612", 1, "0612", 5},
      {"\x04" "061", 0, "old", 1},      // runs past the block
      {"\x05" "06120", 0, "old", 1},    // does not fit char[5]
      {"\xFF" "abc", 0, "old", 1},
  };
  for (const Case& k : cases) {
    char field[5] = "old";
    std::vector<char> block(k.block.begin(), k.block.end());
    char* cursor = block.empty() ? nullptr : block.data();
    int remaining = static_cast<int>(block.size());
    EXPECT_EQ(GetBuffText(&cursor, field, remaining), k.result) << k.block.size();
    EXPECT_EQ(std::string(field), k.text);
    EXPECT_EQ(static_cast<int>(block.size()) - remaining, k.consumed);
  }
}

TEST(DmBuffer, TextFieldsAreMeasuredWithinTheirSize) {
  char seven[8] = "abcdefg";
  EXPECT_EQ(TextLength(seven), 7);
  char full[8];
  std::memset(full, 'x', sizeof full);  // no terminator
  EXPECT_EQ(TextLength(full), 7);
  // A double-byte character across the cut is left out whole.
  char kanji[8] = {'a', 'b', 'c', 'd', 'e', 'f', '\x88', '\x9F'};
  // The limit is 7, one byte being kept for the terminator. Cutting there would split the pair 88
  // 9F, so the length drops to 6.
  EXPECT_EQ(TextLength(kanji), 6);

  std::vector<char> buffer(16, '\x55');
  char* b = buffer.data();
  int pos = 0;
  // One length byte plus 7 letters moves pos to 8; no terminator is written, as the untouched byte
  // at 8 shows.
  PutBuffText(&b, full, pos);
  EXPECT_EQ(pos, 8);
  EXPECT_EQ(buffer[0], 7);
  EXPECT_EQ(std::string(buffer.data() + 1, 7), "xxxxxxx");
  EXPECT_EQ(buffer[8], '\x55');
}
