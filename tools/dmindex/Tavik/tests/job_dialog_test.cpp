// The main dialog with a job: the job read and its modes, "作成開始" with
// its checks, the job written back after a creation, and the settings.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Tavik/settings_dialog.h"
#include "dialog_fixture.h"
#include "mfc/filedialog.h"
#include "mfc/gdi.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Each test writes a job with Job(), opens the dialog on it, drives it with keys and clicks, and
// then compares the job file and the recorded index calls with what the user saw.
class JobDialog : public MainDialogTest {
 protected:
  // A job over the three sources into the index, with titles, and `extra`
  // entries (a key given again replaces the value).
  std::string Job(const Entries& extra = {}) const {
    Entries e = dmindex::testing::TestFolder::JobEntries(sources_, index_);
    for (int i = 1; i <= 3; ++i) e.emplace_back("SrcTitle_" + std::to_string(i), "図郭" + std::to_string(i));
    // An override must replace the entry in place, so that a key is never listed twice. With
    // {"SrcTitle_2", "x"} the search finds the title added just above and changes it; a key that
    // is not found, such as "SrcNoIncDec", goes to the end.
    for (const auto& [key, value] : extra) {
      bool replaced = false;
      for (auto& [k, v] : e) {
        if (k == key) {
          v = value;
          replaced = true;
        }
      }
      if (!replaced) e.emplace_back(key, value);
    }
    return folder_.Job("job.ini", e);
  }
  // The focus is set first because the key goes to the focused window. A failed ASSERT leaves only
  // this helper, and the calling test goes on.
  void PressEnterIn(int id) {
    ::SetFocus(Item(id));
    ASSERT_TRUE(mfc::UserKey(VK_RETURN));
  }
  // Visibility is tested, not existence: after an end the window and `dialog_` are still there, so
  // a test can go on to read ModalResult() or send further commands.
  bool Ended() const { return !::IsWindowVisible(dialog_->m_hWnd); }
};

TEST_F(JobDialog, EachModeChangesItsControls) {
  struct Case {
    const char* key;
    std::function<void()> check;
  } cases[] = {
      {"none",
       [this] {
         EXPECT_EQ(Text(IDOK), "作成開始(&O)");
         EXPECT_EQ(Text(IDCANCEL), "終了(&C)");
         EXPECT_TRUE(Enabled(IDC_SRC_CLEAR));
         EXPECT_TRUE(Enabled(IDC_SRC_ADD));
         EXPECT_EQ(mfc::DescribeListView(List()).columns[0].text, "ファイル");
         EXPECT_TRUE(Shown(IDC_MAKE_BROWSE));
         EXPECT_EQ(Text(IDC_MAKE_GROUP), "作成先(&M)");
         EXPECT_LT(Rect(IDC_MAKE).right, Rect(IDC_MAKE_BROWSE).left);
         EXPECT_TRUE(Shown(IDC_KEI) && Shown(IDC_KEI_SPIN) && Shown(IDC_KEI_LABEL) && Shown(IDC_SETTINGS));
       }},
      {"SrcNoIncDec",
       [this] {
         // The middle item is selected on purpose. Delete would be disabled without a selection
         // anyway, and Up and Down can both be enabled only for an item with a neighbour on each
         // side.
         mfc::UserListClick(List(), 1);
         EXPECT_FALSE(Enabled(IDC_SRC_CLEAR));
         EXPECT_FALSE(Enabled(IDC_SRC_DELETE));
         EXPECT_FALSE(Enabled(IDC_SRC_ADD));
         EXPECT_TRUE(Enabled(IDC_SRC_UP));
         EXPECT_TRUE(Enabled(IDC_SRC_DOWN));
         EXPECT_EQ(Text(IDOK), "OK(&O)");
         EXPECT_EQ(Text(IDCANCEL), "ｷｬﾝｾﾙ(&C)");
       }},
      {"SrcDspTitle", [this] { EXPECT_EQ(mfc::DescribeListView(List()).columns[0].text, "タイトル"); }},
      {"MakeInpTitle",
       [this] {
         // The field takes over the width of the hidden button: it now ends at the button's right
         // edge, where in the plain case it ends before the button's left edge.
         EXPECT_EQ(Rect(IDC_MAKE).right, Rect(IDC_MAKE_BROWSE).right);
         EXPECT_FALSE(Shown(IDC_MAKE_BROWSE));
         EXPECT_EQ(Text(IDC_MAKE_GROUP), "作成タイトル(&M)");
         EXPECT_EQ(Text(IDC_MAKE), std::string(40, 'T'));  // in full, not compacted
       }},
      {"KeiHide",
       [this] {
         EXPECT_FALSE(Shown(IDC_KEI));
         EXPECT_FALSE(Shown(IDC_KEI_SPIN));
         EXPECT_FALSE(Shown(IDC_KEI_LABEL));
       }},
      {"SettingHide", [this] { EXPECT_FALSE(Shown(IDC_SETTINGS)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Each mode gets a dialog of its own. MakeTitle is in every job, so the MakeInpTitle row
    // differs from the others by its mode key alone.
    Open(Job({{c.key, "1"}, {"MakeTitle", std::string(40, 'T')}}));
    c.check();
    Close();
  }
}

// Each row spoils just enough of a good job to reach one check. The row with a title but an empty
// MakeFile gets past the title check and so reaches the one for the file's folder.
TEST_F(JobDialog, EachRefusalOfCreationSaysWhyAndFocusesTheField) {
  struct Case {
    const char* what;
    Entries job;
    const char* kei;  // typed into the field, NULL: as read
    const char* text;
    int focus;  // 0: the focus stays
  } cases[] = {
      {"no sources", {{"SrcCount", "0"}}, nullptr, "対象拡張DMリストが指定されていません", IDC_SRC_LIST},
      {"no destination", {{"MakeFile", ""}}, nullptr, "作成先が指定されていません", IDC_MAKE},
      {"no title", {{"MakeInpTitle", "1"}}, nullptr, "作成タイトルが指定されていません", IDC_MAKE},
      {"no folder", {{"MakeFile", folder_.Path("none/index.dmi")}}, nullptr, "作成先が見つかりません", IDC_MAKE},
      {"title, no file", {{"MakeInpTitle", "1"}, {"MakeFile", ""}, {"MakeTitle", "索引"}}, nullptr,
       "インデックスファイルを格納するパスが見つからない為作成できません", 0},
      {"coordinate system", {}, "25", "座標系の入力が正しくありません（1～19）", IDC_KEI},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    win::ResetMessageBoxes();
    std::string job = Job(c.job);
    // The bytes are taken before the dialog opens and compared after it has closed, so a write by
    // the refusal or by closing would show up as well.
    std::string before = dmindex::testing::TestFolder::Bytes(job);
    Open(job);
    if (c.kei != nullptr) {
      // Enter has to come from the field itself. Moving the focus to the list first would turn 25
      // into 1, as leaving the field does, and the creation would go ahead instead of being
      // refused.
      Type(IDC_KEI, c.kei);
      ASSERT_TRUE(mfc::UserKey(VK_RETURN));  // from the field: it is not left
    } else {
      PressEnterIn(IDC_SRC_LIST);
    }
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, c.text);
    EXPECT_EQ(Boxes()[0].caption, "作成不可");
    EXPECT_EQ(Boxes()[0].type, MB_OK | MB_ICONINFORMATION);
    // With focus 0 the expected place is the control in which Enter was pressed, which for that
    // row is the list.
    EXPECT_EQ(::GetFocus(), Item(c.focus != 0 ? c.focus : c.kei != nullptr ? IDC_KEI : IDC_SRC_LIST));
    EXPECT_FALSE(Ended());
    EXPECT_TRUE(sorvik::IndexRecords().empty());
    Close();
    EXPECT_EQ(dmindex::testing::TestFolder::Bytes(job), before);
  }
}

TEST_F(JobDialog, ACreationWritesTheJobBackAndEndsWithOk) {
  std::string job = Job({{"Kei", "9"}, {"OrgName", "国土地理院"}, {"BookYear", "2005"}, {"BookName", "作業規程"}});
  Open(job);
  mfc::UserListClick(List(), 2);
  // Moving the third file up gives the order 1, 3, 2. The same order is expected in the index call
  // and in the numbered keys of the job.
  Click(IDC_SRC_UP);  // titles hidden: each file keeps its own title
  PressEnterIn(IDC_SRC_LIST);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "インデックスファイルは正常に作成されました");
  EXPECT_EQ(Boxes()[0].caption, "作成成功");
  EXPECT_EQ(Boxes()[0].type, MB_OK | MB_ICONINFORMATION);
  EXPECT_TRUE(Ended());
  EXPECT_EQ(dialog_->ModalResult(), IDOK);
  auto calls = sorvik::IndexRecords();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].list, (std::vector<std::string>{sources_[0], sources_[2], sources_[1]}));
  EXPECT_EQ(calls[0].indexFile, index_);
  EXPECT_EQ(calls[0].kei, 9);
  EXPECT_EQ(JobKey(job, "SrcCount"), "3");
  // A title travels with its file: SrcTitle_2 becomes 図郭3 because SrcFile_2 is now the third
  // source. The keys count from 1 and this array from 0, hence n - 1 below.
  const std::pair<std::string, std::string> pairs[] = {
      {sources_[0], "図郭1"}, {sources_[2], "図郭3"}, {sources_[1], "図郭2"}};
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(JobKey(job, "SrcFile_" + std::to_string(n)), pairs[n - 1].first);
    EXPECT_EQ(JobKey(job, "SrcTitle_" + std::to_string(n)), pairs[n - 1].second);
  }
  EXPECT_EQ(JobKey(job, "MakeFile"), index_);
  EXPECT_EQ(JobKey(job, "Kei"), "9");
  EXPECT_EQ(JobKey(job, "OrgName"), "国土地理院");
  EXPECT_EQ(JobKey(job, "BookYear"), "2005");
  EXPECT_EQ(JobKey(job, "BookName"), "作業規程");
}

TEST_F(JobDialog, APipelineFailureLeavesTheDialogOpenAndTheJobAsItWas) {
  std::string job = Job();
  std::string before = dmindex::testing::TestFolder::Bytes(job);
  // The pipeline is made to return 3, and the message must show that same number in its brackets.
  sorvik::SetIndexResult(3);
  Open(job);
  PressEnterIn(IDC_SRC_LIST);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "インデックスファイルの作成に失敗しました (3)");
  EXPECT_EQ(Boxes()[0].owner, dialog_->m_hWnd);
  // The dialog must stay open after a failure, and the job may be written back only after a
  // success, so the file is compared byte for byte.
  EXPECT_FALSE(Ended());
  EXPECT_EQ(dmindex::testing::TestFolder::Bytes(job), before);
}

TEST_F(JobDialog, AFixedListCanBeReorderedForTheIndexButTheJobKeepsTheHostsList) {
  std::string job = Job({{"SrcNoIncDec", "1"}, {"Kei", "3"}});
  Open(job);
  mfc::UserListClick(List(), 0);
  ASSERT_TRUE(mfc::UserKey(VK_DELETE));  // nothing
  mfc::UserListDoubleClick(List(), 0);    // nothing
  // The buttons are disabled in this mode, so the commands are sent straight to the dialog. This
  // shows that the handlers themselves refuse, not just the disabled controls.
  dialog_->SendMessage(WM_COMMAND, IDC_SRC_CLEAR);
  dialog_->SendMessage(WM_COMMAND, IDC_SRC_ADD);
  EXPECT_TRUE(mfc::FileDialogRecords().empty());
  EXPECT_EQ(Listed(), sources_);
  // Moving item 0 down gives the index the order 2, 1, 3, while SrcFile_1 and SrcFile_2 in the job
  // stay as they were. Kei is checked as well, since the rest of the job must survive the
  // creation.
  Click(IDC_SRC_DOWN);
  PressEnterIn(IDC_SRC_LIST);
  ASSERT_EQ(sorvik::IndexRecords().size(), 1u);
  EXPECT_EQ(sorvik::IndexRecords()[0].list, (std::vector<std::string>{sources_[1], sources_[0], sources_[2]}));
  EXPECT_EQ(JobKey(job, "SrcFile_1"), sources_[0]);
  EXPECT_EQ(JobKey(job, "SrcFile_2"), sources_[1]);
  EXPECT_EQ(JobKey(job, "Kei"), "3");
}

TEST_F(JobDialog, InTitleModeTheFieldHoldsTheTitleAndTheIndexGoesToTheJobsFile) {
  std::string job = Job({{"MakeInpTitle", "1"}, {"MakeTitle", "旧索引"}, {"MakeTitleLng", "20"}});
  Open(job);
  EXPECT_EQ(Text(IDC_MAKE), "旧索引");
  // The 13 characters take two bytes each. Twenty bytes hold the first ten, so the cut falls
  // between two characters and the job receives "新しい索引の名前です".
  Type(IDC_MAKE, "新しい索引の名前です、長い");  // 26 bytes: cut to 20 at OK
  ASSERT_TRUE(mfc::UserKey(VK_RETURN));
  EXPECT_TRUE(Ended());
  EXPECT_EQ(sorvik::IndexRecords().at(0).indexFile, index_);
  EXPECT_EQ(JobKey(job, "MakeTitle"), "新しい索引の名前です");
  EXPECT_EQ(JobKey(job, "MakeFile"), index_);
  dialog_->SendMessage(WM_COMMAND, IDC_MAKE_BROWSE);  // hidden, and nothing in title mode
  EXPECT_TRUE(mfc::FileDialogRecords().empty());
}

// The title is 30 bytes long, so a limit of 20 refuses it and a limit of 30 just admits it.
// Neither 0 nor -1 is taken literally, as either would refuse every title. A title from the job
// that is too long leaves the field empty, whereas typed text is cut at OK.
TEST_F(JobDialog, TheTitleLimitIsReadIntoItsRange) {
  const std::string title(30, 't');
  for (auto [limit, taken] : {std::pair{"20", false}, {"0", true}, {"300", true}, {"-1", true}, {"30", true}}) {
    Open(Job({{"MakeInpTitle", "1"}, {"MakeTitle", title}, {"MakeTitleLng", limit}}));
    EXPECT_EQ(Text(IDC_MAKE), taken ? title : "") << limit;  // a title over the limit is refused
    Close();
  }
}

TEST_F(JobDialog, HiddenControlsKeepTheJobsValues) {
  std::string job = Job({{"KeiHide", "1"}, {"Kei", "5"}, {"SettingHide", "1"}, {"OrgName", "機関"}});
  Open(job);
  // The hidden field can still be set from code. The index is made with this 7, yet the job keeps
  // its 5, because a value the user could not see is not written back.
  SetDlgItemTextA(dialog_->m_hWnd, IDC_KEI, "7");
  // This is written after Open because opening a job can copy its OrgName into PLAN, which would
  // overwrite the value the test depends on.
  WritePrivateProfileStringA("RECA", "PLAN", "別の機関", ToolIni().c_str());
  PressEnterIn(IDC_SRC_LIST);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(sorvik::IndexRecords().at(0).kei, 7);
  EXPECT_EQ(JobKey(job, "Kei"), "5");
  EXPECT_EQ(JobKey(job, "OrgName"), "機関");
}

TEST_F(JobDialog, TheCoordinateSystemIsWrittenAsANumber) {
  std::string job = Job();
  Open(job);
  // The leading blank and zero show that the value is parsed and written anew, not copied as text.
  SetDlgItemTextA(dialog_->m_hWnd, IDC_KEI, " 07");
  PressEnterIn(IDC_SRC_LIST);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(JobKey(job, "Kei"), "7");
}

TEST_F(JobDialog, TheJobFillsTheListAndTheSettingsOfTheTool) {
  std::string missing = folder_.Path("src/missing.dm");
  // SrcCount covers five files, but the fourth does not exist and is dropped. The fifth repeats
  // the first and is kept: a job may list a file twice, while the add dialog skips a file already
  // listed.
  std::string job = Job({{"SrcCount", "5"}, {"SrcFile_4", missing}, {"SrcFile_5", sources_[0]},
                         {"OrgName", "機関"}, {"BookYear", "1899"}, {"BookName", "規程"}, {"Kei", "25"}});
  // A valid year is put there first, so that it can be seen to survive the job's 1899.
  WritePrivateProfileStringA("RECA", "BOOKYEAR", "1950", ToolIni().c_str());
  Open(job);
  EXPECT_EQ(Listed(), (std::vector<std::string>{sources_[0], sources_[1], sources_[2], sources_[0]}));
  EXPECT_EQ(EntryOf(1).title, "図郭2");
  EXPECT_EQ(Text(IDC_KEI), "1");  // the job's 25 is not taken
  EXPECT_TRUE(Enabled(IDC_SRC_CLEAR));
  EXPECT_EQ(Reca("PLAN"), "機関");
  EXPECT_EQ(Reca("BOOKYEAR"), "1950");  // 1899 is not copied
  EXPECT_EQ(Reca("BOOKNAME"), "規程");
  ::SetFocus(Item(IDC_MAKE));
  EXPECT_EQ(Text(IDC_MAKE), index_);
}

TEST_F(JobDialog, AChangedEntryHasNoTitle) {
  std::string other = folder_.Write("other/x.dm", "x");
  std::string job = Job({{"SrcDspTitle", "1"}});
  Open(job);
  // The answer is queued before the double click, because the file dialog opens and returns within
  // that click.
  mfc::ScriptFileDialog({other});
  mfc::UserListDoubleClick(List(), 0);
  PressEnterIn(IDC_SRC_LIST);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(JobKey(job, "SrcFile_1"), other);
  // The old title 図郭1 belonged to the replaced file and must not be saved for the new one; the
  // neighbouring titles stay.
  EXPECT_EQ(JobKey(job, "SrcTitle_1"), "");
  EXPECT_EQ(JobKey(job, "SrcTitle_2"), "図郭2");
}

TEST_F(JobDialog, WithTitlesShownTheFirstCellShowsTheTitle) {
  Open(Job({{"SrcDspTitle", "1"}}));
  mfc::ResetDcCalls();
  mfc::Paint(List());
  std::vector<mfc::DcCall> texts;
  for (const auto& c : mfc::DcCalls()) {
    if (c.op == "DrawText") texts.push_back(c);
  }
  // Three items with three cells each make nine texts, so index 3 is the first cell of the second
  // item. Fills and other calls were filtered out above.
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts[0].text, "図郭1");
  // Unlike a path, a title is drawn without DT_PATH_ELLIPSIS.
  EXPECT_EQ(texts[0].flags, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
  EXPECT_EQ(texts[3].text, "図郭2");
}

TEST_F(JobDialog, WithoutAJobTheIndexIsMadeAndNothingIsWrittenBack) {
  Open();
  Add(sources_);
  mfc::ScriptFileDialog({index_});
  Click(IDC_MAKE_BROWSE);
  PressEnterIn(IDC_SRC_LIST);
  EXPECT_TRUE(Ended());
  EXPECT_EQ(sorvik::IndexRecords().size(), 1u);
  // job.ini is the name Job() uses; it must not appear when the dialog was opened without a job.
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("job.ini")));
}

TEST_F(JobDialog, TheSettingsGoBackToTheToolIniOnOkAndOnCancel) {
  WritePrivateProfileStringA("RECA", "BOOKYEAR", "1850", ToolIni().c_str());  // out of range: the current year
  Open();
  mfc::ScriptModalAnswer(IDCANCEL);
  Click(IDC_SETTINGS);
  EXPECT_EQ(mfc::ModalRecords().back().templateId, IDD_TAVIK_SETTING);
  // Reca() returns an optional, so comparing it with "" also demands a value: nullopt would not be
  // equal. Cancel therefore still leaves all three keys filled in, with 1850 replaced.
  EXPECT_EQ(Reca("PLAN"), "");
  EXPECT_EQ(Reca("BOOKYEAR"), "2031");
  EXPECT_EQ(Reca("BOOKNAME"), "国土交通省　公共測量作業規程");

  // The function runs while the settings dialog is open. It first sees the year that the cancelled
  // round wrote back, then types new values and ends the dialog with OK.
  mfc::ScriptModal([](CDialog& d) {
    EXPECT_EQ(mfc::DescribeWindow(::GetDlgItem(d.m_hWnd, IDC_SET_YEAR)).text, "2031");
    ::SetDlgItemTextA(d.m_hWnd, IDC_SET_ORGNAME, "計画機関");
    ::SetDlgItemTextA(d.m_hWnd, IDC_SET_YEAR, "2012");
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDOK));
  });
  Click(IDC_SETTINGS);
  EXPECT_EQ(Reca("PLAN"), "計画機関");
  EXPECT_EQ(Reca("BOOKYEAR"), "2012");
}

}  // namespace
