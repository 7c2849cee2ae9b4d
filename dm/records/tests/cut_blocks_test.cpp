// Blocks that this library did not write: cut short at every length, with
// lying text lengths and counts, or with any byte changed. None may read past
// the block or allocate for a count; a short or lying block reads as 0.
#include <gtest/gtest.h>

#include <functional>

#include "Halpric/dm_records.h"
#include "records_fill.h"

using namespace dmtest;

namespace {

// Starts from a new record each time, so no field left by an earlier read can influence the
// result. It also serves as the plain function that the table of lying blocks stores per record
// type.
template <class Rec>
int ReadFresh(const Bytes& block) {
  Rec rec;
  return Read(rec, block);
}

// Writes five filled records and cuts each block at every length from 0 to one byte short. The
// uncut block must read as 1, which shows that the zeros come from the cut and not from a bad
// source.
template <class Rec>
void ExpectEveryCutFails(unsigned seed) {
  Filler fill(seed);
  for (int i = 0; i < 5; ++i) {
    Rec source;
    fill.Fill(source);
    Bytes block = Block(source);
    ASSERT_FALSE(block.empty());
    for (std::size_t length = 0; length < block.size(); ++length) {
      // The cut is a vector of its own rather than a shorter length over the full block, so the
      // missing bytes are not sitting right behind it for a reader to pick up.
      Bytes cut(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(length));
      ASSERT_EQ(ReadFresh<Rec>(cut), 0) << length << " of " << block.size();
    }
    EXPECT_EQ(ReadFresh<Rec>(block), 1);
  }
}

// Every single byte changed, and every 32-bit window made a huge count: the
// result may be anything, the read must stay inside the block.
template <class Rec>
void ReadEveryChange(unsigned seed) {
  Filler fill(seed);
  Rec source;
  fill.Fill(source);
  Bytes block = Block(source);
  for (std::size_t at = 0; at < block.size(); ++at) {
    // These are the ends of the signed and unsigned byte ranges, so a length byte is tried as
    // empty, as large and with its top bit set.
    for (int value : {0x00, 0x7F, 0x80, 0xFF}) {
      Bytes changed = block;
      changed[at] = static_cast<unsigned char>(value);
      ReadFresh<Rec>(changed);
    }
    if (at + 4 <= block.size()) {
      Bytes changed = block;
      PutInt(changed, at, 0x7FFFFFFF);
      ReadFresh<Rec>(changed);
    }
  }
}

}  // namespace

TEST(DmCutBlocks, EveryCutReadsAsZero) {
  ExpectEveryCutFails<CDMElementRec>(1);
  ExpectEveryCutFails<CDMGrupRec>(2);
  ExpectEveryCutFails<CDMAttrRecTbl>(3);
  ExpectEveryCutFails<CDMZukakuRec>(4);
  ExpectEveryCutFails<CDMGridRecTbl>(5);
  ExpectEveryCutFails<CDMTriangRecTbl>(6);
  // A null block must read as 0 even when the size passed with it claims enough bytes for a whole
  // record: 62 is a default element, 131 a header without groups.
  EXPECT_EQ(CDMElementRec().GetBuff(nullptr, 62), 0);
  EXPECT_EQ(CDMZukakuRec().GetBuff(nullptr, 131), 0);
}

TEST(DmCutBlocks, ChangedBytesStayInsideTheBlock) {
  ReadEveryChange<CDMElementRec>(1);
  ReadEveryChange<CDMGrupRec>(2);
  ReadEveryChange<CDMAttrRecTbl>(3);
  ReadEveryChange<CDMZukakuRec>(4);
  ReadEveryChange<CDMGridRecTbl>(5);
  ReadEveryChange<CDMTriangRecTbl>(6);
}

TEST(DmCutBlocks, LyingLengthsAndCountsReadAsZero) {
  struct Case {
    const char* name;
    std::function<Bytes()> block;
    std::function<int(const Bytes&)> read;
  };
  // Both helpers take the block by value and return the altered copy, so the cases can share one
  // source block without seeing each other's damage.
  auto set = [](Bytes b, std::size_t at, int value) {
    b[at] = static_cast<unsigned char>(value);
    return b;
  };
  auto count = [](Bytes b, std::size_t at, int value) {
    PutInt(b, at, value);
    return b;
  };
  CDMElementRec element;
  CDMGrupRec group;
  CDMZukakuRec header;
  // One group, grid record, TIN record or attribute record is put into each table, because the
  // inner counts that the cases falsify exist only inside such an item.
  header.reps.SetSize(1);
  CDMGridRecTbl grids;
  grids.recs.SetSize(1);
  grids.recs[0].values.Add(1.5);
  CDMTriangRecTbl tins;
  tins.recs.SetSize(1);
  CDMAttrRecTbl attrs;
  attrs.recs.SetSize(1);
  DMAttrText text{"abc"};
  attrs.recs[0].texts.Add(text);
  const Bytes e = Block(element), g = Block(group), h = Block(header), gr = Block(grids), t = Block(tins),
              a = Block(attrs);
  // Offsets follow the packed layout. A default element has its four text lengths at 56 to 59 and
  // its count at 60, so a deleted length of 3 at 59 meets just 2 bytes. The tables hold a version
  // byte, a 4-byte count at 1 and their first record at 5, so 5 + 52 is the value count inside the
  // first grid record.
  const Case cases[] = {
      {"format length 8 in char[8]", [&] { return set(e, 56, 8); }, ReadFresh<CDMElementRec>},
      {"format length 255", [&] { return set(e, 56, 255); }, ReadFresh<CDMElementRec>},
      {"acquired length 5 in char[5]", [&] { return set(e, 57, 5); }, ReadFresh<CDMElementRec>},
      {"deleted length past the block", [&] { return set(e, 59, 3); }, ReadFresh<CDMElementRec>},
      {"group date length 5", [&] { return set(g, 51, 5); }, ReadFresh<CDMGrupRec>},
      {"sheet id length 9 in char[9]", [&] { return set(h, 2, 9); }, ReadFresh<CDMZukakuRec>},
      {"group count 2^31-1", [&] { return count(h, 127, 0x7FFFFFFF); }, ReadFresh<CDMZukakuRec>},
      {"part-f count 2^31-1", [&] { return count(h, 131 + 14, 0x7FFFFFFF); }, ReadFresh<CDMZukakuRec>},
      {"grid count 2^31-1", [&] { return count(gr, 1, 0x7FFFFFFF); }, ReadFresh<CDMGridRecTbl>},
      {"grid value count 2^31-1", [&] { return count(gr, 5 + 52, 0x7FFFFFFF); }, ReadFresh<CDMGridRecTbl>},
      {"TIN count 2^31-1", [&] { return count(t, 1, 0x7FFFFFFF); }, ReadFresh<CDMTriangRecTbl>},
      {"TIN triple count 2", [&] { return count(t, 5 + 24, 2); }, ReadFresh<CDMTriangRecTbl>},
      {"attribute count 2^31-1", [&] { return count(a, 1, 0x7FFFFFFF); }, ReadFresh<CDMAttrRecTbl>},
      {"attribute text count 2^31-1", [&] { return count(a, 5 + 4, 0x7FFFFFFF); }, ReadFresh<CDMAttrRecTbl>},
      {"attribute text length 85", [&] {
         // The block is stretched to hold all 85 letters behind the length byte at 13, so the
         // refusal comes from the size of the text field and not from running out of bytes.
         Bytes b = a;
         b[13] = 85;
         b.resize(14 + 85, 'x');
         return b;
       }, ReadFresh<CDMAttrRecTbl>},
  };
  for (const Case& k : cases) EXPECT_EQ(k.read(k.block()), 0) << k.name;
}

TEST(DmCutBlocks, ItemsReadBeforeTheFaultStay) {
  CDMGridRecTbl grids;
  grids.recs.SetSize(2);
  Bytes block = Block(grids);
  // The count at offset 1 goes from 2 to 3 while the bytes still end after the second record, so
  // the read fails on the third. The two complete records stay in the target although the result
  // is 0.
  PutInt(block, 1, 3);  // promises a third record
  CDMGridRecTbl target;
  EXPECT_EQ(Read(target, block), 0);
  EXPECT_EQ(target.recs.GetSize(), 2);
}
