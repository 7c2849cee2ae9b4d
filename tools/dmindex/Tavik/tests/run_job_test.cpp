// The unattended job and the hand-over to the DM tool.
#include <functional>

#include "Tavik/dialogs.h"
#include "fixture.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Run calls RunJob directly, without showing the dialog; only the last test goes through DoModal.
// An empty job string stands for no job at all and is passed as NULL.
class RunJob : public TavikTest {
 protected:
  int Run(const std::string& job) {
    CTavikBatchDlg dialog(job.empty() ? nullptr : job.c_str(), nullptr);
    return dialog.RunJob();
  }
  Entries Full() const { return dmindex::testing::TestFolder::JobEntries(sources_, index_); }
  // Takes the entries by value and returns the changed copy, so calls can be nested and the
  // caller's list stays as it was. A key already present keeps its place, which leaves the number
  // of keys unchanged; a new one goes to the end.
  static Entries With(Entries e, const std::string& key, const std::string& value) {
    for (auto& [k, v] : e) {
      if (k == key) {
        v = value;
        return e;
      }
    }
    e.emplace_back(key, value);
    return e;
  }
};

TEST_F(RunJob, AnIncompleteJobCancelsSilentlyAndLeavesTheToolIniAlone) {
  // OrgName is set so that a job wrongly let through would have a value to write to the tool INI.
  // Its absence at the end therefore means something.
  Entries full = With(Full(), "OrgName", "国土地理院");
  struct Case {
    const char* what;
    Entries entries;
  } cases[] = {
      {"no sources", With(full, "SrcCount", "0")},
      {"negative count", With(full, "SrcCount", "-4")},
      {"no destination", With(full, "MakeFile", "")},
      {"system 0", With(full, "Kei", "0")},
      {"system 20", With(full, "Kei", "20")},
  };
  // Each case spoils one entry of an otherwise complete job, so that entry alone must cause the
  // cancel.
  for (const auto& c : cases) {
    EXPECT_EQ(Run(folder_.Job("job.ini", c.entries)), IDCANCEL) << c.what;
  }
  EXPECT_EQ(Run(""), IDCANCEL);
  EXPECT_FALSE(std::filesystem::exists(ToolIni()));
  EXPECT_TRUE(sorvik::IndexRecords().empty());
  EXPECT_TRUE(win::MessageBoxRecords().empty());
}

TEST_F(RunJob, AFullJobMakesTheIndexInOrderWithTheRecaValues) {
  Entries e = With(With(With(Full(), "OrgName", "国土地理院"), "BookYear", "2005"), "BookName", "作業規程");
  e = With(e, "Kei", "9");
  EXPECT_EQ(Run(folder_.Job("job.ini", e)), IDOK);
  EXPECT_EQ(Reca("PLAN"), "国土地理院");
  EXPECT_EQ(Reca("BOOKYEAR"), "2005");
  EXPECT_EQ(Reca("BOOKNAME"), "作業規程");
  // The index starts with the values from the job, then has one line per source: its number from
  // 1, its path and its size. TestFolder::Sources gives file n a size of n * 10 bytes, so the
  // second line ends in 20.
  std::string expected = "DMINDEX,1\r\nKEI,9\r\nPLAN,国土地理院\r\nBOOKYEAR,2005\r\nBOOKNAME,作業規程\r\nCOUNT,3\r\n";
  for (int i = 0; i < 3; ++i) {
    expected += std::to_string(i + 1) + "," + sources_[i] + "," + std::to_string((i + 1) * 10) + "\r\n";
  }
  EXPECT_EQ(dmindex::testing::TestFolder::Bytes(index_), expected);
  auto tools = sorvik::ToolRecords();
  ASSERT_EQ(tools.size(), 1u);
  EXPECT_EQ(tools[0].toolIni, ToolIni());
  // The job names neither tool path, so both fall back to the defaults in the test folder.
  EXPECT_EQ(tools[0].logFile, folder_.Path("dm_log.txt"));
  EXPECT_TRUE(folder_.NoListFileLeft());
  EXPECT_TRUE(win::MessageBoxRecords().empty());
}

TEST_F(RunJob, TheYearIsCopiedOnlyWithin1900To2100) {
  struct Case {
    const char* year;  // NULL: absent
    const char* written;
  } cases[] = {{"1899", "1950"}, {"1900", "1900"}, {"2100", "2100"}, {"2101", "1950"}, {nullptr, "1950"}};
  for (const auto& c : cases) {
    // A year that is already there tells "not copied" from "copied as something else": 2101 must
    // leave 1950 standing, while 2100 replaces it.
    WritePrivateProfileStringA("RECA", "BOOKYEAR", "1950", ToolIni().c_str());
    Entries e = c.year != nullptr ? With(Full(), "BookYear", c.year) : Full();
    // A year out of range is left out without failing the job.
    EXPECT_EQ(Run(folder_.Job("job.ini", e)), IDOK);
    EXPECT_EQ(Reca("BOOKYEAR"), c.written) << (c.year != nullptr ? c.year : "absent");
  }
}

TEST_F(RunJob, EmptyToolPathsDefaultBesideTheProgramWithTheirCaseKept) {
  sorvik::SetIndexResult(0);
  struct Case {
    const char* program;
    const char* toolIni;
    const char* log;
  } cases[] = {
      {"C:\\Tools\\Tavik.exe", "C:\\Tools\\dm_tool.ini", "C:\\Tools\\dm_log.txt"},
      {"/nowhere/Tools/indexer", "/nowhere/Tools/dm_tool.ini", "/nowhere/Tools/dm_log.txt"},
  };
  // Only the file name of the program path is replaced, with or without an extension:
  // C:\Tools\Tavik.exe gives C:\Tools\dm_tool.ini. The folder need not exist.
  for (const auto& c : cases) {
    sorvik::Reset();
    // Set again after each Reset so that every case runs with the same tool result.
    sorvik::SetIndexResult(0);
    SetProgramPath(c.program);
    EXPECT_EQ(Run(FullJob()), IDOK);
    auto tools = sorvik::ToolRecords();
    ASSERT_EQ(tools.size(), 1u);
    EXPECT_EQ(tools[0].toolIni, c.toolIni);
    EXPECT_EQ(tools[0].logFile, c.log);
  }
  sorvik::Reset();
  std::string given = folder_.Path("given/tool.ini");
  std::string log = folder_.Path("log.txt");
  // Given paths are used as they are (this tool INI's folder does not exist:
  // RECA cannot be written, and the index is made without its values).
  EXPECT_EQ(Run(folder_.Job("job.ini", With(With(Full(), "ToolIniFile", given), "ToolLogFile", log))), IDOK);
  ASSERT_EQ(sorvik::ToolRecords().size(), 1u);
  EXPECT_EQ(sorvik::ToolRecords()[0].toolIni, given);
  EXPECT_EQ(sorvik::ToolRecords()[0].logFile, log);
}

TEST_F(RunJob, ToolFailuresShowTheirBoxAndLeaveNoListFile) {
  // The failures follow the order of the run: making the list object, opening and writing the
  // list, making the tool object, and the tool's own result.
  auto failListObject = [] { sorvik::FailListObjects(true); };
  auto failOpen = [] { sorvik::SetLstWriteOpenResult(1); };
  auto failWrite = [] { sorvik::SetLstWriteResult(-1); };
  auto failToolObject = [] { sorvik::FailToolObjects(true); };
  auto result3 = [] { sorvik::SetIndexResult(3); };
  auto negative = [] { sorvik::SetIndexResult(-5); };
  // A box carries -1 or -2 when an object cannot be made, and the tool's own number when that is
  // positive. A failed write and a negative result cancel without a box.
  struct Case {
    std::function<void()> fail;
    const char* text;  // NULL: no box
    const char* caption;
  } cases[] = {
      {failListObject, "インデックスファイルの作成に失敗しました (-1)", "作成失敗"},
      {failOpen, "テンポラリへファイルを作成できませんでした", "作成不可"},
      {failWrite, nullptr, nullptr},
      {failToolObject, "インデックスファイルの作成に失敗しました (-2)", "作成失敗"},
      {result3, "インデックスファイルの作成に失敗しました (3)", "作成失敗"},
      {negative, nullptr, nullptr},
  };
  std::string job = FullJob();
  for (const auto& c : cases) {
    // Reset must come before the new failure is set, or the failures of earlier cases would still
    // be in force. Boxes and tool INI are cleared too, so the checks see this run alone.
    sorvik::Reset();
    win::ResetMessageBoxes();
    std::filesystem::remove(ToolIni());
    c.fail();
    EXPECT_EQ(Run(job), IDCANCEL) << (c.text != nullptr ? c.text : "silent");
    auto boxes = win::MessageBoxRecords();
    if (c.text == nullptr) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, c.text);
      EXPECT_EQ(boxes[0].caption, c.caption);
      EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONERROR);
    }
    EXPECT_TRUE(folder_.NoListFileLeft());
    EXPECT_EQ(Reca("PLAN"), "");  // written before the run, whatever came of it
    EXPECT_FALSE(std::filesystem::exists(index_));
  }
}

TEST_F(RunJob, ADamagedCountReadsNoMoreEntriesThanTheSectionHasKeys) {
  // With replaces SrcCount in place, so the section keeps its five keys, and those limit the count
  // to 5.
  Entries e = With(Full(), "SrcCount", "2147483647");  // 5 keys: the count, 3 sources, MakeFile
  EXPECT_EQ(Run(folder_.Job("job.ini", e)), IDCANCEL);
  auto calls = sorvik::IndexRecords();
  ASSERT_EQ(calls.size(), 1u);
  // SrcFile_4 and SrcFile_5 do not exist and read as empty text, but they still take their lines
  // in the list.
  EXPECT_EQ(calls[0].list, (std::vector<std::string>{sources_[0], sources_[1], sources_[2], "", ""}));
  EXPECT_EQ(calls[0].result, 3);  // the missing entries are empty lines
  ASSERT_EQ(win::MessageBoxRecords().size(), 1u);
}

TEST_F(RunJob, InTheProgramTheBoxBelongsToTheProgressDialog) {
  sorvik::SetIndexResult(3);
  CTavikBatchDlg dialog(FullJob().c_str(), nullptr);
  // No script plays the user here, so the dialog has to run the job and close by itself.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  auto boxes = win::MessageBoxRecords();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].owner, nullptr);
  ASSERT_EQ(sorvik::ToolRecords().size(), 1u);
  // The tool is given the same owner window as the box, here the open dialog rather than NULL.
  EXPECT_EQ(sorvik::ToolRecords()[0].owner, boxes[0].owner);
  auto records = mfc::ModalRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].templateId, IDD_TAVIK_BATCH);
  EXPECT_FALSE(records[0].scripted);
}

}  // namespace
