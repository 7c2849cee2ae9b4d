/*
 * Exercises the Jdn_ calls that keep a field book in memory: bench marks, sections, lists of
 * observation records, results and calculation conditions. The calls share library-wide state, so
 * a test fills the stores through the Jdn_ calls or the fixture's helpers and reads them back by
 * index or name. Record calls take no list argument: they work on the current list, which
 * Jdn_OpnSokDat or Jdn_OpnSokDatIdx must select first. The status results checked here are 0 for
 * success and -1 for refusal.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixture.h"

namespace colvane_test {
namespace {

using Stores = FieldBookTest;

TEST_F(Stores, BenchMarksAreTrimmedAndUnique) {
  double h = 10.0;
  EXPECT_EQ(Jdn_AddBM_High("BM1", &h), 0);
  h = 20.0;
  // The blanks are trimmed before the comparison, so this is BM1 again: the add is refused and the
  // stored height stays 10.0, not 20.0, as the lookup below confirms.
  EXPECT_EQ(Jdn_AddBM_High("BM1  ", &h), -1);
  EXPECT_EQ(Jdn_AddBM_High("基準点", &h), 0);
  int count = 0;
  Jdn_GetBM_Cnt(&count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Jdn_GetBM_High("BM1 \t", &h), 0);
  EXPECT_EQ(h, 10.0);
  EXPECT_EQ(Jdn_GetBM_High("BM9", &h), -1);
  // A failed lookup still writes the height: h held 10.0 from the lookup before and is now 0.0.
  EXPECT_EQ(h, 0.0);
  char name[32];
  EXPECT_EQ(Jdn_GetBM(1, name, &h), 0);
  EXPECT_STREQ(name, "基準点");
  EXPECT_EQ(h, 20.0);
  // Two marks are stored, so the valid indexes are 0 and 1; 2 is the first one past the end.
  EXPECT_EQ(Jdn_GetBM(2, name, &h), -1);
  EXPECT_EQ(Jdn_GetBM(-1, name, &h), -1);
  EXPECT_EQ(Jdn_AddBM_High(nullptr, &h), -1);
  EXPECT_EQ(Jdn_GetBM_Cnt(nullptr), -1);
  EXPECT_EQ(Jdn_InitBM(), 0);
  Jdn_GetBM_Cnt(&count);
  EXPECT_EQ(count, 0);
}

TEST_F(Stores, NamesAreCutToTheirRecordField) {
  // Every name fits the 17 bytes of a record field (JdnSyuboInf) with its NUL.
  struct Case {
    // The name as the caller passes it, possibly too long or with trailing blanks.
    const char* given;
    // What must come back: at most 16 bytes, whole characters, no trailing blank.
    const char* stored;
  } cases[] = {
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
      {"基準点基準点基準点", "基準点基準点基準"},            // 18 bytes: 16 of whole characters
      {"ABCDEFGHIJKLMNO基準", "ABCDEFGHIJKLMNO"},           // the cut falls inside 基
      {"ABCDEFGHIJKLMNO PQR  ", "ABCDEFGHIJKLMNO"},         // no blank left at the cut
      {"BM1", "BM1"},
  };
  for (const Case& c : cases) {
    // Index 0 is read below as this case's own mark, so no mark of the case before may remain.
    Reset();
    double h = 1.5;
    ASSERT_EQ(Jdn_AddBM_High(c.given, &h), 0) << c.given;
    EXPECT_EQ(Jdn_AddBM_High(c.stored, &h), -1) << c.given;  // the same bench mark
    char name[18];
    // The buffer is one byte longer than the 17-byte field. The x in byte 17 must survive, which
    // shows that the call writes no further than the field.
    std::memset(name, 'x', sizeof name);
    ASSERT_EQ(Jdn_GetBM(0, name, &h), 0);
    EXPECT_STREQ(name, c.stored);
    EXPECT_EQ(name[17], 'x') << c.given << ": past the field";
    // Looking up by the uncut name works because the search cuts its key in the same way as the
    // add did.
    EXPECT_EQ(Jdn_GetBM_High(c.given, &h), 0) << c.given;
    int id = 0, kind = 0;
    ASSERT_EQ(Jdn_AddKukan(0, c.given, c.given, &id), 0);
    char start[18], end[18];
    std::memset(start, 'x', sizeof start);
    std::memset(end, 'x', sizeof end);
    ASSERT_EQ(Jdn_GetKukan(0, &id, &kind, start, end), 0);
    EXPECT_STREQ(start, c.stored);
    EXPECT_STREQ(end, c.stored);
    EXPECT_EQ(start[17], 'x');
    EXPECT_EQ(end[17], 'x');
  }
}

TEST_F(Stores, DefaultsAndCopies) {
  JdnCalJkn jkn;
  // A known fill pattern makes it visible which bytes the defaults overwrite and which they leave.
  std::memset(&jkn, 0x55, sizeof jkn);
  Jdn_NulCalJkn(&jkn);
  // The unary plus passes a plain value instead of a reference to the field, and promotes small
  // integer types so that a failure prints a number.
  EXPECT_EQ(+jkn.heightRule.digits, 3);
  EXPECT_EQ(+jkn.readingRule.method, 1);
  EXPECT_EQ(jkn.heightRule.reserved[0], 0x55);  // reserved bytes are left
  EXPECT_EQ(+jkn.angleKind, 1);
  EXPECT_EQ(+jkn.distributeKind, 1);
  jkn.distanceRule.digits = 1;
  Jdn_PutCalJkn(&jkn);
  Jdn_ClsLib();  // keeps the conditions
  JdnCalJkn back;
  Jdn_GetCalJkn(&back);
  // Comparing raw bytes takes in the reserved 0x55 bytes too, so the conditions must be stored and
  // handed back as a whole struct.
  EXPECT_EQ(std::memcmp(&back, &jkn, sizeof jkn), 0);

  JdnSokInf info;
  Jdn_NulSokInf(&info);
  EXPECT_EQ(info.routeName[0], '\0');
  EXPECT_EQ(+info.j03Number1, JDN_UNSET);
  EXPECT_EQ(+info.j03Value, kUnset);
  EXPECT_EQ(+info.j02Number2, 2);
  EXPECT_EQ(+info.year, JDN_UNSET);

  JdnSokDat r;
  std::memset(&r, 0x7f, sizeof r);
  Jdn_NulSokDat(0, &r);
  EXPECT_EQ(+r.mode, 0);
  EXPECT_EQ(+r.u.lv.stakeIsDiff, 1);
  EXPECT_EQ(+r.u.lv.stake, kUnset);
  EXPECT_EQ(r.u.lv.reserved[0], 0x7f);
  // The mode is normalised: 5 is stored as 1, and the defaults then go to the ts side of the union
  // instead of lv.
  Jdn_NulSokDat(5, &r);
  EXPECT_EQ(+r.mode, 1);
  EXPECT_EQ(+r.u.ts.vAngle2, kUnset);
  EXPECT_EQ(+r.u.ts.mainPoint, 0);
}

TEST_F(Stores, SectionsStopAtNinetyNine) {
  // Section numbers count up from 1 in the order of adding.
  for (int i = 1; i <= 99; ++i) EXPECT_EQ(AddSection(0, "A", "B"), i);
  int id = 1234;
  EXPECT_EQ(Jdn_AddKukan(0, "A", "B", &id), -1);
  // A refused add leaves the caller's id untouched, unlike the failed height lookup, which
  // overwrites its output.
  EXPECT_EQ(id, 1234);
  int count = 0;
  Jdn_GetKukanCnt(&count);
  EXPECT_EQ(count, 99);
  Jdn_ClsLib();
  // Closing the library emptied the store, so numbering starts at 1 again. The start name loses
  // its blank and then equals the end name.
  EXPECT_EQ(AddSection(1, "S ", "S"), 1);
  int kind = -1;
  char start[8], end[8];
  EXPECT_EQ(Jdn_GetKukan(0, &id, &kind, start, end), 0);
  EXPECT_EQ(kind, 1);
  EXPECT_STREQ(start, "S");
  EXPECT_EQ(Jdn_GetKukan(1, &id, &kind, start, end), -1);
}

TEST_F(Stores, ListsAreSelectedByKey) {
  Jdn_OpnSokDat(1, 1, 0);
  Jdn_OpnSokDat(1, 0, 0);
  Jdn_OpnSokDat(1, 1, 0);  // exists: selected, not added
  int count = 0;
  Jdn_GetSokLstCnt(&count);
  EXPECT_EQ(count, 2);
  JdnSokDat a = Lv(JDN_KIND_START_BM, "BM1", 1.5, 10.0);
  JdnSokDat b = Lv(JDN_KIND_ROUTE, "A", 0.7, 20.0);
  // Both records go to list 0, which the third open selected again; that is why list 1 counts 0
  // below.
  EXPECT_EQ(Jdn_AddSokDat(&a), 0);
  EXPECT_EQ(Jdn_AddSokDat(&b), 0);
  EXPECT_EQ(Jdn_OpnSokDatIdx(1), 0);
  Jdn_GetSokDatCnt(&count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(Jdn_OpnSokDatIdx(2), -1);
  Jdn_OpnSokDatIdx(0);
  JdnSokDat got;
  EXPECT_EQ(Jdn_GetSokDat(1, &got), 0);
  EXPECT_STREQ(got.name, "A");
  EXPECT_EQ(Jdn_PutSokDat(0, &b), 0);
  EXPECT_EQ(Jdn_DelSokDat(1), 0);
  // Deleting row 1 left only row 0, so the same index is now out of range.
  EXPECT_EQ(Jdn_DelSokDat(1), -1);
  EXPECT_EQ(Jdn_GetSokDat(1, &got), -1);
  Jdn_GetSokDatCnt(&count);
  EXPECT_EQ(count, 1);
  int section, direction, resurvey;
  // The three outputs are the key given to Jdn_OpnSokDat, in the same order. Lists keep the order
  // of opening, so index 1 is the one with direction 0.
  EXPECT_EQ(Jdn_GetSokLst(1, &section, &direction, &resurvey), 0);
  EXPECT_EQ(direction, 0);
  EXPECT_EQ(Jdn_GetSokLst(2, &section, &direction, &resurvey), -1);
}

TEST_F(Stores, RecordFunctionsWithoutACurrentList) {
  JdnSokDat r = Lv(JDN_KIND_ROUTE, "A", 1.0);
  // Starts at 7 so that the 0 checked below can only come from the failing count call.
  int count = 7;
  EXPECT_EQ(Jdn_AddSokDat(&r), -1);
  EXPECT_EQ(Jdn_GetSokDatCnt(&count), -1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(Jdn_GetSokDat(0, &r), -1);
  EXPECT_EQ(Jdn_PutSokDat(0, &r), -1);
  EXPECT_EQ(Jdn_DelSokDat(0), -1);
  Jdn_OpnSokDat(1, 1, 0);
  EXPECT_EQ(Jdn_AddSokDat(&r), 0);
  Jdn_InitSokDat();  // frees the current list with the others
  EXPECT_EQ(Jdn_AddSokDat(&r), -1);
}

TEST_F(Stores, NamesAreCutToTheirFieldAtACharacter) {
  JdnSokDat r = Lv(JDN_KIND_ROUTE, "", 1.0);
  // 18 bytes of ASCII and a double-byte character that does not fit in 19.
  std::memcpy(r.name, "ABCDEFGHIJKLMNOPQR\x88\x9f", 20);
  // The remark is filled to its last byte with no NUL, so the store has to end the text itself,
  // which costs one character.
  std::memset(r.u.lv.remark, 'x', sizeof r.u.lv.remark);
  Jdn_OpnSokDat(1, 1, 0);
  Jdn_AddSokDat(&r);
  JdnSokDat got;
  Jdn_GetSokDat(0, &got);
  EXPECT_STREQ(got.name, "ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(std::string(got.u.lv.remark), std::string(19, 'x'));

  JdnSeika s;
  Jdn_NulSeika(&s);
  std::memset(s.name, 'n', sizeof s.name);
  Jdn_AddSeika(&s);
  JdnSeika back;
  Jdn_GetSeika(0, &back);
  EXPECT_EQ(std::string(back.name), std::string(19, 'n'));
}

TEST_F(Stores, MergingSectionsJoinsTheRuns) {
  // With no section stored there is nothing to merge, and the call reports -1.
  EXPECT_EQ(Jdn_GoseiKukan(), -1);
  AddBM("A", 10.0);
  // The sections form a chain: the end of the first, B, is the start of the second, so the merged
  // section runs from A to C.
  const int s1 = AddSection(0, "A", "B");
  const int s2 = AddSection(0, "B", "C");
  AddList(s1, 1, {Lv(1, "A", 1.0, 5.0), Lv(11, "P", 1.1, 10.0), Lv(15, "B", 1.2, 6.0)});
  AddList(s2, 1, {Lv(1, "B", 1.3, 7.0), Lv(11, "Q", 1.4, 30.0), Lv(15, "C", 1.5, 8.0)});
  AddList(s2, 0, {Lv(1, "C", 2.0, 8.0), Lv(15, "B", 2.1, 7.0)});
  AddList(s1, 0, {Lv(1, "B", 2.2, 6.0), Lv(15, "A", 2.3, 5.0)});
  AddList(s1, 1, {}, 1);  // a superseded run is dropped
  EXPECT_EQ(Jdn_GoseiKukan(), 0);

  int count = 0, id = 0, kind = -1;
  char start[8], end[8];
  Jdn_GetKukanCnt(&count);
  ASSERT_EQ(count, 1);
  Jdn_GetKukan(0, &id, &kind, start, end);
  EXPECT_EQ(id, 1);
  EXPECT_EQ(kind, 0);
  EXPECT_STREQ(start, "A");
  EXPECT_STREQ(end, "C");
  Jdn_GetSokLstCnt(&count);
  ASSERT_EQ(count, 2);
  int section, direction, resurvey;
  Jdn_GetSokLst(0, &section, &direction, &resurvey);
  EXPECT_EQ(direction, 1);

  // The outward runs of 3 and 3 records give 6. At the joint B the first run's closing 15 becomes
  // 13 and the second run's opening 1 becomes 2; these are rows 2 and 3, whose distance is unset.
  const int outwardKinds[] = {1, 11, 13, 2, 11, 15};
  Jdn_OpnSokDatIdx(0);
  Jdn_GetSokDatCnt(&count);
  ASSERT_EQ(count, 6);
  for (int i = 0; i < count; ++i) {
    JdnSokDat r;
    Jdn_GetSokDat(i, &r);
    EXPECT_EQ(+r.kind, outwardKinds[i]) << i;
    if (i == 2 || i == 3) {
      EXPECT_EQ(+r.distance, kUnset) << i;
    }
  }
  // The return runs have 2 records each, so the joint falls on rows 1 and 2 of 4.
  const int returnKinds[] = {1, 13, 2, 15};
  Jdn_OpnSokDatIdx(1);
  Jdn_GetSokDatCnt(&count);
  ASSERT_EQ(count, 4);
  for (int i = 0; i < count; ++i) {
    JdnSokDat r;
    Jdn_GetSokDat(i, &r);
    EXPECT_EQ(+r.kind, returnKinds[i]) << i;
  }
}

TEST_F(Stores, MergedLoopAndOpenKinds) {
  AddSection(0, "A", "B");
  AddSection(0, "B", "A");
  Jdn_GoseiKukan();
  int id, kind;
  char start[8], end[8];
  Jdn_GetKukan(0, &id, &kind, start, end);
  // A to B and B to A merge into a section that starts and ends at A, which turns kind 0 into kind
  // 1.
  EXPECT_EQ(kind, 1);
  // Clears the merged section, so that index 0 below belongs to the second case.
  Jdn_ClsLib();
  AddSection(0, "A", "B");
  AddSection(2, "B", "");
  Jdn_GoseiKukan();
  Jdn_GetKukan(0, &id, &kind, start, end);
  // The merged section takes kind 2 from its last part, although the first part has kind 0.
  EXPECT_EQ(kind, 2);
}

TEST_F(Stores, ClosingTheLibraryFreesTheStores) {
  AddBM("A", 1.0);
  AddSection(0, "A", "B");
  AddList(1, 1, {Lv(1, "A", 1.0, 1.0)});
  JdnSeika s;
  Jdn_NulSeika(&s);
  Jdn_AddSeika(&s);
  EXPECT_EQ(Jdn_OpnLib(), 0);
  EXPECT_EQ(Jdn_ClsLib(), 0);
  int bm, sections, lists, results, flagged;
  Jdn_GetBM_Cnt(&bm);
  Jdn_GetKukanCnt(&sections);
  Jdn_GetSokLstCnt(&lists);
  Jdn_GetSeikaCnt(&results, &flagged);
  // Counts are not negative, so a sum of 0 means that all four stores are empty.
  EXPECT_EQ(bm + sections + lists + results, 0);
  EXPECT_EQ(AddSection(0, "A", "B"), 1);
}

}  // namespace
}  // namespace colvane_test
