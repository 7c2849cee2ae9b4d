/*
 * Checks the byte layout, copying and resetting of the grid and triangle records and of the tables
 * that hold them. A record is filled at random or by hand, written to bytes, read into another
 * object and written again; comparing bytes instead of fields shows a value lost on either side.
 * Tables go through Block and Read, single records through NestedBlock and ReadNested. Reading
 * adds to the lists the target already holds, so a test that wants an exact copy starts from a new
 * object.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "Halpric/dm_grid_rec.h"
#include "records_fill.h"

using namespace dmtest;

TEST(DmGridRec, Sizes) {
  CDMGridRecTbl grids;
  CDMTriangRecTbl tins;
  const Bytes empty = {100, 0, 0, 0, 0};
  EXPECT_EQ(Block(grids), empty);
  EXPECT_EQ(Block(tins), empty);

  CDMGridRec grid;
  for (double v : {1.0, 2.0, 3.0}) grid.values.Add(v);
  // Without values a grid record takes 56 bytes, the last four being the value count; three
  // doubles add 24, which gives 80.
  EXPECT_EQ(NestedBlock(grid).size(), 80u);
  CDMTriangRec tin;
  DMTriangValue triple{1, 2, 3};
  tin.values.Add(triple);
  Bytes bytes = NestedBlock(tin);
  ASSERT_EQ(bytes.size(), 52u);
  EXPECT_EQ(bytes[24], 1);  // the triple count
  double z = 0;
  // The fixed part and the count take 28 bytes, so the triple's third double starts at 28 + 16 =
  // 44. Copying the bytes avoids reading a double through a pointer that may not be aligned.
  std::memcpy(&z, bytes.data() + 44, 8);
  EXPECT_EQ(z, 3.0);
}

template <class Table>
void ExpectTableRoundTrip(unsigned seed) {
  Filler fill(seed);
  for (int i = 0; i < 50; ++i) {
    Table source;
    fill.Fill(source);
    Bytes block = Block(source);
    ASSERT_EQ(static_cast<int>(block.size()), source.GetBuffSize());
    Table target;
    ASSERT_EQ(Read(target, block), 1);
    EXPECT_EQ(Block(target), block);  // record versions included
  }
}

TEST(DmGridRec, TablesRoundTripByteForByte) {
  ExpectTableRoundTrip<CDMGridRecTbl>(1);
  ExpectTableRoundTrip<CDMTriangRecTbl>(2);
}

TEST(DmGridRec, ReadingTwiceHoldsEveryRecordAndValueTwice) {
  Filler fill(3);
  CDMGridRecTbl stored;
  fill.Fill(stored);
  Bytes block = Block(stored);
  CDMGridRecTbl target;
  ASSERT_EQ(Read(target, block), 1);
  ASSERT_EQ(Read(target, block), 1);
  ASSERT_EQ(target.recs.GetSize(), 2 * stored.recs.GetSize());
  for (int i = 0; i < stored.recs.GetSize(); ++i) {
    EXPECT_EQ(NestedBlock(target.recs[i]), NestedBlock(stored.recs[i]));
    EXPECT_EQ(NestedBlock(target.recs[i + stored.recs.GetSize()]), NestedBlock(stored.recs[i]));
  }

  CDMTriangRec tin;
  DMTriangValue v{1, 2, 3};
  tin.values.Add(v);
  Bytes bytes = NestedBlock(tin);
  ASSERT_EQ(ReadNested(tin, bytes), 1);
  EXPECT_EQ(tin.values.GetSize(), 2);
}

TEST(DmGridRec, ACountOfZeroOrLessReadsNoValues) {
  // The smallest int is written as a subtraction because 2147483648 does not fit an int.
  for (int count : {0, -1, -2147483647 - 1}) {
    CDMGridRecTbl stored;
    stored.recs.SetSize(1);
    Bytes block = Block(stored);
    ASSERT_EQ(block.size(), 5u + 56u);
    // The record starts after the table's 5 bytes and keeps its value count at offset 52, so this
    // overwrites bytes 57 to 60, the last four of the 61.
    PutInt(block, 5 + 52, count);
    CDMGridRecTbl target;
    EXPECT_EQ(Read(target, block), 1) << count;
    ASSERT_EQ(target.recs.GetSize(), 1);
    EXPECT_EQ(target.recs[0].values.GetSize(), 0);

    PutInt(block, 1, count);  // the record count
    CDMGridRecTbl none;
    // The record's 56 bytes are still in the block. With no record to read they are left over, and
    // the read still returns 1.
    EXPECT_EQ(Read(none, block), 1);
    EXPECT_EQ(none.recs.GetSize(), 0);
  }
}

TEST(DmGridRec, CopyingATinRecordCopiesItsVersionAGridRecordDoesNot) {
  Filler fill(4);
  CDMTriangRec tin;
  fill.Fill(tin);
  tin.version = 7;
  CDMTriangRec tinCopy(tin);
  EXPECT_EQ(tinCopy.version, 7);
  EXPECT_EQ(NestedBlock(tinCopy), NestedBlock(tin));

  CDMGridRec grid;
  fill.Fill(grid);
  grid.version = 7;
  CDMGridRec gridCopy;
  gridCopy.version = 3;
  gridCopy = grid;
  EXPECT_EQ(gridCopy.version, 3);
  // With the versions made equal, the byte comparison covers the remaining fields and the values.
  gridCopy.version = 7;
  EXPECT_EQ(NestedBlock(gridCopy), NestedBlock(grid));

  CDMGridRecTbl table;
  fill.Fill(table);
  table.version = 7;
  CDMGridRecTbl tableCopy(table);
  EXPECT_EQ(tableCopy.version, 100);
  EXPECT_EQ(tableCopy.recs.GetSize(), table.recs.GetSize());
}

TEST(DmGridRec, SelfAssignmentKeepsTheData) {
  Filler fill(5);
  CDMGridRecTbl grids;
  fill.Fill(grids);
  CDMTriangRecTbl tins;
  fill.Fill(tins);
  Bytes g = Block(grids), t = Block(tins);
  CDMGridRecTbl& ga = grids;
  CDMTriangRecTbl& ta = tins;
  grids = ga;
  tins = ta;
  // Index 0 exists because the filler gives a table one to three records.
  grids.recs[0] = ga.recs[0];
  grids.recs[0].CopyData(ga.recs[0]);
  tins.recs[0].CopyData(ta.recs[0]);
  EXPECT_EQ(Block(grids), g);
  EXPECT_EQ(Block(tins), t);
}

TEST(DmGridRec, InitEmptiesEverything) {
  Filler fill(6);
  CDMGridRecTbl grids;
  fill.Fill(grids);
  grids.init();
  EXPECT_EQ(Block(grids), (Bytes{100, 0, 0, 0, 0}));
  CDMGridRec grid;
  fill.Fill(grid);
  grid.init();
  // NestedBlock takes a non-const reference, which a plain temporary cannot bind to; the
  // dereferenced pointer is an lvalue that lives until the statement ends.
  EXPECT_EQ(NestedBlock(grid), NestedBlock(*std::make_unique<CDMGridRec>()));
  CDMTriangRec tin;
  fill.Fill(tin);
  tin.init();
  EXPECT_EQ(NestedBlock(tin), NestedBlock(*std::make_unique<CDMTriangRec>()));
}
