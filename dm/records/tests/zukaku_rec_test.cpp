/*
 * Tests the header record, the parts nested in it and its repeated groups, which hold lists of
 * their own. Parts and groups are written and read through a cursor that moves along the bytes,
 * while the header makes and reads a whole block. Reading appends groups and part-f records to
 * those held, whereas assignment makes independent copies. The classes treat their version
 * differently on copying, so several tests set it first to keep it out of a byte comparison.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Halpric/dm_zukaku_rec.h"
#include "records_fill.h"

using namespace dmtest;

TEST(DmZukakuRec, DefaultSizes) {
  CDMZukakuRec header;
  EXPECT_EQ(Block(header).size(), 131u);
  header.reps.SetSize(1);
  Bytes block = Block(header);
  // One default group adds 18 bytes: 1 for its version, 10 for part d, 3 for part e and 4 for the
  // count of part-f records.
  ASSERT_EQ(block.size(), 149u);
  // The group: version, part d (geodeticCode 1 by default), part e, no part f.
  const unsigned char group[] = {100, 100, 0, 0, 0, 0, 0, 0, 1, 0, 0, 100, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Bytes(block.begin() + 131, block.end()), Bytes(std::begin(group), std::end(group)));

  CDMZukaku_FRec f;
  std::strcpy(f.omitted, "abc");
  ASSERT_EQ(header.reps[0].AddRec(f), 1);
  // A part-f record takes a version byte, a length byte and its text, so "abc" adds 2 + 3 = 5
  // bytes.
  EXPECT_EQ(header.GetBuffSize(), 149 + 2 + 3);
  EXPECT_EQ(Block(header).size(), 154u);
}

template <class Rec>
void ExpectNestedRoundTrip(unsigned seed) {
  Filler fill(seed);
  for (int i = 0; i < 50; ++i) {
    Rec source;
    fill.Fill(source);
    Bytes bytes = NestedBlock(source);
    ASSERT_EQ(static_cast<int>(bytes.size()), source.GetBuffSize());
    Rec target;
    ASSERT_EQ(ReadNested(target, bytes), 1);
    EXPECT_EQ(NestedBlock(target), bytes);
  }
}

TEST(DmZukakuRec, EveryPartRoundTripsByteForByte) {
  ExpectNestedRoundTrip<CDMZukaku_ARec>(1);
  ExpectNestedRoundTrip<CDMZukaku_BRec>(2);
  ExpectNestedRoundTrip<CDMZukaku_CRec>(3);
  ExpectNestedRoundTrip<CDMZukaku_DRec>(4);
  ExpectNestedRoundTrip<CDMZukaku_ERec>(5);
  ExpectNestedRoundTrip<CDMZukaku_FRec>(6);
  ExpectNestedRoundTrip<CDMZukaku_Rep>(7);

  Filler fill(8);
  // The header is tested apart from the parts because it has no place inside another record: it
  // goes through Block and Read, not the cursor helpers.
  for (int i = 0; i < 50; ++i) {
    CDMZukakuRec source;
    fill.Fill(source);
    Bytes block = Block(source);
    ASSERT_EQ(static_cast<int>(block.size()), source.GetBuffSize());
    CDMZukakuRec target;
    ASSERT_EQ(Read(target, block), 1);
    EXPECT_EQ(Block(target), block);
  }
}

TEST(DmZukakuRec, ReadingAppendsGroupsToThoseHeld) {
  Filler fill(9);
  CDMZukakuRec stored;
  fill.Fill(stored);
  // The filler may have made up to three groups; cutting the list to one makes the expected total
  // 2 + 1 = 3.
  stored.reps.SetSize(1);
  std::strcpy(stored.reps[0].eRec.organisation, "stored");
  Bytes block = Block(stored);

  CDMZukakuRec target;
  target.reps.SetSize(2);
  std::strcpy(target.reps[0].eRec.organisation, "first");
  std::strcpy(target.reps[1].eRec.organisation, "second");
  ASSERT_EQ(Read(target, block), 1);
  ASSERT_EQ(target.reps.GetSize(), 3);
  EXPECT_STREQ(target.reps[0].eRec.organisation, "first");
  EXPECT_STREQ(target.reps[1].eRec.organisation, "second");
  EXPECT_STREQ(target.reps[2].eRec.organisation, "stored");

  // Part-f records are appended in the same way.
  CDMZukaku_Rep group;
  CDMZukaku_FRec f;
  std::strcpy(f.omitted, "x");
  group.AddRec(f);
  Bytes bytes = NestedBlock(group);
  // Reading into the group that wrote the bytes leaves its own record at index 0 and puts the one
  // read at index 1.
  ASSERT_EQ(ReadNested(group, bytes), 1);
  ASSERT_EQ(group.fRecs.GetSize(), 2);
  EXPECT_STREQ(group.GetRec(1)->omitted, "x");
}

TEST(DmZukakuRec, InitKeepsWhatItShouldKeep) {
  Filler fill(10);
  CDMZukakuRec header;
  fill.Fill(header);
  header.version = 7;
  Bytes a = NestedBlock(header.aRec), b = NestedBlock(header.bRec), c = NestedBlock(header.cRec);
  header.init();
  EXPECT_EQ(header.version, 100);
  EXPECT_EQ(header.reps.GetSize(), 0);
  // init on the header empties the groups but leaves parts a, b and c byte for byte as they were;
  // a caller that wants them cleared must do so separately.
  EXPECT_EQ(NestedBlock(header.aRec), a);
  EXPECT_EQ(NestedBlock(header.bRec), b);
  EXPECT_EQ(NestedBlock(header.cRec), c);

  CDMZukaku_BRec part;
  fill.Fill(part);
  PT corner = part.corners[2];
  part.init();
  EXPECT_EQ(part.version, 100);
  EXPECT_EQ(part.elementTotal, 0);
  EXPECT_EQ(part.recordTotal, 0);
  EXPECT_EQ(part.coordUnit, 0);
  // The corners survive init, unlike the totals and the unit, so a reused part still holds its old
  // coordinates.
  EXPECT_EQ(part.corners[2].x, corner.x);
  EXPECT_EQ(part.corners[2].z, corner.z);

  CDMZukaku_DRec d;
  fill.Fill(d);
  d.init();
  // The default is 1, not 0, so clearing the part to zero bytes would not be the same as init.
  EXPECT_EQ(d.geodeticCode, 1);
}

template <class Rec>
void ExpectSelfAssignmentKeeps(unsigned seed) {
  Filler fill(seed);
  Rec rec;
  fill.Fill(rec);
  // Some classes set the version to 100 on assignment and others keep their own. Starting from 100
  // gives the same result either way, so one helper serves both.
  rec.version = 100;
  Bytes before = NestedBlock(rec);
  Rec& alias = rec;
  rec = alias;
  EXPECT_EQ(NestedBlock(rec), before);
}

TEST(DmZukakuRec, SelfAssignmentKeepsTheData) {
  ExpectSelfAssignmentKeeps<CDMZukaku_ARec>(1);
  ExpectSelfAssignmentKeeps<CDMZukaku_BRec>(2);
  ExpectSelfAssignmentKeeps<CDMZukaku_CRec>(3);
  ExpectSelfAssignmentKeeps<CDMZukaku_DRec>(4);
  ExpectSelfAssignmentKeeps<CDMZukaku_ERec>(5);
  ExpectSelfAssignmentKeeps<CDMZukaku_FRec>(6);
  ExpectSelfAssignmentKeeps<CDMZukaku_Rep>(7);

  Filler fill(11);
  CDMZukakuRec header;
  fill.Fill(header);
  // Only the header's own version is set here. The parts keep random versions, which are in the
  // block too, so self-assignment must leave them alone even though a copy to another header sets
  // the version of part a to 100.
  header.version = 100;
  Bytes before = Block(header);
  CDMZukakuRec& alias = header;
  header = alias;
  header.CopyData(alias);
  EXPECT_EQ(Block(header), before);
}

TEST(DmZukakuRec, CopiesAreDeepAndSetVersionsAsEachClassSays) {
  Filler fill(12);
  CDMZukakuRec source;
  fill.Fill(source);
  source.version = 7;
  source.aRec.version = 7;
  CDMZukaku_FRec f;
  std::strcpy(f.omitted, "kept");
  // Added last, so it can be found at the end of the list however many records the filler made.
  // Index 0 exists because a filled header has at least one group.
  source.reps[0].AddRec(f);

  CDMZukakuRec copy;
  copy = source;
  EXPECT_EQ(copy.version, 100);
  EXPECT_EQ(copy.aRec.version, 100);
  ASSERT_EQ(copy.reps.GetSize(), source.reps.GetSize());
  CDMZukaku_Rep& group = copy.reps[0];
  ASSERT_EQ(group.fRecs.GetSize(), source.reps[0].fRecs.GetSize());
  int last = static_cast<int>(group.fRecs.GetSize()) - 1;
  // Different addresses show that the copy holds its own record. The next step empties the
  // source's list, after which a shared pointer would no longer be valid to read.
  EXPECT_NE(group.GetRec(last), source.reps[0].GetRec(last));
  source.reps[0].RemoveAllRec();
  EXPECT_STREQ(group.GetRec(last)->omitted, "kept");

  // Part f and the group keep their own version on assignment.
  CDMZukaku_FRec target;
  target.version = 3;
  f.version = 9;
  target = f;
  EXPECT_EQ(target.version, 3);
  EXPECT_STREQ(target.omitted, "kept");
  CDMZukaku_FRec constructed(f);
  // Construction does not take the source's 9 but starts at 100, while the assignment above left
  // the target's 3 in place.
  EXPECT_EQ(constructed.version, 100);
}

TEST(DmZukakuRec, GetRecOutsideTheListIsNull) {
  CDMZukaku_Rep group;
  CDMZukaku_FRec f;
  group.AddRec(f);
  EXPECT_NE(group.GetRec(0), nullptr);
  // With one record held, 1 is the first index past the end and -1 lies just before the start;
  // both give null, so callers can test the pointer instead of the size.
  EXPECT_EQ(group.GetRec(1), nullptr);
  EXPECT_EQ(group.GetRec(-1), nullptr);
}

TEST(DmZukakuRec, AGroupThatFailsHalfWayIsNotAppended) {
  CDMZukakuRec stored;
  stored.reps.SetSize(2);
  std::strcpy(stored.reps[1].eRec.organisation, "second");
  Bytes block = Block(stored);
  // The count is the last field of the block, so dropping one byte leaves three of its four.
  block.pop_back();  // the second group's part-f count is cut short
  CDMZukakuRec target;
  EXPECT_EQ(Read(target, block), 0);
  // The read reports failure but is not rolled back: the first group was complete and stays, so a
  // caller that gets 0 may hold part of the data.
  EXPECT_EQ(target.reps.GetSize(), 1);
}
