/*
 * Pins down how the group record and the attribute table are laid out in bytes, and what copying,
 * re-reading and init do to them. Fixed records check single offsets, while random ones check that
 * writing, reading and writing again gives the same bytes. The version byte is part of those bytes
 * but is not carried over by the copies tested here, so the tests set it by hand before they
 * compare blocks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "Halpric/dm_grup_rec.h"
#include "records_fill.h"

using namespace dmtest;

TEST(DmGrupRec, Sizes) {
  CDMGrupRec group;
  Bytes block = Block(group);
  ASSERT_EQ(block.size(), 55u);
  EXPECT_EQ(block[0], 100);
  std::strcpy(group.acquired, "0612");
  std::strcpy(group.updated, "0701");
  std::strcpy(group.deleted, "0802");
  group.grid = 0x33;
  group.digitising = 0x44;
  group.attributes = 0x11223344;
  block = Block(group);
  // Each text is stored as a length byte and its characters, so three texts of four characters add
  // 12 bytes to the 55 of an empty record.
  ASSERT_EQ(block.size(), 67u);
  // The ten counts take four bytes each, lowest byte first. The last fills bytes 46 to 49, so
  // 0x11223344 begins with 0x44 and ends with 0x11.
  EXPECT_EQ(block[46], 0x44);  // the last count
  EXPECT_EQ(block[49], 0x11);
  EXPECT_EQ(block[50], 0x33);
  EXPECT_EQ(block[51], 4);
  EXPECT_EQ(std::string(block.begin() + 52, block.begin() + 56), "0612");
  // The texts take 3 * (1 + 4) = 15 bytes from byte 51 on, which puts digitising at 66, the last
  // byte.
  EXPECT_EQ(block[66], 0x44);

  CDMAttrRec attr;
  DMAttrText one{"a"}, two{"bc"};
  attr.texts.Add(one);
  attr.texts.Add(two);
  // After the version, three zero bytes hold attrDiv and the length of the empty attrFormat. The
  // four-byte text count follows, then each text behind its own length.
  EXPECT_EQ(NestedBlock(attr), (Bytes{100, 0, 0, 0, 2, 0, 0, 0, 1, 'a', 2, 'b', 'c'}));
  CDMAttrRecTbl table;
  EXPECT_EQ(Block(table), (Bytes{100, 0, 0, 0, 0}));
}

TEST(DmGrupRec, RandomRecordsRoundTripByteForByte) {
  Filler fill(1);
  for (int i = 0; i < 100; ++i) {
    CDMGrupRec source;
    fill.Fill(source);
    Bytes block = Block(source);
    ASSERT_EQ(static_cast<int>(block.size()), source.GetBuffSize());
    CDMGrupRec target;
    ASSERT_EQ(Read(target, block), 1);
    EXPECT_EQ(Block(target), block);

    CDMAttrRecTbl table;
    fill.Fill(table);
    Bytes tableBlock = Block(table);
    ASSERT_EQ(static_cast<int>(tableBlock.size()), table.GetBuffSize());
    CDMAttrRecTbl back;
    ASSERT_EQ(Read(back, tableBlock), 1);
    EXPECT_EQ(Block(back), tableBlock);
  }
}

TEST(DmGrupRec, ReadingTwiceAppendsRecordsAndTexts) {
  Filler fill(2);
  CDMAttrRecTbl stored;
  fill.Fill(stored);
  Bytes block = Block(stored);
  CDMAttrRecTbl target;
  ASSERT_EQ(Read(target, block), 1);
  ASSERT_EQ(Read(target, block), 1);
  EXPECT_EQ(target.recs.GetSize(), 2 * stored.recs.GetSize());

  CDMAttrRec attr;
  DMAttrText t{"x"};
  attr.texts.Add(t);
  Bytes bytes = NestedBlock(attr);
  // The bytes are a separate copy, so the record can be read into itself; its own "x" stays at
  // index 0 and the one read lands at index 1.
  ASSERT_EQ(ReadNested(attr, bytes), 1);
  ASSERT_EQ(attr.texts.GetSize(), 2);
  EXPECT_STREQ(attr.texts[1].text, "x");
}

TEST(DmGrupRec, AssignmentVersionsAndSelfAssignment) {
  Filler fill(3);
  CDMGrupRec source;
  fill.Fill(source);
  source.version = 7;
  CDMGrupRec target;
  target = source;
  // The source's 7 does not come across; it is set by hand next so that the blocks can match.
  EXPECT_EQ(target.version, 100);
  target.version = 7;
  EXPECT_EQ(Block(target), Block(source));

  Bytes before = Block(source);
  CDMGrupRec& alias = source;
  source = alias;
  // Setting the version again keeps the comparison to the other fields, whatever the assignment
  // did to it.
  source.version = 7;
  EXPECT_EQ(Block(source), before);

  CDMAttrRecTbl table;
  fill.Fill(table);
  table.version = 7;
  Bytes tableBefore = Block(table);
  CDMAttrRecTbl& tableAlias = table;
  table = tableAlias;
  table.recs[0] = tableAlias.recs[0];
  // Here the version is not set again, so the table must also keep its 7 when assigned to itself.
  EXPECT_EQ(Block(table), tableBefore);

  CDMAttrRec attr;
  fill.Fill(attr);
  attr.version = 7;
  CDMAttrRec attrCopy;
  attrCopy.version = 3;
  attrCopy = attr;
  EXPECT_EQ(attrCopy.version, 3);
  CDMAttrRec constructed(attr);
  EXPECT_EQ(constructed.version, 100);
}

TEST(DmGrupRec, InitRestoresTheDefaults) {
  Filler fill(4);
  CDMGrupRec group;
  fill.Fill(group);
  group.init();
  EXPECT_EQ(Block(group), Block(*std::make_unique<CDMGrupRec>()));
  CDMAttrRecTbl table;
  fill.Fill(table);
  table.init();
  EXPECT_EQ(Block(table), (Bytes{100, 0, 0, 0, 0}));
}
