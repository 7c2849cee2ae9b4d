/*
 * Checks the list writer and the indexing tool against real files in a directory of the process's
 * own. The fixture resets the shared controls, fixes the clock and points TMPDIR into that
 * directory, so names, log times and records can be predicted. The tests write a list, run
 * DM_Index on it and compare the index, the log and the records byte for byte or field by field.
 * Failures are provoked both by bad input and by the controls in namespace sorvik.
 */
#include "Sorvik/dm_tool.h"

#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "Sorvik/testing.h"
#include "win/clock.h"
#include "win/profile.h"
#include "win/testing.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so CR LF pairs reach the comparison unchanged.
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The controls, the clock and TMPDIR are process-wide, so TearDown puts them back for whatever
// test runs next.
class Tool : public ::testing::Test {
 protected:
  void SetUp() override {
    sorvik::Reset();
    dir_ = fs::temp_directory_path() / ("sorvik_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "tmp");
    ::setenv("TMPDIR", (dir_ / "tmp").c_str(), 1);
    // The third field is the day of the week and the fourth the day, so this is 2006/12/05
    // 17:34:28.
    SYSTEMTIME t{2006, 12, 0, 5, 17, 34, 28, 0};
    win::SetLocalClock(t);
    ini_ = (dir_ / "dm_tool.ini").string();
    log_ = (dir_ / "dm_log.txt").string();
    // The value holds a comma and two-byte text to show that it enters the index unaltered.
    // BOOKNAME is left out on purpose, to get an empty value.
    WritePrivateProfileStringA("RECA", "PLAN", "国土, 地理", ini_.c_str());
    WritePrivateProfileStringA("RECA", "BOOKYEAR", "2005", ini_.c_str());
    // Each source holds its own name and "-data", 9 bytes, which is the size the index test
    // expects.
    for (const char* name : {"a.dm", "b.dm"}) std::ofstream(dir_ / name, std::ios::binary) << name << "-data";
  }
  void TearDown() override {
    sorvik::Reset();
    win::ResetClock();
    ::unsetenv("TMPDIR");
    fs::remove_all(dir_);
  }

  // A list file with these lines, written as the tool's callers write it.
  std::string List(const std::vector<std::string>& lines) {
    // An empty name makes a new temporary file on each call, so several lists can exist side by
    // side. The file outlives the object, and DM_Index opens it by the returned path.
    DM_FLIST list;
    EXPECT_EQ(list.LstWriteOpen("", 0), 0);
    for (const auto& l : lines) EXPECT_EQ(list.LstWrite(CString(l)), 0);
    std::string path(list.GetFilePath().View());
    EXPECT_EQ(list.LstClose(), 0);
    return path;
  }

  std::string Src(const char* name) { return (dir_ / name).string(); }

  fs::path dir_;
  std::string ini_;
  std::string log_;
};

// Also pins the state rules: a refused path leaves the list usable, while a write or a second
// close after LstClose gives -1.
TEST_F(Tool, TheListIsATemporaryFileOfCrLfLines) {
  DM_FLIST list;
  ASSERT_EQ(list.LstWriteOpen("", 0), 0);
  std::string path(list.GetFilePath().View());
  EXPECT_EQ(fs::path(path).parent_path(), dir_ / "tmp");
  EXPECT_EQ(list.LstWrite("C:\\表\\a.dm"), 0);
  EXPECT_EQ(list.LstWrite("two\r\nlines"), -1);  // would make two entries
  EXPECT_EQ(list.LstWrite("b.dm"), 0);
  EXPECT_EQ(list.LstClose(), 0);
  EXPECT_EQ(list.LstClose(), -1);
  EXPECT_EQ(list.LstWrite("late"), -1);
  EXPECT_EQ(Bytes(path), "C:\\表\\a.dm\r\nb.dm\r\n");
  EXPECT_EQ(sorvik::SplitList("a\r\n\r\nb\nc"), (std::vector<std::string>{"a", "", "b", "c"}));
}

// The list names b.dm before a.dm, so an index sorted by name would fail here.
TEST_F(Tool, AnIndexHasTheSystemTheRecaValuesAndOneRecordASourceInOrder) {
  std::string list = List({Src("b.dm"), Src("a.dm")});
  std::string index = (dir_ / "out.dmi").string();
  DM_TOOL tool(ini_.c_str(), log_.c_str(), nullptr);
  EXPECT_EQ(tool.DM_Index(list.c_str(), index.c_str(), 9, 1), 0);
  EXPECT_EQ(Bytes(index), "DMINDEX,1\r\nKEI,9\r\nPLAN,国土, 地理\r\nBOOKYEAR,2005\r\nBOOKNAME,\r\nCOUNT,2\r\n"
                          "1," + Src("b.dm") + ",9\r\n2," + Src("a.dm") + ",9\r\n");
  EXPECT_EQ(Bytes(log_), "2006/12/05 17:34:28 DM_Index \"" + index + "\" files=2 result=0\r\n");
  auto calls = sorvik::IndexRecords();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].list, (std::vector<std::string>{Src("b.dm"), Src("a.dm")}));
  EXPECT_EQ(calls[0].kei, 9);
  EXPECT_EQ(calls[0].mode, 1);
}

TEST_F(Tool, FailuresHaveTheirNumbersAndLeaveTheIndexAsItWas) {
  std::string index = (dir_ / "out.dmi").string();
  // Known contents that must survive every failing call below.
  std::ofstream(index, std::ios::binary) << "old";
  // One row for each cause of failure. The kei rows 0 and 20 lie just outside the range 1 to 19;
  // the row through "x/.." names the source b.dm by another spelling, which only a comparison of
  // file identity can catch.
  struct Case {
    std::string list;
    std::string index;
    int kei;
    int result;
  } cases[] = {
      {(dir_ / "no-list.lst").string(), index, 1, 1},
      {List({Src("a.dm")}), index, 0, 2},
      {List({Src("a.dm")}), index, 20, 2},
      {List({Src("a.dm"), Src("missing.dm")}), index, 1, 3},
      {List({Src("a.dm"), ""}), index, 1, 3},
      {List({dir_.string()}), index, 1, 3},
      {List({Src("a.dm")}), (dir_ / "no" / "out.dmi").string(), 1, 4},
      {List({Src("a.dm")}), dir_.string(), 1, 4},
      {List({Src("a.dm"), Src("b.dm")}), (dir_ / "x" / ".." / "b.dm").string(), 1, 4},
      {List({Src("a.dm")}), "", 1, 4},
  };
  // "x" has to exist before the calls, or the path through "x/.." would not resolve to b.dm.
  fs::create_directories(dir_ / "x");
  DM_TOOL tool(ini_.c_str(), log_.c_str(), nullptr);
  for (const auto& c : cases) {
    EXPECT_EQ(tool.DM_Index(c.list.c_str(), c.index.c_str(), c.kei, 1), c.result) << c.list << " " << c.index;
  }
  EXPECT_EQ(Bytes(index), "old");
  EXPECT_EQ(Bytes(Src("b.dm")), "b.dm-data");
  std::ifstream in(log_);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  // Failed calls are logged too, one line each.
  EXPECT_EQ(lines, static_cast<int>(std::size(cases)));
  // Null names are taken as empty; the empty list name cannot be read, which is result 1.
  EXPECT_EQ(tool.DM_Index(nullptr, nullptr, 1, 1), 1);
}

TEST_F(Tool, ObjectsAndResultsFailOnDemand) {
  sorvik::FailListObjects(true);
  EXPECT_EQ(new (std::nothrow) DM_FLIST, nullptr);
  sorvik::FailToolObjects(true);
  EXPECT_EQ(new (std::nothrow) DM_TOOL("", "", nullptr), nullptr);
  sorvik::Reset();
  std::unique_ptr<DM_FLIST> list(new (std::nothrow) DM_FLIST);
  ASSERT_NE(list, nullptr);
  sorvik::SetLstWriteOpenResult(5);
  EXPECT_EQ(list->LstWriteOpen("", 0), 5);
  // The set result is returned before a temporary file is created.
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
  sorvik::SetLstWriteOpenResult(std::nullopt);
  ASSERT_EQ(list->LstWriteOpen("", 0), 0);
  sorvik::SetLstWriteResult(-3);
  EXPECT_EQ(list->LstWrite("a"), -3);
  std::string path(list->GetFilePath().View());
  list->LstClose();
  EXPECT_EQ(Bytes(path), "");

  // Any value will do as the handle, since it is only stored and compared.
  HWND owner = reinterpret_cast<HWND>(0x10001);
  std::unique_ptr<DM_TOOL> tool(new (std::nothrow) DM_TOOL(ini_.c_str(), nullptr, owner));
  ASSERT_NE(tool, nullptr);
  // The list is readable and kei is valid, so the 3 can only come from the control, and MakeIndex
  // never runs to create the index.
  sorvik::SetIndexResult(3);
  std::string index = (dir_ / "out.dmi").string();
  EXPECT_EQ(tool->DM_Index(path.c_str(), index.c_str(), 1, 1), 3);
  EXPECT_FALSE(fs::exists(index));
  auto tools = sorvik::ToolRecords();
  // Only the tool made after the Reset is recorded; its null log name is kept as an empty string.
  ASSERT_EQ(tools.size(), 1u);
  EXPECT_EQ(tools[0].toolIni, ini_);
  EXPECT_EQ(tools[0].logFile, "");
  EXPECT_EQ(tools[0].owner, owner);
}

}  // namespace
