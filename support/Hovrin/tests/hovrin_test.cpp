// The classes and exports of part type 2378 as the host's programs use them
// (linked).
#include "Hovrin/hovrin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Falvor/testing.h"
#include "Nurvel/template.h"
#include "fail_allocation.h"
#include "win/files.h"

namespace {

// Checks the part definition, the template export, the part data, the database wrapper and the two
// linking interfaces of one part type. One table of expected columns drives both the definition
// test and the template test, so a layout change has to be entered there. The part data and
// interface tests start from NewPart, which builds an empty part from a fresh definition. Tests
// that switch on a failure of allocation or opening switch it off again before they end, because
// the switch is not tied to any object.
struct ColumnRow {
  int type;
  ULONG code;
  double value1;
  double value2;
  ULONG value;
  const char* title;
};

// Rows of one record type must stand in column order, since the definition test counts them off
// per type. The types themselves must also ascend, because the template lists the columns in
// exactly this order.
const ColumnRow kColumns[] = {
    {0, 0x023603E9, 4294967294.0, 1.0, 10, "参照路線"}, {0, 0x10050000, 0, 0, 0, "作業名"},
    {1, 0x01C4039C, 2.0, 0, 0, "区分"},                 {1, 0x011F0D0D, 0, 0, 0, "作業名"},
    {1, 0x111F0D0D, 0, 0, 0, "路線名"},                 {1, 0x211F0D0D, 0, 0, 0, "地区"},
    {1, 0x311F0D0D, 0, 0, 0, "期間[自]"},               {1, 0x411F0D0D, 0, 0, 0, "期間[至]"},
    {1, 0x511F0D0D, 0, 0, 0, "計画機関"},               {1, 0x611F0D0D, 0, 0, 0, "作業機関"},
    {1, 0x711F0D0D, 0, 0, 0, "作業量"},                 {1, 0x811F0D0D, 0, 0, 0, "主任技術者"},
    {1, 0x911F0D0D, 0, 0, 0, "点検者"},                 {1, 0xA11F0D0D, 0, 0, 0, "その他"},
    {1, 0xB11F0D0D, 0, 0, 0, "誤りの有無"},             {1, 0xC11F0D0D, 0, 0, 0, "異常の有無"},
    {2, 0x00E60000, 4294967294.0, 1.0, 10, "横断成果パート"},
};

TEST(HovrinDefinition, ThreeRecordTypesWithTheirColumns) {
  FalvorDef def;
  ASSERT_EQ(KDBPARTDEFCREATE(&def), 1);
  EXPECT_EQ(def.GetPartType(), HOVRIN_PARTTYPE);
  EXPECT_EQ(def.GetVersion(), 1);
  EXPECT_EQ(def.GetAttr(), 0);
  EXPECT_EQ(def.GetKind(), 1);
  ASSERT_EQ(def.GetTypeCount(), 3);
  struct TypeRow {
    int kind;
    const char* title;
    ULONG records;
    int columns;
  };
  // The column counts add up to the 17 rows of kColumns (2 + 14 + 1). They catch a column that the
  // definition has but the table lacks, which the row loop below would never visit.
  const TypeRow types[] = {{PART_FIXED, "横断精度管理表(固定参照)", 1, 2},
                           {PART_FIXED, "横断精度管理表(書式)", 1, 14},
                           {PART_REPEATED, "横断精度管理表(横断成果)", 50000, 1}};
  for (int t = 0; t < 3; ++t) {
    const FalvorStruct* s = def.GetType(t);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetKind(), types[t].kind);
    EXPECT_STREQ(s->GetTitle(), types[t].title);
    EXPECT_EQ(s->GetMaxRecords(), types[t].records);
    EXPECT_EQ(s->GetColumnCount(), types[t].columns);
  }
  // Next column to check in each record type. The second row is column 1 of type 0, while the
  // third row starts type 1 at column 0.
  int index[3] = {0, 0, 0};
  for (const ColumnRow& row : kColumns) {
    const FalvorStruct* s = def.GetType(row.type);
    int c = index[row.type]++;
    FieldType f = s->GetColumn(c);
    EXPECT_EQ(f.nCode, row.code) << row.title;
    EXPECT_EQ(f.dValue1, row.value1) << row.title;
    EXPECT_EQ(f.dValue2, row.value2) << row.title;
    EXPECT_EQ(f.nValue, row.value) << row.title;
    EXPECT_STREQ(s->GetColumnTitle(c), row.title);
  }
  EXPECT_EQ(KDBPARTDEFCREATE(nullptr), 0);
}

TEST(HovrinDefinition, NoDefinitionWhenItCannotBeBuilt) {
  int failures = 0;
  // Part type 1 differs from the real one, so a definition half written by a failed build would
  // show.
  FalvorDef def(1, 0, 0, 0);
  int result = survey_test::UntilItSucceeds([&] { return KDBPARTDEFCREATE(&def); },
                                            [&](int r) {
                                              ++failures;
                                              EXPECT_EQ(r, 0);
                                              EXPECT_EQ(def.GetPartType(), 1);  // untouched
                                            });
  // Without this, the test would pass even if no allocation had ever been made to fail.
  EXPECT_GT(failures, 0);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(def.GetPartType(), HOVRIN_PARTTYPE);

  falvor::Reset();
  int handle = 0;
  survey_test::FailAllocationAfter(0);
  CHovrinDB unopened(&handle);
  // Allocation works again before the expectation, which may itself allocate.
  survey_test::FailAllocationAfter(-1);
  EXPECT_FALSE(unopened.IsOpen());
}

TEST(HovrinDefinition, TheGridFileNamesThePartFirst) {
  std::string dir = win::CreateTempFolder("hovrin");
  ASSERT_FALSE(dir.empty());
  std::string path = dir + "/横断.kst";
  ASSERT_EQ(KDB2KGT(path.c_str()), 1);
  std::vector<NurvelColumn> columns;
  ASSERT_TRUE(NurvelReadTemplate(path.c_str(), &columns));
  // One leading part name and 17 columns make 18. The check is fatal because the loop below
  // indexes up to columns[17].
  ASSERT_EQ(columns.size(), 1 + std::size(kColumns));
  EXPECT_EQ(columns[0].title, "パート名");
  for (std::size_t i = 0; i < std::size(kColumns); ++i) EXPECT_EQ(columns[i + 1].title, kColumns[i].title);
  EXPECT_EQ(KDB2KGT(nullptr), 0);
  EXPECT_EQ(KDB2KGT((dir + "/missing/x.kst").c_str()), 0);
  std::filesystem::remove_all(dir);
}

HovrinData NewPart() {
  FalvorDef def;
  // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot be used
  // in a function that returns one.
  EXPECT_EQ(KDBPARTDEFCREATE(&def), 1);
  return HovrinData(def);
}

TEST(HovrinData, AddressesAreSearchedAndLimited) {
  HovrinData part = NewPart();
  ANYADDR nine{9};
  // Zero means not found, also on an empty list.
  EXPECT_EQ(part.SrchAddr(nine), 0);
  for (LONG a : {7, 11}) {
    ANYADDR x{a};
    ASSERT_EQ(part.AppendAddr(x), 1);
  }
  // Inserting before index 1 turns 7, 11 into 7, 9, 11, so 11 is read from index 2 below.
  ASSERT_EQ(part.InsAddr(1, nine), 1);
  EXPECT_EQ(part.GetDataCnt(), 3);
  EXPECT_EQ(part.SrchAddr(ANYADDR{9}), 1);
  EXPECT_EQ(part.SrchAddr(ANYADDR{8}), 0);
  ANYADDR read{0};
  ASSERT_EQ(part.GetAddr(2, read), 1);
  EXPECT_EQ(read.addr, 11);
  ANYADDR twelve{12};
  ASSERT_EQ(part.PutAddr(2, twelve), 1);
  EXPECT_EQ(part.SrchAddr(ANYADDR{11}), 0);
  EXPECT_EQ(part.InsAddr(9, twelve), 0);
  // Four from index 0 is more than the three held. The whole call is refused rather than cut
  // short, as the next deletion of two still leaves one.
  EXPECT_EQ(part.DelAddr(0, 4), 0);
  EXPECT_EQ(part.DelAddr(0, 2), 1);
  EXPECT_EQ(part.GetDataCnt(), 1);
  part.ClearAddr();
  EXPECT_EQ(part.GetDataCnt(), 0);

  // Fills the list to the limit, which equals the 50000 records the definition allows for the
  // third record type.
  for (LONG a = 0; a < static_cast<LONG>(HOVRIN_MAX_ADDR); ++a) {
    ANYADDR x{a};
    ASSERT_EQ(part.AppendAddr(x), 1);
  }
  ANYADDR over{50001};
  EXPECT_EQ(part.AppendAddr(over), 0);
  EXPECT_EQ(part.InsAddr(0, over), 0);
  EXPECT_EQ(part.GetDataCnt(), 50000);
  part.Clear();
  EXPECT_EQ(part.GetDataCnt(), 0);
}

TEST(HovrinData, TheFixedRecordsAndTheDatabase) {
  falvor::Reset();
  int handle = 0;
  CHovrinDB db(&handle);
  ASSERT_TRUE(db.IsOpen());
  HovrinData part = NewPart();
  ROAD02378_ODNSDK_REF_F ref{-1, 0};
  // A fixed record cannot be read until it has been put.
  EXPECT_EQ(part.GetRefF(ref), 0);
  ref = {41, 5};
  ASSERT_EQ(part.PutRefF(ref), 1);
  ROAD02378_ODNSDK_F form{};
  form.terrain = 1;
  std::strcpy(form.texts[12], "無");
  ASSERT_EQ(part.PutF(form), 1);
  ASSERT_EQ(db.Append(part, 0), 1);

  CHovrinDB copy(db);  // the same database
  HovrinData read;     // without a layout: the read gives it one
  ASSERT_EQ(copy.Get(part.GetRecNo(), read, 0), 1);
  ROAD02378_ODNSDK_REF_F got{};
  ASSERT_EQ(read.GetRefF(got), 1);
  EXPECT_EQ(got.roadPartNo, 41);
  ROAD02378_ODNSDK_F gotForm{};
  ASSERT_EQ(read.GetF(gotForm), 1);
  EXPECT_STREQ(gotForm.texts[12], "無");
  // Only one member changes. Writing through the copy and reading through the first object shows
  // that both work on the same stored record.
  got.gpsWorkNo = 6;
  read.PutRefF(got);
  ASSERT_EQ(copy.Set(part.GetRecNo(), read, 0), 1);
  HovrinData again;
  ASSERT_EQ(db.Get(part.GetRecNo(), again, 0), 1);
  ASSERT_EQ(again.GetRefF(got), 1);
  EXPECT_EQ(got.gpsWorkNo, 6);
  falvor::FailOpen();
  EXPECT_FALSE(CHovrinDB(&handle).IsOpen());
  // Lifts the forced open failure so that it does not reach later tests.
  falvor::Reset();
}

TEST(HovrinInterfaces, LinkedNumbersAndTheTerrainColumn) {
  COlbrin02378 road;
  CDelvar02378 gps;
  HovrinData part = NewPart();
  // Must run before PutRefF, while the record is still absent. The failure value is all ones here
  // and -1 for the other interface.
  EXPECT_EQ(road.GetLinkingRoadPartNo(part), 0xFFFFFFFFu);  // record type 0 unreadable
  EXPECT_EQ(gps.GetLinkingGpsWorkNo(part), -1);
  // Two different numbers, so that an interface reading the wrong member is noticed.
  ROAD02378_ODNSDK_REF_F ref{17, 23};
  part.PutRefF(ref);
  EXPECT_EQ(road.GetLinkingRoadPartNo(part), 17u);
  EXPECT_EQ(gps.GetLinkingGpsWorkNo(part), 23);

  EXPECT_EQ(road.GetRMTListColumnCount(), 1);
  EXPECT_EQ(gps.GetRMTListColumnCount(), 0);
  OLBRIN_COLUMN column;
  // A non-zero fill makes any write by a refused call visible, and shows below that the title's
  // last byte is really set to zero.
  std::memset(&column, 0x5A, sizeof column);
  OLBRIN_COLUMN untouched = column;
  // The two nearest indexes outside the single valid column 0.
  for (int index : {-1, 1}) {
    EXPECT_EQ(road.GetRMTListColumn(index, column), 0);
    EXPECT_EQ(std::memcmp(&column, &untouched, sizeof column), 0) << index;
  }
  EXPECT_EQ(gps.GetRMTListColumn(0, column), 0);
  EXPECT_EQ(std::memcmp(&column, &untouched, sizeof column), 0);
  ASSERT_EQ(road.GetRMTListColumn(0, column), 1);
  EXPECT_STREQ(column.title, "区分");
  EXPECT_EQ(column.title[255], 0);
  EXPECT_EQ(column.format, 2);
  EXPECT_EQ(column.width, 80);

  CString text = "old";
  EXPECT_EQ(road.GetRMTListItemText(part, 0, text), 0);  // record type 1 unreadable
  EXPECT_EQ(text, "old");
  // Only 1 gives the first text; 0 gets the same text as 2.
  for (auto [terrain, expected] : {std::pair{1, "平地"}, std::pair{2, "山地"}, std::pair{0, "山地"}}) {
    ROAD02378_ODNSDK_F form{};
    form.terrain = terrain;
    part.PutF(form);
    ASSERT_EQ(road.GetRMTListItemText(part, 0, text), 1);
    EXPECT_EQ(text, expected) << terrain;
  }
  EXPECT_EQ(road.GetRMTListItemText(part, 1, text), 0);
  EXPECT_EQ(gps.GetRMTListItemText(part, 0, text), 0);
}

TEST(HovrinInterfaces, FactoriesGiveNullWhenNothingCanBeMade) {
  survey_test::FailAllocationAfter(0);
  COlbrin* road = OLBRIN_CreateItf();
  // Armed again so that the second factory also meets a failing allocation.
  survey_test::FailAllocationAfter(0);
  CDelvar* gps = DELVAR_CreateItf();
  survey_test::FailAllocationAfter(-1);
  EXPECT_EQ(road, nullptr);
  EXPECT_EQ(gps, nullptr);
  std::unique_ptr<COlbrin> made(OLBRIN_CreateItf());
  ASSERT_NE(made, nullptr);
  EXPECT_NE(dynamic_cast<COlbrin02378*>(made.get()), nullptr);
}

}  // namespace
