// The result-name tables over a filled folder database: construction, the
// code tables, the three levels, kind selection and its reloads, and the
// folders and databases that are missing.
#include "Wistrel/namedb.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Carvik/testing.h"
#include "Kovrel/kovrel.h"
#include "Kovrel/testing.h"
#include "fail_allocation.h"

namespace {

constexpr const char* kFolder = "C:\\Cals";

// A derived class sees the protected members, as callers outside may.
class Probe : public CNameDB {
 public:
  using CNameDB::_SetDefArrayTbl;
  using CNameDB::_SetDefSvy;
  using CNameDB::CompactTbl;
  using CNameDB::CopyInfoArray;
  using CNameDB::CopySvyArray;
  using CNameDB::m_DefTbl;
  using CNameDB::m_nSok;
  using CNameDB::m_strDbName;
};

Calsinfo Entry(const char* name, const char* code) {
  Calsinfo e;
  e.name = name;
  e.code = code;
  return e;
}

// A default-table row by the texts CNameDB reads: kind code, category code,
// first-level name, second-level name, their code, third-level name, code,
// text.
CalsinfoSvy Row(const char* t2, const char* t4, const char* t5, const char* t6, const char* t7,
                const char* t8 = "", const char* t9 = "", const char* t10 = "") {
  CalsinfoSvy r;
  r.t2 = t2;
  r.t4 = t4;
  r.t5 = t5;
  r.t6 = t6;
  r.t7 = t7;
  r.t8 = t8;
  r.t9 = t9;
  r.t10 = t10;
  return r;
}

// Four kinds: two of the seven in division "測量", one outside them, one of
// the seven in division "地形"; categories and code tables in both
// divisions ("地形" holds no code table 3).
carvik::FolderData Survey() {
  carvik::FolderData d;
  d.AddKind(Entry("基準点測量", "01"));
  d.AddKind(Entry("水準測量", "02"));
  d.AddKind(Entry("其他", "99"));
  d.AddKind(Entry("地形測量", "03"));
  d.AddDivision("測量", "測量DB");
  d.AddDivision("地形", "地形DB");
  d.AddDef("Def_基準点測量", "測量");
  d.AddDef("Def_水準測量", "測量");
  d.AddDef("Def_地形測量", "地形");
  d.AddInfo("測量", "InfoTbl2", Entry("成果表", "S1"));
  d.AddInfo("測量", "InfoTbl2", Entry("観測手簿", "S2"));
  d.AddInfo("測量", "InfoTblCode1", Entry("一", "C1"));
  for (const char* code : {"E0", "E1", "E2", "E3"}) d.AddInfo("測量", "InfoTblCode2", Entry("二", code));
  d.AddInfo("測量", "InfoTblCode2", Entry("二の四", "E4"));
  d.AddInfo("測量", "InfoTblCode3", Entry("三", "F0"));
  d.AddInfo("地形", "InfoTbl2", Entry("地形成果", "T1"));
  d.AddInfo("地形", "InfoTblCode1", Entry("地形一", "G1"));

  // Def_基準点測量 under kind 01, category S1 (compared without case).
  const char* kijun = "Def_基準点測量";
  d.AddSvy(kijun, Row("01", "S1", "基準点成果", "点の記", "A 1*", "第1", "X 1*", "備 考"));
  d.AddSvy(kijun, Row("01", "S1", "別名", "網図", "A1", "第2", "X2"));             // first level: code A1 again
  d.AddSvy(kijun, Row("01", "s1", "基準点成果", "点の記", "*A1", "第3", "X1*", "z"));  // third level: code X1* again
  d.AddSvy(kijun, Row("01", "S1", "基準点成果", "点の記", "A1", "第4", "x1*", "w"));   // the same code in lower case
  d.AddSvy(kijun, Row("01", "S1", "基準点成果", "点の記", "A1", "第5", " ", "v"));     // no code once blanks go
  d.AddSvy(kijun, Row("01", "S1", "基準点成果", "点の記", "A1", "第6", "Y*6", "*"));   // '*' stays at level 3
  d.AddSvy(kijun, Row("01", "S1", "測点", "観測", "C 1"));
  d.AddSvy(kijun, Row("01", "S1", "空", "空", "* *"));                             // no code once '*' go
  d.AddSvy(kijun, Row("01", "S2", "他の成果", "他", "D1"));                        // another category
  d.AddSvy(kijun, Row("02", "S1", "他の種類", "他", "E1"));                        // another kind
  d.AddSvy("Def_水準測量", Row("02", "S1", "水準成果", "手簿", "W1", "観測", "Q1", "q"));
  d.AddSvy("Def_地形測量", Row("03", "T1", "地形成果", "図面", "M1"));
  return d;
}

class NameDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kovrel::ResetKorvaPaths();
    kovrel::SetKorvaPath(KORVAPATH_DELIVERY, kFolder);
    carvik::ResetFolders();
    carvik::FillFolder(kFolder, Survey());
    carvik::ResetCalls();
  }
  void TearDown() override {
    carvik::ResetFolders();
    kovrel::ResetKorvaPaths();
  }
};

std::vector<std::string> Level(CNameDB& db, int depth, WORD kind, WORD first = 0, WORD second = 0) {
  std::vector<std::string> names;
  WORD n = depth == 1 ? db.GetCount(kind) : depth == 2 ? db.GetCount(kind, first) : db.GetCount(kind, first, second);
  for (WORD i = 0; i < n; ++i) {
    CString name;
    CString code;
    CString text;
    int found = depth == 1   ? db.GetString(kind, i, name) && db.GetCode(kind, i, code)
                : depth == 2 ? db.GetString(kind, first, i, name) && db.GetCode(kind, first, i, code)
                             : db.GetString(kind, first, second, i, name) &&
                                   db.GetCode(kind, first, second, i, code, text);
    EXPECT_EQ(found, 1);
    names.push_back(std::string(name.View()) + "=" + std::string(code.View()) +
                    (depth == 3 ? "/" + std::string(text.View()) : ""));
  }
  return names;
}

TEST_F(NameDbTest, ConstructionAsksTheFolderDatabaseInOrder) {
  {
    Probe db;
    EXPECT_EQ(db.m_strDbName, "測量DB");
    EXPECT_EQ(db.m_nSok, 0);
    EXPECT_EQ(db.GetSokCnt(), 4);
    EXPECT_EQ(db.GetSekaCnt(), 2);
    EXPECT_EQ(db.m_DefTbl.GetSize(), 10);  // kind 0's default table
  }
  std::vector<std::string> expected = {
      "CompactDatabase C:\\Cals", "Create C:\\Cals", "GetDefKbnTbl", "GetKbnName Def_基準点測量",
      "GetDbByKbnName 測量", "GetDbName 測量DB", "GetDefTbl 測量 InfoTbl2", "GetDefTbl 測量 InfoTblCode1",
      "GetDefTbl 測量 InfoTblCode2", "GetDefTbl 測量 InfoTblCode3"};
  for (const char* table : {"Def_基準点測量", "Def_水準測量", "Def_地形測量", "Def_路線測量", "Def_河川測量",
                            "Def_用地測量", "Def_地籍調査"}) {
    expected.push_back(std::string("GetDefTblSvy ") + table);
  }
  // Kind 0 selected by force: the same database, nothing reloaded.
  for (const char* call : {"GetKbnName Def_基準点測量", "GetDbByKbnName 測量", "GetDbName 測量DB", "~CarvikEx"}) {
    expected.push_back(call);
  }
  EXPECT_EQ(carvik::Calls(), expected);
}

TEST_F(NameDbTest, KindCategoryAndCodeTables) {
  CNameDB db;
  CString text = "unchanged";
  // Index first for the code, selector first for the name: entry 3 of code
  // table 2 both times; selector 2 (any but 0 and 1) reads code table 3.
  EXPECT_EQ(db.GetCode2Code(3, 1, text), 1);
  EXPECT_EQ(text, "E3");
  EXPECT_EQ(db.GetCode2String(1, 3, text), 1);
  EXPECT_EQ(text, "二");
  EXPECT_EQ(db.GetCode2Cnt(0), 5);
  EXPECT_EQ(db.GetCode2Cnt(1), 5);
  EXPECT_EQ(db.GetCode2Cnt(2), 1);
  EXPECT_EQ(db.GetCode2Cnt(7), 1);
  EXPECT_EQ(db.GetCode2Code(0, 2, text), 1);
  EXPECT_EQ(text, "F0");
  EXPECT_EQ(db.GetCode2String(2, 0, text), 1);
  EXPECT_EQ(text, "三");
  EXPECT_EQ(db.GetCode1Cnt(), 1);
  EXPECT_EQ(db.GetCode1Code(0, text), 1);
  EXPECT_EQ(text, "C1");

  // Out of range: 0, the argument as it was.
  text = "unchanged";
  for (int found : {db.GetCode2Code(1, 2, text), db.GetCode2String(0, 5, text), db.GetCode1String(1, text),
                    db.GetSokString(4, text), db.GetSokCode(4, text), db.GetSekaString(2, text),
                    db.GetSekaCode(2, text)}) {
    EXPECT_EQ(found, 0);
  }
  EXPECT_EQ(text, "unchanged");

  EXPECT_EQ(db.GetSokString(1, text), 1);
  EXPECT_EQ(text, "水準測量");
  EXPECT_EQ(db.GetSekaCode(1, text), 1);
  EXPECT_EQ(text, "S2");
  EXPECT_EQ(db.GetSokIdx("地形測量"), 3);
  EXPECT_EQ(db.GetSokIdx("無い"), 0);  // the same as the first entry
  EXPECT_EQ(db.GetSekaIdx("観測手簿"), 1);
  EXPECT_EQ(db.GetSekaIdx("無い"), 0);

  // The selector is kept unchecked; lookups beyond the categories find nothing.
  EXPECT_EQ(db.SetSeKbn(9), 1);
  EXPECT_EQ(db.GetSeKbn(), 9);
  EXPECT_EQ(db.GetCount(0), 0);
  EXPECT_EQ(db.GetString(0, 0, text), 0);
}

TEST_F(NameDbTest, LevelsTakeTheFirstEntryOfEachCode) {
  CNameDB db;
  // A first-level code that differs only by blanks and '*' is the same code;
  // the first row's name stays. Rows without a code after the removal give
  // no entry.
  EXPECT_EQ(Level(db, 1, 0), (std::vector<std::string>{"基準点成果=A1", "測点=C1"}));
  EXPECT_EQ(Level(db, 2, 0, 0), (std::vector<std::string>{"点の記=A1"}));
  // Third-level codes and texts lose blanks only; codes compare without case.
  EXPECT_EQ(Level(db, 3, 0, 0, 0), (std::vector<std::string>{"第1=X1*/備考", "第6=Y*6/*"}));
  EXPECT_EQ(Level(db, 1, 1), (std::vector<std::string>{"水準成果=W1"}));
  EXPECT_EQ(Level(db, 3, 1, 0, 0), (std::vector<std::string>{"観測=Q1/q"}));

  // The second category: rows of S2 only.
  db.SetSeKbn(1);
  EXPECT_EQ(Level(db, 1, 0), (std::vector<std::string>{"他の成果=D1"}));
  db.SetSeKbn(0);

  // Lists that do not exist, and indexes beyond them.
  CString text = "unchanged";
  CString second = "unchanged";
  EXPECT_EQ(db.GetCount(0, 2), 0);
  EXPECT_EQ(db.GetCount(0, 0, 1), 0);
  EXPECT_EQ(db.GetString(0, 2, text), 0);
  EXPECT_EQ(db.GetCode(0, 0, 1, text), 0);
  EXPECT_EQ(db.GetString(0, 0, 2, text), 0);
  EXPECT_EQ(db.GetCode(0, 0, 0, 2, text, second), 0);
  EXPECT_EQ(db.GetCode(0, 1, 0, 0, text, second), 0);
  EXPECT_EQ(text, "unchanged");
  EXPECT_EQ(second, "unchanged");
}

TEST_F(NameDbTest, NamesAndCodesCompareWithoutCase) {
  carvik::FolderData d;
  d.AddKind(Entry("基準点測量", "ab"));
  d.AddDivision("測量", "db");
  d.AddDef("Def_基準点測量", "測量");
  d.AddInfo("測量", "InfoTbl2", Entry("Result", "cd"));
  d.AddSvy("Def_基準点測量", Row("AB", "CD", "First", "Second", "k", "Third", "t"));
  d.AddSvy("Def_基準点測量", Row("Ab", "cD", "FIRST", "second", "K", "Other", "T"));
  carvik::FillFolder(kFolder, d);
  CNameDB db;
  EXPECT_EQ(db.GetSekaIdx("RESULT"), 0);
  EXPECT_EQ(Level(db, 1, 0), (std::vector<std::string>{"First=k"}));
  EXPECT_EQ(Level(db, 3, 0, 0, 0), (std::vector<std::string>{"Third=t/"}));

  d.AddInfo("測量", "InfoTbl2", Entry("Second", "x"));
  carvik::FillFolder(kFolder, d);
  CNameDB other;
  EXPECT_EQ(other.GetSekaIdx("second"), 1);
}

TEST_F(NameDbTest, SelectingAKindCopiesItsTableAndReloadsAnotherDivision) {
  Probe db;
  carvik::ResetCalls();
  // A lookup for the current kind neither copies nor asks anything.
  db.m_DefTbl.RemoveAll();
  EXPECT_EQ(db.GetCount(0), 0);
  EXPECT_TRUE(carvik::Calls().empty());
  // A forced selection copies again.
  db._SetDefSvy(0, true);
  EXPECT_EQ(db.GetCount(0), 2);
  // Rows copied in by a derived class are what the next lookup reads, also
  // when as many rows take the place of those before.
  CalsinfoSvyArray renamed;
  renamed.Copy(db.m_DefTbl);
  renamed[0].t5 = "改名";
  db.CopySvyArray(renamed, db.m_DefTbl);
  EXPECT_EQ(Level(db, 1, 0), (std::vector<std::string>{"改名=A1", "測点=C1"}));
  db._SetDefSvy(0, true);

  // A kind equal to the number of kinds: nothing changes.
  carvik::ResetCalls();
  EXPECT_EQ(db.GetCount(4), 0);
  EXPECT_EQ(db.m_nSok, 0);
  EXPECT_TRUE(carvik::Calls().empty());

  // Kind 1 shares the division's database: only its table is copied.
  EXPECT_EQ(db.GetCount(1), 1);
  EXPECT_EQ(db.m_nSok, 1);
  EXPECT_EQ(carvik::Calls(),
            (std::vector<std::string>{"GetKbnName Def_水準測量", "GetDbByKbnName 測量", "GetDbName 測量DB"}));

  // Kind 3 lands in another database: the category and code tables come from
  // its division, and a table it lacks keeps what it held.
  carvik::ResetCalls();
  db.SetSeKbn(0);
  EXPECT_EQ(db.GetCount(3), 1);
  EXPECT_EQ(carvik::Calls(),
            (std::vector<std::string>{"GetKbnName Def_地形測量", "GetDbByKbnName 地形", "GetDbName 地形DB",
                                      "GetDefTbl 地形 InfoTbl2", "GetDefTbl 地形 InfoTblCode1",
                                      "GetDefTbl 地形 InfoTblCode2", "GetDefTbl 地形 InfoTblCode3"}));
  EXPECT_EQ(db.m_strDbName, "地形DB");
  CString text;
  EXPECT_EQ(db.GetSekaCnt(), 1);
  EXPECT_EQ(db.GetSekaString(0, text), 1);
  EXPECT_EQ(text, "地形成果");
  EXPECT_EQ(db.GetCode1Code(0, text), 1);
  EXPECT_EQ(text, "G1");
  EXPECT_EQ(db.GetCode2Cnt(0), 5);  // "地形" has no code table 2: 測量's stays
  EXPECT_EQ(Level(db, 1, 3), (std::vector<std::string>{"地形成果=M1"}));

  // A kind outside the seven keeps the current table, finds no database for
  // its empty division, and its code finds no rows.
  carvik::ResetCalls();
  EXPECT_EQ(db.GetCount(2), 0);
  EXPECT_EQ(db.m_nSok, 2);
  EXPECT_EQ(db.m_DefTbl.GetSize(), 1);
  EXPECT_EQ(carvik::Calls(), (std::vector<std::string>{"GetDbByKbnName"}));
  EXPECT_EQ(db.m_strDbName, "地形DB");

  // Back to kind 0: 測量's tables again.
  EXPECT_EQ(Level(db, 1, 0), (std::vector<std::string>{"基準点成果=A1", "測点=C1"}));
  EXPECT_EQ(db.m_strDbName, "測量DB");
  EXPECT_EQ(db.GetSekaCnt(), 2);
}

TEST_F(NameDbTest, ProtectedHelpers) {
  Probe db;
  CalsinfoArray list;
  db._SetDefArrayTbl("01", list);  // the categories of kind 01's rows: S1 (and s1), S2
  ASSERT_EQ(list.GetSize(), 2);
  EXPECT_EQ(list[0].code, "S1");
  EXPECT_EQ(list[1].code, "S2");
  CalsinfoArray table;
  const std::pair<const char*, const char*> entries[] = {{"a", "1"}, {"A", "2"}, {"b", ""}, {"c", "1"}};
  for (auto [name, code] : entries) table.Add(Entry(name, code));
  CalsinfoArray byName;
  db.CopyInfoArray(table, byName);
  db.CompactTbl(byName, false);
  ASSERT_EQ(byName.GetSize(), 2);
  EXPECT_EQ(byName[0].code, "1");
  EXPECT_EQ(byName[1].name, "c");
  db.CompactTbl(table, true);
  ASSERT_EQ(table.GetSize(), 2);
  EXPECT_EQ(table[1].name, "A");
  db.CopyInfoArray(table, table);  // onto itself: unchanged
  EXPECT_EQ(table.GetSize(), 2);
}

TEST_F(NameDbTest, MissingDatabasesFoldersAndMemory) {
  // The division that holds the first kind's table has no database: the
  // database name stays empty, the tables load from that division.
  carvik::FolderData d = Survey();
  d.AddDef("Def_基準点測量", "無");
  d.AddInfo("無", "InfoTbl2", Entry("無の成果", "S1"));
  carvik::FillFolder(kFolder, d);
  {
    Probe db;
    EXPECT_EQ(db.m_strDbName, "");
    EXPECT_EQ(db.GetSekaCnt(), 1);
    EXPECT_EQ(Level(db, 1, 0), (std::vector<std::string>{"基準点成果=A1", "測点=C1"}));
  }

  // No folder set, and a folder without a database: every table is empty.
  kovrel::ResetKorvaPaths();
  for (int round = 0; round < 2; ++round) {
    CNameDB db;
    CString text = "unchanged";
    EXPECT_EQ(db.GetSokCnt(), 0);
    EXPECT_EQ(db.GetSekaCnt(), 0);
    EXPECT_EQ(db.GetCode1Cnt(), 0);
    EXPECT_EQ(db.GetCode2Cnt(2), 0);
    EXPECT_EQ(db.GetCount(0), 0);
    EXPECT_EQ(db.GetCount(0, 0, 0), 0);
    EXPECT_EQ(db.GetSokString(0, text), 0);
    EXPECT_EQ(db.GetString(0, 0, text), 0);
    EXPECT_EQ(text, "unchanged");
    kovrel::SetKorvaPath(KORVAPATH_DELIVERY, "C:\\Empty");
  }

  // Memory that fails anywhere in the constructor leaves every table empty.
  kovrel::SetKorvaPath(KORVAPATH_DELIVERY, kFolder);
  carvik::FillFolder(kFolder, Survey());
  int result = survey_test::UntilItSucceeds(
      [] {
        CNameDB db;
        return db.GetSokCnt() * 100 + db.GetCount(0);
      },
      [](int partial) {
        // Either nothing loaded or everything did (a failure in a lookup's
        // own lists only empties that answer).
        EXPECT_TRUE(partial == 0 || partial / 100 == 4) << partial;
      });
  EXPECT_EQ(result, 402);
}

}  // namespace
