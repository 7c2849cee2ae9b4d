// The folder database: what its file gives, which lines are skipped, what a
// test fills, the calls recorded and failure on demand.
#include "Carvik/carvik.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Carvik/testing.h"
#include "win/files.h"
#include "win/testing.h"

namespace {

// Owns a folder on disk for one test and deletes it with its contents at the end of the scope.
class TempFolder {
 public:
  TempFolder() : path_(win::CreateTempFolder("carvik_test_")) {}
  ~TempFolder() {
    // An empty path means that no folder was created, so there is nothing to remove.
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  const std::string& Path() const { return path_; }
  void Write(const std::string& text) const {
    // Binary mode keeps the bytes as given, so the mix of CRLF and LF in the test data reaches the
    // parser unchanged.
    std::FILE* f = std::fopen((path_ + "/CarvikDb.txt").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }

 private:
  std::string path_;
};

// Copies the names in array order, so one comparison checks both content and order.
std::vector<std::string> Names(const CalsinfoArray& a) {
  std::vector<std::string> names;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) names.emplace_back(a[i].name.View());
  return names;
}

// Covers the way from file bytes to each getter, with full and shortened records and both line
// endings.
TEST(CarvikEx, TheFileGivesEveryTableOfItsFolder) {
  TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  folder.Write(
      "# kinds\r\n"
      "KIND,基準点測量,01,k3,k4,k5,4294967295\r\n"
      "KIND,水準測量,02\r\n"
      "DIV,測量,測量DB\r\n"
      "DEF,Def_基準点測量,測量\r\n"
      "INFO,測量,InfoTbl2,成果表,A1,t3,t4,t5,7\r\n"
      "INFO,測量,InfoTbl2,観測,A2\n"
      "SVY,Def_基準点測量,3,a,01,成果表,A1,基準点,点の記,1 2*3,観測,C 1,備 考,z,9\r\n");
  CarvikEx db;
  EXPECT_TRUE(db.CompactDatabase(folder.Path().c_str()));
  // The added backslash is dropped before the file name is appended, so the same file is found.
  ASSERT_TRUE(db.Create((folder.Path() + "\\").c_str()));

  CalsinfoArray kinds;
  db.GetDefKbnTbl(kinds);
  ASSERT_EQ(kinds.GetSize(), 2);
  EXPECT_EQ(kinds[0].name, "基準点測量");
  EXPECT_EQ(kinds[0].code, "01");
  EXPECT_EQ(kinds[0].text3, "k3");
  EXPECT_EQ(kinds[0].text5, "k5");
  // The largest value that the parser accepts.
  EXPECT_EQ(kinds[0].value, 4294967295u);
  EXPECT_EQ(kinds[1].text3, "");  // fields left off are empty
  EXPECT_EQ(kinds[1].value, 0u);

  // Names of divisions and tables compare without case.
  EXPECT_EQ(db.GetKbnName("DEF_基準点測量"), "測量");
  EXPECT_EQ(db.GetKbnName("Def_水準測量"), "");
  Carvik* division = db.GetDbByKbnName("測量");
  ASSERT_NE(division, nullptr);
  EXPECT_EQ(division->GetDbName(), "測量DB");
  EXPECT_EQ(db.GetDbByKbnName(""), nullptr);

  CalsinfoArray info;
  // The lower-case table name meets the entry filed as "InfoTbl2", since both sides are
  // upper-cased.
  ASSERT_EQ(db.GetDefTbl("測量", "infotbl2", info), 1);
  EXPECT_EQ(Names(info), (std::vector<std::string>{"成果表", "観測"}));
  EXPECT_EQ(info[0].value, 7u);
  // A table the division does not hold leaves the array as it was.
  EXPECT_EQ(db.GetDefTbl("測量", "InfoTblCode1", info), 0);
  // The two rows of the successful call before are still there.
  EXPECT_EQ(info.GetSize(), 2);
  EXPECT_EQ(db.GetDefTbl("他", "InfoTbl2", info), 0);

  CalsinfoSvyArray rows;
  ASSERT_EQ(db.GetDefTblSvy("Def_基準点測量", rows), 1);
  ASSERT_EQ(rows.GetSize(), 1);
  EXPECT_EQ(rows[0].value1, 3u);
  EXPECT_EQ(rows[0].t1, "a");
  // Text t7 is field 7 after value1, and its blank and '*' come through because only commas split
  // a line.
  EXPECT_EQ(rows[0].t7, "1 2*3");
  EXPECT_EQ(rows[0].t10, "備 考");
  EXPECT_EQ(rows[0].t11, "z");
  EXPECT_EQ(rows[0].value2, 9u);
  EXPECT_EQ(db.GetDefTblSvy("Def_水準測量", rows), 0);
  EXPECT_EQ(rows.GetSize(), 1);
}

// Each line up to the blank one breaks one rule or is a comment; the valid lines after them show
// that parsing goes on.
TEST(CarvikEx, LinesThatBreakTheFormatAreSkipped) {
  carvik::FolderData data = carvik::ParseDatabase(
      "KIND,a,b,c,d,e,1,extra\n"        // a field too many
      "KIND,a,b,c,d,e,4294967296\n"     // beyond 32 bits
      "KIND,a,b,c,d,e,-1\n"             // no decimal number
      "KIND,a,b,c,d,e, 1\n"             // a blank in a value
      "DIV,,name\n"                     // no division
      "INFO,d,,n,c\n"                   // no table
      "DEF,t,\n"                        // no division
      "SVY,,1\n"                        // no table
      "kind,a,b\n"                      // a kind is upper case
      "#KIND,a,b\n"
      "\n"
      "KIND,ok,1\r\n"
      "DIV,d,one\n"
      "DIV,D,two\n");                   // given anew
  ASSERT_EQ(data.kinds.size(), 1u);
  EXPECT_EQ(data.kinds[0].name, "ok");
  // "d" and "D" share one key, so the second DIV line overwrites the database name instead of
  // adding a division.
  ASSERT_EQ(data.divisions.size(), 1u);
  EXPECT_EQ(data.divisions.begin()->second.dbName, "two");
  EXPECT_TRUE(data.infoTables.empty());
  // Stays empty because the DEF and SVY lines are turned down before a table entry is created.
  EXPECT_TRUE(data.svyTables.empty());
}

TEST(CarvikEx, AFilledFolderInPlaceOfItsFileAndFoldersWithout) {
  // The call list is shared by the whole process; clearing it makes the indexes checked at the end
  // count from this test's first call.
  carvik::ResetCalls();
  TempFolder folder;
  folder.Write("KIND,from file,1\n");
  carvik::FolderData data;
  Calsinfo kind;
  kind.name = "filled";
  data.AddKind(kind);
  // Filled with a trailing backslash and opened without one: both give the same key.
  carvik::FillFolder("C:\\Cals\\", data);
  {
    CarvikEx db;
    ASSERT_TRUE(db.Create("C:\\Cals"));
    CalsinfoArray kinds;
    db.GetDefKbnTbl(kinds);
    EXPECT_EQ(Names(kinds), (std::vector<std::string>{"filled"}));
    // Opening another folder closes the first.
    EXPECT_FALSE(db.Create("C:\\Nothing"));
    db.GetDefKbnTbl(kinds);
    // The array held "filled" before, so a size of 0 shows that the getter clears it when nothing
    // is open.
    EXPECT_EQ(kinds.GetSize(), 0);
    EXPECT_EQ(db.GetDbByKbnName("x"), nullptr);
    EXPECT_FALSE(db.Create(""));
    EXPECT_FALSE(db.Create(nullptr));
    EXPECT_FALSE(db.CompactDatabase("C:\\Nothing"));

    // Failure on demand, and a file that cannot be read.
    carvik::FailCreateAt(1);
    EXPECT_FALSE(db.Create("C:\\Cals"));
    EXPECT_TRUE(db.Create("C:\\Cals"));
    // While access is denied the file cannot be read, and Create reports that as false; the empty
    // path lifts the denial.
    win::DenyAccess(folder.Path());
    EXPECT_FALSE(db.Create(folder.Path().c_str()));
    win::DenyAccess("");
    EXPECT_TRUE(db.Create(folder.Path().c_str()));
  }
  // Filled folders outlive the test unless cleared, and would then stand in for files in later
  // tests.
  carvik::ResetFolders();
  std::vector<std::string> calls = carvik::Calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "Create C:\\Cals");
  EXPECT_EQ(calls[1], "GetDefKbnTbl");
  // The inner block has ended, so the destructor's entry is the last one recorded.
  EXPECT_EQ(calls.back(), "~CarvikEx");
}

}  // namespace
