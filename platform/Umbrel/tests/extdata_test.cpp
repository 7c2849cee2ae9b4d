/*
 * Attaches data blocks to elements and divisions, reads them back and checks sizes, replacement,
 * copying and contour values. A block is known by its owner and kind: AppendExtData stores or
 * replaces it and answers its number, or UMBREL_NONE when refused. ReadBlock then goes from the
 * owner's list over the search by kind to the block's head and data. An object not yet stored
 * holds its blocks itself until it is put into the drawing.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Umbrel/testing.h"
#include "drawing.h"

namespace {

// The data of obj's block of that kind, read as a caller does; empty when none.
std::vector<BYTE> ReadBlock(UMBREL* u, UMBRELOBJ* obj, ULONG kind) {
  // An owner without blocks has no list at all, and a kind not found gives the number -1, for
  // which no block object is created. Both end as an empty result, so the search needs no check of
  // its own.
  std::unique_ptr<UMBRELEXTTOP> list(CreateUmbrelExtTop(u, obj));
  if (!list) return {};
  UMBRELEXT_HEAD search{0, 0, kind};
  std::unique_ptr<UMBRELEXT> block(CreateUmbrelExt(u, SerchExtData(list.get(), search)));
  if (!block) return {};
  UMBRELEXT_HEAD head;
  EXPECT_EQ(block->GetHead(&head), 1);
  // The head has to be read first, since it gives the size the buffer needs.
  std::vector<BYTE> data(head.size);
  EXPECT_EQ(block->GetData(data.data(), data.size()), static_cast<int>(data.size()));
  return data;
}

std::vector<BYTE> Filled(std::size_t n, BYTE v) { return std::vector<BYTE>(n, v); }

}  // namespace

// A block holds at most 65535 bytes; one more is refused, not shortened. A refused call leaves the
// drawing's bytes as they were.
TEST(UmbrelExtData, BlockSizeLimit) {
  Drawing d;
  UMBRELDIVISION div(&d.u, d.CurDivision(), UMBREL_NONE, nullptr);
  std::vector<BYTE> big = Filled(65536, 0x5A);
  ULONG n = AppendExtData(&d.u, &div, UMBRELEXT_HEAD{65535, 0, 258}, big.data(), 0);
  ASSERT_NE(n, UMBREL_NONE);
  EXPECT_EQ(ReadBlock(&d.u, &div, 258), Filled(65535, 0x5A));
  std::vector<BYTE> before = d.Bytes();
  EXPECT_EQ(AppendExtData(&d.u, &div, 259, big.data(), big.size(), 0), UMBREL_NONE);
  // Writing the same kind with the same content replaces the block in place, so the number and the
  // bytes stay equal.
  EXPECT_EQ(AppendExtData(&d.u, &div, 258, big.data(), std::size_t{65535}, 0), n);
  EXPECT_EQ(d.Bytes(), before);
  // A head whose second field is not 0, NULL data with a size, a foreign drawing.
  UMBREL other;
  EXPECT_EQ(AppendExtData(&d.u, &div, UMBRELEXT_HEAD{1, 1, 260}, big.data(), 0), UMBREL_NONE);
  EXPECT_EQ(AppendExtData(&d.u, &div, UMBRELEXT_HEAD{1, 0, 260}, nullptr, 0), UMBREL_NONE);
  EXPECT_EQ(AppendExtData(&other, &div, UMBRELEXT_HEAD{1, 0, 260}, big.data(), 0), UMBREL_NONE);
  EXPECT_EQ(d.Bytes(), before);
}

// With the counter at 2 the first append passes, the contour data in between does not count, and
// the second append fails. The failure happens once, so the third call stores the block.
TEST(UmbrelExtData, AppendFailsOnDemand) {
  Drawing d;
  auto e = d.Open(d.Line(PT(0, 0), PT(1, 0)));
  std::vector<BYTE> one = Filled(4, 1);
  umbrel::FailExtAppendAt(d.u, 2);
  ASSERT_NE(AppendExtData(&d.u, e.get(), UMBRELEXT_HEAD{4, 0, 261}, one.data(), 3), UMBREL_NONE);
  UmbrelExtContData level{5.0, 0};
  ASSERT_EQ(SetContData(&d.u, e.get(), &level), 1);  // not counted
  std::vector<BYTE> before = d.Bytes();
  EXPECT_EQ(AppendExtData(&d.u, e.get(), 262, one.data(), std::size_t{4}, 0), UMBREL_NONE);
  EXPECT_EQ(d.Bytes(), before);
  EXPECT_NE(AppendExtData(&d.u, e.get(), 0, 4, 262, one.data(), 0), UMBREL_NONE);
}

TEST(UmbrelExtData, WritingAKindTwiceReadsBackTheSecond) {
  Drawing d;
  auto e = d.Open(d.Line(PT(0, 0), PT(1, 0)));
  // The kind moves with the mode, 261 for 0 and 264 for 3, so the rounds do not overwrite each
  // other. The second block is twice as long, which makes the replacement change its size as well.
  for (WORD mode : {WORD(0), WORD(3)}) {
    std::vector<BYTE> one = Filled(10, 1), two = Filled(20, 2);
    ULONG a = AppendExtData(&d.u, e.get(), UMBRELEXT_HEAD{10, 0, 261u + mode}, one.data(), mode);
    ULONG b = AppendExtData(&d.u, e.get(), UMBRELEXT_HEAD{20, 0, 261u + mode}, two.data(), mode);
    EXPECT_EQ(a, b);  // the block is replaced in its place
    EXPECT_EQ(ReadBlock(&d.u, e.get(), 261 + mode), two);
  }
  std::unique_ptr<UMBRELEXTTOP> list(CreateUmbrelExtTop(&d.u, e.get()));
  ASSERT_NE(list, nullptr);
  // Four appends but two kinds, so two blocks.
  EXPECT_EQ(list->GetCount(), 2);
  EXPECT_EQ(SerchExtData(list.get(), UMBRELEXT_HEAD{0, 0, 999}), -1);
  EXPECT_EQ(CreateUmbrelExt(&d.u, -1), nullptr);
  // A Flush of a working copy opened before leaves the blocks alone.
  auto stale = d.Open(e->GetNo());
  std::vector<BYTE> three = Filled(3, 3);
  AppendExtData(&d.u, e.get(), 0, 3, 261, three.data(), 0);
  stale->Flush();
  EXPECT_EQ(ReadBlock(&d.u, e.get(), 261), three);
  // An element without blocks has no list.
  auto bare = d.Open(d.Line(PT(0, 0), PT(1, 1)));
  EXPECT_EQ(CreateUmbrelExtTop(&d.u, bare.get()), nullptr);
}

// Blocks copied to an element before it is stored must arrive with it. Until then they cannot be
// listed, though contour data can already be read through the object.
TEST(UmbrelExtData, NewObjectsCarryTheirBlocksIntoTheDrawing) {
  Drawing d;
  auto src = d.Open(d.Line(PT(0, 0), PT(1, 0)));
  std::vector<BYTE> rec = Filled(81, 7), grp = Filled(67, 8);
  AppendExtData(&d.u, src.get(), UMBRELEXT_HEAD{81, 0, 261}, rec.data(), 3);
  AppendExtData(&d.u, src.get(), UMBRELEXT_HEAD{67, 0, 262}, grp.data(), 0);
  DELM_PLN fresh(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  ASSERT_EQ(CopyExtData(&d.u, src.get(), &d.u, &fresh), 1);
  EXPECT_EQ(CreateUmbrelExtTop(&d.u, &fresh), nullptr);  // not stored yet
  UmbrelExtContData cont{3.5, 2};
  ASSERT_EQ(SetContData(&d.u, &fresh, &cont), 1);
  UmbrelExtContData read;
  EXPECT_EQ(GetContData(&d.u, &fresh, &read), 1);
  // Storing ties the same object to its new element, so the blocks can be read through it from
  // here on.
  d.Put(fresh);
  EXPECT_EQ(ReadBlock(&d.u, &fresh, 261), rec);
  EXPECT_EQ(ReadBlock(&d.u, &fresh, 262), grp);
  EXPECT_EQ(GetContData(&d.u, &fresh, &read), 1);
  EXPECT_EQ(read.value, 3.5);
  EXPECT_EQ(read.flag, 2);
  // Into another drawing.
  UMBREL other;
  DELM_LN there(&other, UMBREL_NONE, UMBREL_NONE, nullptr);
  UMBRELDIVISION otherDiv(&other, UMBRELROOT(&other).GetCurDivisionNo(), UMBREL_NONE, nullptr);
  // This target is stored first, so the copy goes straight into the other drawing, where the list
  // can be read at once.
  otherDiv.Append(&there, -1);
  ASSERT_EQ(CopyExtData(&d.u, src.get(), &other, &there), 1);
  EXPECT_EQ(ReadBlock(&other, &there, 261), rec);
}

// One child has no block of the kind and the other has its own, so the last argument shows its
// effect: 0 fills only the gap, 1 overwrites as well.
TEST(UmbrelExtData, CopyDownAGroup) {
  Drawing d;
  ULONG group = d.Group();
  ULONG a = d.Line(PT(0, 0), PT(1, 0), group);
  ULONG b = d.Line(PT(1, 0), PT(2, 0), group);
  auto g = d.Open(group);
  std::vector<BYTE> rec = Filled(5, 9), own = Filled(2, 1);
  AppendExtData(&d.u, g.get(), UMBRELEXT_HEAD{5, 0, 261}, rec.data(), 3);
  auto eb = d.Open(b);
  AppendExtData(&d.u, eb.get(), UMBRELEXT_HEAD{2, 0, 261}, own.data(), 3);
  ASSERT_EQ(CopyExtChildData(&d.u, g.get(), 0), 1);  // only where a child has none
  EXPECT_EQ(ReadBlock(&d.u, d.Open(a).get(), 261), rec);
  EXPECT_EQ(ReadBlock(&d.u, eb.get(), 261), own);
  ASSERT_EQ(CopyExtChildData(&d.u, g.get(), 1), 1);  // replacing
  EXPECT_EQ(ReadBlock(&d.u, eb.get(), 261), rec);
}

// Tells contour data that is absent from data present but without a value. GetContData answers 1
// for both kinds of present data; GetContDataEx with 1 asks for a real value, and with 0 answers
// as GetContData does.
TEST(UmbrelExtData, ContourValues) {
  Drawing d;
  auto e = d.Open(d.Line(PT(0, 0), PT(1, 0)));
  struct Case {
    bool set;
    double value;
    int get;
    int getEx1;
    // 0 for no data, 1 for data without a value, 3 for data with one.
    ULONG flags;
  } cases[] = {
      {false, 0.0, 0, 0, 0},             // no contour data
      {true, 12.5, 1, 1, 3},             // a value
      {true, UMBREL_NOVALUE, 1, 0, 1},   // contour data without a value
  };
  for (const Case& c : cases) {
    auto elm = d.Open(d.Line(PT(0, 0), PT(1, 0)));
    if (c.set) {
      UmbrelExtContData data{c.value, 4};
      ASSERT_EQ(SetContData(&d.u, elm.get(), &data), 1);
    }
    // Filled with values no case expects, so the reading calls must write their results even when
    // there is no data: UMBREL_NOVALUE and flag 0.
    UmbrelExtContData out{99.0, 99};
    ULONG flags = 77;
    EXPECT_EQ(GetContData(&d.u, elm.get(), &out), c.get);
    EXPECT_EQ(out.value, c.set ? c.value : UMBREL_NOVALUE);
    EXPECT_EQ(out.flag, c.set ? 4 : 0);
    EXPECT_EQ(GetContDataEx(&d.u, elm.get(), &out, 1, &flags), c.getEx1);
    EXPECT_EQ(flags, c.flags);
    // The flags pointer may be NULL when they are not wanted.
    EXPECT_EQ(GetContDataEx(&d.u, elm.get(), &out, 0, nullptr), c.get);
  }
  // The separate form with 0, 9, 3 is the contour data.
  UmbrelExtContData level{250.0, 0};
  ASSERT_NE(AppendExtData(&d.u, e.get(), 0, 9, 3, &level, 0), UMBREL_NONE);
  UmbrelExtContData out;
  ASSERT_EQ(GetContData(&d.u, e.get(), &out), 1);
  EXPECT_EQ(out.value, 250.0);
  // NULL data or a NULL drawing is refused with 0.
  EXPECT_EQ(SetContData(&d.u, e.get(), nullptr), 0);
  EXPECT_EQ(GetContData(nullptr, e.get(), &out), 0);
}
