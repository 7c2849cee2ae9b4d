/*
 * Pins the byte layout of the element record and the rules for copying it. Records are written to
 * a block, inspected at fixed offsets or read back into a second record, and then compared by
 * field or by writing them again. The version byte needs special care: reading keeps the stored
 * one, assignment sets 100, and Copy leaves the target's own.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "Halpric/dm_element_rec.h"
#include "records_fill.h"

using namespace dmtest;

namespace {
// Texts are compared up to their terminator, since the bytes behind it do not reach the block.
// Pass withCount as false when the block was cut before the last field, where the two counts are
// meant to differ.
bool SameFields(const CDMElementRec& a, const CDMElementRec& b, bool withCount = true) {
  return a.version == b.version && a.type == b.type && a.classCode == b.classCode && a.areaClass == b.areaClass &&
         a.infoClass == b.infoClass && a.elementId == b.elementId && a.level == b.level &&
         a.figureDiv == b.figureDiv && a.realData == b.realData && a.accuracy == b.accuracy &&
         a.annotation == b.annotation && a.shift == b.shift && a.interruption == b.interruption &&
         a.dataCount == b.dataCount && a.recordCount == b.recordCount && a.x == b.x && a.y == b.y &&
         a.attribute == b.attribute && a.attrDiv == b.attrDiv && !std::strcmp(a.attrFormat, b.attrFormat) &&
         !std::strcmp(a.acquired, b.acquired) && !std::strcmp(a.updated, b.updated) &&
         !std::strcmp(a.deleted, b.deleted) && (!withCount || a.count == b.count);
}
}  // namespace

TEST(DmElementRec, DefaultRecordWrites62Bytes) {
  CDMElementRec rec;
  Bytes block = Block(rec);
  ASSERT_EQ(block.size(), 62u);
  EXPECT_EQ(rec.GetBuffSize(), 62);
  Bytes want(62, 0);
  want[0] = 100;
  // An attribute without a value is stored as 1e-16, not 0, so it is the one default besides the
  // version byte that is not all zero bytes.
  const double none = 1e-16;
  std::memcpy(want.data() + 46, &none, 8);
  EXPECT_EQ(block, want);
}

TEST(DmElementRec, AcquiredDateSitsBehindTheFormat) {
  CDMElementRec rec;
  std::strcpy(rec.acquired, "0612");
  // The four letters push everything behind them along: 62 + 4 = 66 bytes, with the updated length
  // moving from 58 to 62 and the deleted length from 59 to 63.
  Bytes block = Block(rec);
  ASSERT_EQ(block.size(), 66u);
  EXPECT_EQ(block[56], 0);  // empty format
  EXPECT_EQ(block[57], 4);
  EXPECT_EQ(std::string(block.begin() + 58, block.begin() + 62), "0612");
  EXPECT_EQ(block[62], 0);  // updated
  EXPECT_EQ(block[63], 0);  // deleted
}

TEST(DmElementRec, FieldsSitAtTheirOffsets) {
  CDMElementRec rec;
  // The two bytes of each word differ, so a swapped byte order or a shifted field shows up at the
  // checked offset.
  rec.type = 0x0102;
  rec.classCode = 0x0304;
  rec.level = 0x05;
  rec.figureDiv = 0x0607;
  rec.shift = -1;
  rec.x = 2.0;
  rec.attrDiv = 0x0809;
  rec.count = 0x0A0B;
  Bytes b = Block(rec);
  ASSERT_EQ(b.size(), 62u);
  EXPECT_EQ(b[1], 0x02);
  EXPECT_EQ(b[3], 0x04);
  EXPECT_EQ(b[11], 0x05);
  EXPECT_EQ(b[12], 0x07);
  EXPECT_EQ(b[20], 0xFF);
  EXPECT_EQ(b[23], 0xFF);
  double x = 0;
  std::memcpy(&x, b.data() + 30, 8);
  EXPECT_EQ(x, 2.0);
  EXPECT_EQ(b[54], 0x09);
  EXPECT_EQ(b[60], 0x0B);
  EXPECT_EQ(b[61], 0x0A);
}

TEST(DmElementRec, A61ByteBlockReadsEverythingButCount) {
  Filler fill(5);
  CDMElementRec source;
  fill.Fill(source);
  // With all four texts empty the block has its minimum of 62 bytes, so dropping the last byte
  // removes exactly the high half of count.
  std::memset(source.attrFormat, 0, 8);
  std::memset(source.acquired, 0, 5);
  std::memset(source.updated, 0, 5);
  std::memset(source.deleted, 0, 5);
  Bytes block = Block(source);
  ASSERT_EQ(block.size(), 62u);
  block.pop_back();

  CDMElementRec target;
  target.count = 77;
  // The result is 0, but the fields ahead of the fault have already been stored. The one byte left
  // is too short for the 2-byte count, which keeps its 77. A caller must therefore not take 0 to
  // mean that the record is unchanged.
  EXPECT_EQ(Read(target, block), 0);
  EXPECT_TRUE(SameFields(target, source, false));
  EXPECT_EQ(target.count, 77);
}

TEST(DmElementRec, RandomRecordsRoundTripByteForByte) {
  Filler fill(1);
  for (int i = 0; i < 200; ++i) {
    CDMElementRec source;
    fill.Fill(source);
    Bytes block = Block(source);
    ASSERT_EQ(static_cast<int>(block.size()), source.GetBuffSize());
    CDMElementRec target;
    ASSERT_EQ(Read(target, block), 1);
    EXPECT_TRUE(SameFields(target, source));
    // Writing the target again also covers the version byte and the text lengths as they appear in
    // the block.
    EXPECT_EQ(Block(target), block);
  }
}

TEST(DmElementRec, ExtraBytesBehindTheLastFieldAreIgnored) {
  CDMElementRec source;
  source.count = 9;
  Bytes block = Block(source);
  block.insert(block.end(), {1, 2, 3});
  CDMElementRec target;
  EXPECT_EQ(Read(target, block), 1);
  EXPECT_EQ(target.count, 9);
}

TEST(DmElementRec, AFieldWithoutTerminatorWritesWhatFits) {
  CDMElementRec rec;
  std::memset(rec.attrFormat, 'F', sizeof rec.attrFormat);
  std::memset(rec.acquired, '9', sizeof rec.acquired);
  // The 8-byte format gives 7 letters and the 5-byte date gives 4. The size calculation and the
  // writer must measure alike, or the block would not match its announced 73 bytes.
  EXPECT_EQ(rec.GetBuffSize(), 62 + 7 + 4);
  Bytes block = Block(rec);
  ASSERT_EQ(block.size(), 73u);
  CDMElementRec back;
  ASSERT_EQ(Read(back, block), 1);
  EXPECT_STREQ(back.attrFormat, "FFFFFFF");
  EXPECT_STREQ(back.acquired, "9999");
}

TEST(DmElementRec, AssignmentSetsVersion100AndCopyKeepsTheTargets) {
  Filler fill(2);
  CDMElementRec source;
  fill.Fill(source);
  // 7 differs from both the default 100 and the targets' 3, so the three possible outcomes can be
  // told apart. Each target's version is set to 7 afterwards to let the helper compare the
  // remaining fields.
  source.version = 7;

  CDMElementRec assigned;
  assigned.version = 3;
  assigned = source;
  EXPECT_EQ(assigned.version, 100);
  assigned.version = 7;
  EXPECT_TRUE(SameFields(assigned, source));

  CDMElementRec copied;
  copied.version = 3;
  copied.Copy(source);
  EXPECT_EQ(copied.version, 3);
  copied.version = 7;
  EXPECT_TRUE(SameFields(copied, source));

  CDMElementRec self;
  fill.Fill(self);
  // Assignment sets version 100 even onto itself, so the record must start with 100 for its block
  // to come out unchanged.
  self.version = 100;
  Bytes before = Block(self);
  CDMElementRec& alias = self;
  self = alias;
  EXPECT_EQ(Block(self), before);

  self.init();
  // init must bring a used record back to the same bytes as a newly constructed one.
  EXPECT_EQ(Block(self), Block(*std::make_unique<CDMElementRec>()));
}

TEST(DmElementRec, StoredVersionIsKept) {
  CDMElementRec source;
  source.version = 7;
  Bytes block = Block(source);
  CDMElementRec target;
  ASSERT_EQ(Read(target, block), 1);
  EXPECT_EQ(target.version, 7);
  EXPECT_EQ(Block(target)[0], 7);
}
