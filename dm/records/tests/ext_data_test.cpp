/*
 * Exercises storing records as extension data on the divisions and elements of a drawing. A
 * division record is one block per kind with a 65535-byte limit, and a larger one is refused with
 * a message box. An element record travels three ways: in its block, in the element's system
 * parameter (class code and low byte of the figure division) and in the contour data (attribute),
 * and on reading the latter two win over the block. Tests store through SetDM, look at the raw
 * bytes, system parameter or contour data, and read back through GetDM. Refusals are checked by
 * comparing the serialized drawing before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Aldrek/aldrek.h"
#include "Halpric/dm_records.h"
#include "Umbrel/testing.h"
#include "Umbrel/umbrel.h"
#include "records_fill.h"
#include "win/clock.h"
#include "win/messagebox.h"
#include "win/testing.h"

using namespace dmtest;

namespace {

// The setters return this on failure. Compare with it rather than testing for zero, because 0 is a
// successful result for an element not yet in the drawing.
constexpr ULONG kFailed = 0xFFFFFFFFu;

// The objects handed out are built with a pointer to u, so the Drawing must outlive them. Tests
// declare it first, which makes it the last to be destroyed.
struct Drawing {
  UMBREL u;

  std::unique_ptr<UMBRELDIVISION> Division() {
    UMBRELROOT root(&u);
    return std::make_unique<UMBRELDIVISION>(&u, root.GetCurDivisionNo(), UMBREL_NONE, nullptr);
  }
  // A stored line, opened.
  std::unique_ptr<UMBRELELM> Line() {
    // Appending yields an element number, and the line is opened again by that number, so tests
    // work on the stored element and not on this local one.
    DELM_LN ln(&u, UMBREL_NONE, UMBREL_NONE, nullptr);
    ln.SetLn(0, LN(PT(0, 0), PT(1, 0)));
    return Open(Division()->Append(&ln, -1));
  }
  std::unique_ptr<UMBRELELM> Open(ULONG no) { return std::unique_ptr<UMBRELELM>(CreateElmObj(&u, no)); }
  // A snapshot of the whole drawing. Equal snapshots before and after a call show that a refused
  // or read-only operation changed nothing.
  std::vector<BYTE> Bytes() {
    std::vector<BYTE> b;
    u.Serialize(&b);
    return b;
  }
};

// The data of obj's block of that kind as the drawing holds it; empty when none.
dmtest::Bytes StoredBlock(UMBREL* u, UMBRELOBJ* obj, ULONG kind) {
  std::unique_ptr<UMBRELEXTTOP> list(CreateUmbrelExtTop(u, obj));
  if (!list) return {};
  std::unique_ptr<UMBRELEXT> block(CreateUmbrelExt(u, SerchExtData(list.get(), UMBRELEXT_HEAD{0, 0, kind})));
  if (!block) return {};
  // The head gives the stored size, so the buffer matches the block exactly and comparisons also
  // notice surplus bytes.
  UMBRELEXT_HEAD head;
  block->GetHead(&head);
  dmtest::Bytes data(head.size);
  block->GetData(data.data(), data.size());
  return data;
}

// Puts raw bytes in place without going through a record, which lets tests plant empty, cut or
// lying blocks. A failed assertion here leaves just this helper; the calling test carries on.
void Store(UMBREL* u, UMBRELOBJ* obj, ULONG kind, const dmtest::Bytes& data) {
  ASSERT_NE(AppendExtData(u, obj, kind, data.data(), data.size(), 0), kFailed);
}

// Sets the three fields that are also kept outside the block, so a test can know their values
// after a random fill.
void Classify(CDMElementRec& rec, WORD classCode, WORD figureDiv, double attribute) {
  rec.classCode = classCode;
  rec.figureDiv = figureDiv;
  rec.attribute = attribute;
}

void SetContour(Drawing& d, UMBRELELM* elm, double value, BYTE flag) {
  UmbrelExtContData contour{value, flag};
  ASSERT_EQ(SetContData(&d.u, elm, &contour), 1);
}

// A map-sheet header of exactly `size` bytes (at least 149): one group whose
// part-f texts make up the rest.
void SizeHeader(CDMZukakuRec& header, int size) {
  // The group has to exist before the size is taken, since it adds 18 bytes to the 131 of an empty
  // header, giving the 149 that is the lower bound.
  header.reps.SetSize(1);
  CDMZukaku_Rep& rep = header.reps[0];
  for (int rest = size - header.GetBuffSize(); rest > 0;) {
    int length = std::min(84, rest - 2);
    // A record costs its letters plus 2 bytes, so a single leftover byte could not be filled. With
    // rest 87, 84 letters would leave 1; taking 83 leaves 2, which an empty record uses up.
    if (rest - (length + 2) == 1) --length;  // leave room for one more record
    CDMZukaku_FRec f;
    std::memset(f.omitted, 'f', static_cast<std::size_t>(length));
    rep.AddRec(f);
    rest -= length + 2;
  }
}

// Division records that are too big, and what the refusal says.
void OversizedHeader(CDMZukakuRec& rec) { SizeHeader(rec, 65536); }
void OversizedGrid(CDMGridRecTbl& rec) {
  rec.recs.SetSize(1);
  // 8200 values of 8 bytes are 65600 bytes, over the limit even before the fixed fields are added.
  for (int i = 0; i < 8200; ++i) rec.recs[0].values.Add(i * 0.5);
}
void OversizedTin(CDMTriangRecTbl& rec) {
  rec.recs.SetSize(1);
  DMTriangValue triple{1, 2, 3};
  // 2731 triples of 24 bytes come to 65544, just past 65535.
  for (int i = 0; i < 2731; ++i) rec.recs[0].values.Add(triple);
}

// Checks one record type against the limit. A small record is stored first, so that the refusal is
// also shown to keep the existing block instead of deleting or replacing it. The message parameter
// is a printf format that receives the actual size and then the limit.
template <class Rec>
void ExpectRefused(void (*make)(Rec&), const char* message) {
  SCOPED_TRACE(message);
  Drawing d;
  auto div = d.Division();
  Rec small;
  ASSERT_NE(SetDM_ExtDivision(&d.u, div.get(), &small), kFailed);
  std::vector<BYTE> before = d.Bytes();
  Rec big;
  make(big);
  int size = big.GetBuffSize();
  ASSERT_GT(size, 65535);
  // Cleared right before the refused call, so the single box counted afterwards belongs to it.
  win::ResetMessageBoxes();
  EXPECT_EQ(SetDM_ExtDivision(&d.u, div.get(), &big), kFailed);
  std::vector<win::MessageBoxRecord> boxes = win::MessageBoxRecords();
  ASSERT_EQ(boxes.size(), 1u);
  char want[256];
  std::snprintf(want, sizeof want, message, size, 65535);
  EXPECT_EQ(boxes[0].text, want);
  EXPECT_EQ(boxes[0].type, MB_OK);
  EXPECT_EQ(d.Bytes(), before);
}

}  // namespace

TEST(DmExtDivision, HeaderOf65535BytesIsStoredAnd65536IsRefusedWithTheMessage) {
  Drawing d;
  auto div = d.Division();
  CDMZukakuRec header;
  SizeHeader(header, 65535);
  ASSERT_EQ(header.GetBuffSize(), 65535);
  win::ResetMessageBoxes();
  ASSERT_NE(SetDM_ExtDivision(&d.u, div.get(), &header), kFailed);
  EXPECT_TRUE(win::MessageBoxRecords().empty());
  EXPECT_EQ(StoredBlock(&d.u, div.get(), DMEXT_ZUKAKU), Block(header));

  CDMZukaku_FRec f;
  header.reps[0].AddRec(f);  // two bytes more
  // The empty record brought the size to 65537. Ending the first text at 83 letters instead of 84
  // takes one byte off, giving 65536, one over the limit.
  header.reps[0].GetRec(0)->omitted[83] = '\0';
  ASSERT_EQ(header.GetBuffSize(), 65536);
  std::vector<BYTE> before = d.Bytes();
  EXPECT_EQ(SetDM_ExtDivision(&d.u, div.get(), &header), kFailed);
  std::vector<win::MessageBoxRecord> boxes = win::MessageBoxRecords();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "図郭情報情報のサイズ[65536]が、登録できる情報サイズの制限[65535]を越えています。");
  EXPECT_EQ(boxes[0].type, MB_OK);
  EXPECT_EQ(d.Bytes(), before);
}

TEST(DmExtDivision, EachKindRefusesABlockOverTheLimit) {
  ExpectRefused<CDMZukakuRec>(OversizedHeader,
                              "図郭情報情報のサイズ[%d]が、登録できる情報サイズの制限[%d]を越えています。");
  ExpectRefused<CDMGridRecTbl>(OversizedGrid,
                               "グリッド情報のサイズ[%d]が、登録できる情報サイズの制限[%d]を越えています。");
  ExpectRefused<CDMTriangRecTbl>(OversizedTin,
                                 "不等三角網情報のサイズ[%d]が、登録できる情報サイズの制限[%d]を越えています。");
}

// Round trip for one division record type. The stored bytes are compared with the record's own
// block before reading back, so a matching error in writer and reader cannot hide a wrong kind or
// altered data.
template <class Rec>
void ExpectDivisionRoundTrip(unsigned seed, ULONG kind) {
  Filler fill(seed);
  Drawing d;
  auto div = d.Division();
  Rec source;
  fill.Fill(source);  // random version bytes too: they are kept as stored
  ASSERT_NE(SetDM_ExtDivision(&d.u, div.get(), &source), kFailed);
  EXPECT_EQ(StoredBlock(&d.u, div.get(), kind), Block(source));
  Rec target;
  ASSERT_EQ(GetDM_ExtDivision(&d.u, div.get(), &target), 1);
  EXPECT_EQ(Block(target), Block(source));
}

TEST(DmExtDivision, EveryRecordRoundTripsThroughTheDivision) {
  ExpectDivisionRoundTrip<CDMZukakuRec>(1, DMEXT_ZUKAKU);
  ExpectDivisionRoundTrip<CDMGridRecTbl>(2, DMEXT_GRID);
  ExpectDivisionRoundTrip<CDMTriangRecTbl>(3, DMEXT_TRIANG);
}

TEST(DmExtDivision, NullRecordAsksWhetherTheBlockIsThere) {
  Drawing d;
  auto div = d.Division();
  // The cast picks the overload, since a bare nullptr would fit several record pointer types. A
  // null record turns the call into a question about presence, answered per kind: after the grid
  // is stored, the TIN and header queries still give 0.
  EXPECT_EQ(GetDM_ExtDivision(&d.u, div.get(), static_cast<CDMGridRecTbl*>(nullptr)), 0);
  CDMGridRecTbl grids;
  ASSERT_NE(SetDM_ExtDivision(&d.u, div.get(), &grids), kFailed);
  std::vector<BYTE> before = d.Bytes();
  EXPECT_EQ(GetDM_ExtDivision(&d.u, div.get(), static_cast<CDMGridRecTbl*>(nullptr)), 1);
  EXPECT_EQ(GetDM_ExtDivision(&d.u, div.get(), static_cast<CDMTriangRecTbl*>(nullptr)), 0);
  EXPECT_EQ(GetDM_ExtDivision(&d.u, div.get(), static_cast<CDMZukakuRec*>(nullptr)), 0);
  EXPECT_EQ(d.Bytes(), before);
}

TEST(DmExtDivision, BadBlocksAndArgumentsReadAsZero) {
  Drawing d;
  auto div = d.Division();
  CDMTriangRecTbl tins;
  EXPECT_EQ(GetDM_ExtDivision(&d.u, div.get(), &tins), 0);  // no extension data
  Store(&d.u, div.get(), DMEXT_TRIANG, {});                 // an empty block
  EXPECT_EQ(GetDM_ExtDivision(&d.u, div.get(), &tins), 0);
  // Version 7 and a little-endian count of 2, with no bytes behind them for either record.
  Store(&d.u, div.get(), DMEXT_TRIANG, {7, 2, 0, 0, 0});  // promises two records
  EXPECT_EQ(GetDM_ExtDivision(&d.u, div.get(), &tins), 0);
  EXPECT_EQ(tins.version, 7);  // read before the fault
  EXPECT_EQ(GetDM_ExtDivision(&d.u, nullptr, &tins), 0);
  EXPECT_EQ(GetDM_ExtDivision(nullptr, div.get(), &tins), 0);
  EXPECT_EQ(SetDM_ExtDivision(&d.u, div.get(), static_cast<CDMTriangRecTbl*>(nullptr)), kFailed);
  EXPECT_EQ(SetDM_ExtDivision(&d.u, nullptr, &tins), kFailed);
  EXPECT_EQ(SetDM_ExtDivision(nullptr, div.get(), &tins), kFailed);
}

TEST(DmExtElm, ElementRecordTravelsInTheBlockTheSystemParameterAndTheContourData) {
  Drawing d;
  auto elm = d.Line();
  Filler fill(4);
  CDMElementRec source;
  fill.Fill(source);
  // 300 is 0x12C. The block keeps the full value, while the system parameter carries the low byte
  // 0x2C, which is 44.
  Classify(source, 2101, 300, 12.5);
  ULONG result = SetDM_ExtElm(&d.u, elm.get(), &source);
  ASSERT_NE(result, kFailed);
  EXPECT_EQ(StoredBlock(&d.u, elm.get(), DMEXT_ELEMENT), Block(source));  // 300 in the block

  auto stored = d.Open(elm->GetNo());  // the Flush put the system parameter in the drawing
  EXPECT_EQ(stored->GetSystemParam(), MakeAldrek_Code(0, 2101, 44, 0));
  UmbrelExtContData contour;
  ASSERT_EQ(GetContData(&d.u, stored.get(), &contour), 1);
  EXPECT_EQ(contour.value, 12.5);
  EXPECT_EQ(contour.flag, 0);

  CDMElementRec target;
  ASSERT_EQ(GetDM_ExtElm(&d.u, stored.get(), &target, 0), 1);
  EXPECT_EQ(target.figureDiv, 44);  // only the low byte travels in the system parameter
  // Restores the one field that the system parameter narrowed, so the remaining bytes can be
  // compared as a whole.
  target.figureDiv = 300;
  EXPECT_EQ(Block(target), Block(source));
  EXPECT_EQ(target.version, source.version);
}

TEST(DmExtElm, SystemParameterAndContourDataWinOverTheBlock) {
  Drawing d;
  auto elm = d.Line();
  CDMElementRec source;
  Classify(source, 1111, 11, 3.0);
  ASSERT_NE(SetDM_ExtElm(&d.u, elm.get(), &source), kFailed);
  // The element's own data now disagrees with the block, as after an edit that did not touch the
  // record. The block still says 1111, 11 and 3.0, but the read must give 2222, 22 and 7.25.
  elm->SetSystemParam(MakeAldrek_Code(0, 2222, 22, 0));
  ASSERT_EQ(elm->Flush(), 1);
  SetContour(d, elm.get(), 7.25, 1);
  CDMElementRec target;
  ASSERT_EQ(GetDM_ExtElm(&d.u, elm.get(), &target, 0), 1);
  EXPECT_EQ(target.classCode, 2222);
  EXPECT_EQ(target.figureDiv, 22);
  EXPECT_EQ(target.attribute, 7.25);

  // A block whose attribute has no contour data beside it reads 1e-16.
  auto bare = d.Line();
  bare->SetSystemParam(MakeAldrek_Code(0, 3333, 33, 0));
  ASSERT_EQ(bare->Flush(), 1);
  // The raw store bypasses the contour data, so the 3.0 exists in the block alone. The read
  // replaces it with the no-value 1e-16 instead of trusting the block.
  Store(&d.u, bare.get(), DMEXT_ELEMENT, Block(source));
  ASSERT_EQ(GetDM_ExtElm(&d.u, bare.get(), &target, 0), 1);
  EXPECT_EQ(target.classCode, 3333);
  EXPECT_EQ(target.attribute, 1e-16);

  // A system parameter that does not unpack fails the read; the block's
  // fields stay read.
  auto unpacked = d.Line();
  Store(&d.u, unpacked.get(), DMEXT_ELEMENT, Block(source));
  CDMElementRec partial;
  // The last argument of 1 does not help here: the block reads well, so no defaults are made, and
  // it is the missing system parameter that makes the result 0.
  EXPECT_EQ(GetDM_ExtElm(&d.u, unpacked.get(), &partial, 1), 0);
  EXPECT_EQ(partial.classCode, 1111);
}

TEST(DmExtElm, NoValueLeavesTheContourFlagAndAddsNoContourData) {
  Drawing d;
  auto withContour = d.Line();
  // Existing contour data gets the new value, here 1e-16 for none, but keeps its flag of 4. An
  // element without contour data is not given any just to hold a no-value attribute.
  SetContour(d, withContour.get(), 12.5, 4);
  CDMElementRec rec;  // attribute 1e-16
  ASSERT_NE(SetDM_ExtElm(&d.u, withContour.get(), &rec), kFailed);
  UmbrelExtContData contour;
  ASSERT_EQ(GetContData(&d.u, withContour.get(), &contour), 1);
  EXPECT_EQ(contour.value, 1e-16);
  EXPECT_EQ(contour.flag, 4);

  auto without = d.Line();
  ASSERT_NE(SetDM_ExtElm(&d.u, without.get(), &rec), kFailed);
  EXPECT_EQ(GetContData(&d.u, without.get(), &contour), 0);
}

TEST(DmExtElm, SystemParameterAndContourDataAreWrittenWhenTheAppendFails) {
  Drawing d;
  auto elm = d.Line();
  CDMElementRec rec;
  Classify(rec, 4321, 9, 50.0);
  umbrel::FailExtAppendAt(d.u, 1);
  // The failure is not rolled back. The caller gets the failure value and no block is stored, yet
  // the system parameter and contour data already carry the new class code, figure division and
  // attribute.
  EXPECT_EQ(SetDM_ExtElm(&d.u, elm.get(), &rec), kFailed);
  EXPECT_TRUE(StoredBlock(&d.u, elm.get(), DMEXT_ELEMENT).empty());
  auto stored = d.Open(elm->GetNo());
  EXPECT_EQ(stored->GetSystemParam(), MakeAldrek_Code(0, 4321, 9, 0));
  UmbrelExtContData contour;
  ASSERT_EQ(GetContData(&d.u, stored.get(), &contour), 1);
  EXPECT_EQ(contour.value, 50.0);
}

TEST(DmExtElm, DefaultsWhenTheElementHasNoBlock) {
  struct Case {
    WORD year, month;
    const char* acquired;
  };
  // The default acquired date is the last two digits of the year followed by a two-digit month, so
  // 2105 and March give 0503, and 2000 and January give 0001 with its zeros kept.
  for (const Case& c : {Case{2006, 12, "0612"}, Case{2105, 3, "0503"}, Case{2000, 1, "0001"}}) {
    SCOPED_TRACE(c.acquired);
    SYSTEMTIME now{};
    now.wYear = c.year;
    now.wMonth = c.month;
    now.wDay = 15;
    now.wHour = 12;
    ASSERT_TRUE(win::SetLocalClock(now));
    Drawing d;
    auto elm = d.Line();
    elm->SetSystemParam(MakeAldrek_Code(0, 1234, 5, 0));
    ASSERT_EQ(elm->Flush(), 1);

    Filler fill(5);
    CDMElementRec rec;
    fill.Fill(rec);
    Bytes held = Block(rec);
    // With 0 as the last argument a missing block is simply reported, and the caller's record
    // stays byte for byte as it was.
    EXPECT_EQ(GetDM_ExtElm(&d.u, elm.get(), &rec, 0), 0);
    EXPECT_EQ(Block(rec), held);  // untouched

    // With 1 the randomly filled record is replaced by defaults dated from the clock, then
    // completed from the system parameter. No old field may survive, which is why whole blocks are
    // compared.
    ASSERT_EQ(GetDM_ExtElm(&d.u, elm.get(), &rec, 1), 1);
    CDMElementRec want;
    std::strcpy(want.acquired, c.acquired);
    want.classCode = 1234;
    want.figureDiv = 5;
    EXPECT_EQ(Block(rec), Block(want));
    EXPECT_STREQ(rec.acquired, c.acquired);

    // Contour data supplies the attribute even when the element has no block of its own.
    SetContour(d, elm.get(), 8.0, 0);
    ASSERT_EQ(GetDM_ExtElm(&d.u, elm.get(), &rec, 1), 1);
    EXPECT_EQ(rec.attribute, 8.0);
  }
  win::ResetClock();

  // Without a system parameter the defaults are made but the read fails.
  Drawing d;
  auto elm = d.Line();
  CDMElementRec rec;
  rec.classCode = 77;
  // The class code drops from 77 to 0, which shows that the defaults overwrote the record even
  // though the call returns 0.
  EXPECT_EQ(GetDM_ExtElm(&d.u, elm.get(), &rec, 1), 0);
  EXPECT_EQ(rec.classCode, 0);
  EXPECT_EQ(std::strlen(rec.acquired), 4u);
}

TEST(DmExtElm, MalformedBlockAndNullRecord) {
  Drawing d;
  auto elm = d.Line();
  elm->SetSystemParam(MakeAldrek_Code(0, 10, 1, 0));
  ASSERT_EQ(elm->Flush(), 1);
  // Asking for defaults does not change a presence query: with a null record and no block the
  // answer is 0.
  EXPECT_EQ(GetDM_ExtElm(&d.u, elm.get(), static_cast<CDMElementRec*>(nullptr), 1), 0);

  CDMElementRec source;
  source.count = 9;
  source.level = 6;
  Bytes cut = Block(source);
  cut.pop_back();  // 61 bytes: all but count
  Store(&d.u, elm.get(), DMEXT_ELEMENT, cut);
  // The presence query does not parse the block, so a block cut short still counts as there.
  EXPECT_EQ(GetDM_ExtElm(&d.u, elm.get(), static_cast<CDMElementRec*>(nullptr), 0), 1);
  CDMElementRec rec;
  rec.count = 5;
  // Without defaults the read stops at the fault: level has been taken from the block, while count
  // keeps the caller's 5.
  EXPECT_EQ(GetDM_ExtElm(&d.u, elm.get(), &rec, 0), 0);
  EXPECT_EQ(rec.level, 6);
  EXPECT_EQ(rec.count, 5);
  ASSERT_EQ(GetDM_ExtElm(&d.u, elm.get(), &rec, 1), 1);  // reset to the defaults
  EXPECT_EQ(rec.level, 0);
  EXPECT_EQ(rec.classCode, 10);

  EXPECT_EQ(GetDM_ExtElm(&d.u, nullptr, &rec, 1), 0);
  EXPECT_EQ(SetDM_ExtElm(&d.u, nullptr, &rec), kFailed);
  EXPECT_EQ(SetDM_ExtElm(&d.u, elm.get(), static_cast<CDMElementRec*>(nullptr)), kFailed);
}

TEST(DmExtElm, ANewElementTakesItsRecordIntoTheDrawing) {
  Drawing d;
  DELM_LN ln(&d.u, UMBREL_NONE, UMBREL_NONE, nullptr);
  // This line has not been appended yet, so it has no place in the drawing when the record is set.
  // The record waits with the object and is stored by the Append below.
  ln.SetLn(0, LN(PT(0, 0), PT(2, 0)));
  CDMElementRec source;
  Classify(source, 5101, 2, 40.0);
  EXPECT_EQ(SetDM_ExtElm(&d.u, &ln, &source), 0u);  // kept with the new element
  auto stored = d.Open(d.Division()->Append(&ln, -1));
  ASSERT_NE(stored, nullptr);
  CDMElementRec target;
  ASSERT_EQ(GetDM_ExtElm(&d.u, stored.get(), &target, 0), 1);
  // The figure division of 2 fits the low byte, so here the blocks match without putting any field
  // back.
  EXPECT_EQ(Block(target), Block(source));
}

// Round trip for the element records other than the element record itself. It brackets the store
// with presence queries, 0 before and 1 after, and makes sure that storing leaves the system
// parameter at 0.
template <class Rec>
void ExpectElementRoundTrip(unsigned seed, ULONG kind) {
  Filler fill(seed);
  Drawing d;
  auto elm = d.Line();
  EXPECT_EQ(GetDM_ExtElm(&d.u, elm.get(), static_cast<Rec*>(nullptr)), 0);
  Rec source;
  fill.Fill(source);
  ASSERT_NE(SetDM_ExtElm(&d.u, elm.get(), &source), kFailed);
  EXPECT_EQ(StoredBlock(&d.u, elm.get(), kind), Block(source));
  EXPECT_EQ(GetDM_ExtElm(&d.u, elm.get(), static_cast<Rec*>(nullptr)), 1);
  Rec target;
  ASSERT_EQ(GetDM_ExtElm(&d.u, elm.get(), &target), 1);
  EXPECT_EQ(Block(target), Block(source));
  EXPECT_EQ(d.Open(elm->GetNo())->GetSystemParam(), 0u);  // only the element record sets it
}

TEST(DmExtElm, GroupRecordAndAttributeTableRoundTrip) {
  ExpectElementRoundTrip<CDMGrupRec>(6, DMEXT_GRUP);
  ExpectElementRoundTrip<CDMAttrRecTbl>(7, DMEXT_ATTR);
}

TEST(DmExtElm, AttributeTableOverTheLimitIsRefused) {
  Drawing d;
  auto elm = d.Line();
  CDMAttrRecTbl small;
  small.recs.SetSize(1);
  // This valid table is what must still be readable after the larger one is refused.
  ASSERT_NE(SetDM_ExtElm(&d.u, elm.get(), &small), kFailed);
  std::vector<BYTE> before = d.Bytes();

  CDMAttrRecTbl big;
  big.recs.SetSize(1);
  DMAttrText text;
  std::memset(text.text, 'a', 84);
  text.text[84] = '\0';
  // Each text takes 84 letters and a length byte. 772 of them are 65620 bytes, and the 13 bytes
  // ahead of the first text make 65633.
  for (int i = 0; i < 772; ++i) big.recs[0].texts.Add(text);
  ASSERT_EQ(big.GetBuffSize(), 65633);  // its 16-bit size would be 97
  win::ResetMessageBoxes();
  EXPECT_EQ(SetDM_ExtElm(&d.u, elm.get(), &big), kFailed);
  EXPECT_EQ(d.Bytes(), before);
  // Unlike the division records, an oversized attribute table is refused without a message box, so
  // the return value is the caller's sign of it.
  EXPECT_TRUE(win::MessageBoxRecords().empty());
  CDMAttrRecTbl read;
  ASSERT_EQ(GetDM_ExtElm(&d.u, elm.get(), &read), 1);
  EXPECT_EQ(Block(read), Block(small));
}
