// The program run in-process on a command line.
#include "Tavik/app.h"

#include "Tavik/dialogs.h"
#include "fixture.h"
#include "mfc/testing.h"
#include "win/error.h"
#include "win/handle.h"
#include "win/mutex.h"

namespace {

// Runs the whole program for each test and judges it by its exit code, the dialogs it opened, its
// message boxes and the index file.
class App : public TavikTest {
 protected:
  // Each run gets an application object of its own, but the dialog and box records outlive it and
  // add up until they are reset.
  int Run(const std::vector<std::string>& args) {
    CTavikApp app;
    return mfc::RunApplication(app, args);
  }
  // The template of each modal dialog run so far.
  static std::vector<UINT> Dialogs() {
    std::vector<UINT> ids;
    for (const auto& r : mfc::ModalRecords()) ids.push_back(r.templateId);
    return ids;
  }
};

// Each case gives the arguments, the one dialog that must open and the exit code. The index file
// must exist exactly when the code is 0.
TEST_F(App, TheSwitchesChooseTheDialog) {
  std::string job = FullJob();
  std::string missing = folder_.Path("missing.ini");
  struct Case {
    std::vector<std::string> args;
    UINT dialog;
    int code;
  } cases[] = {
      {{"/A1", "/I" + job}, IDD_TAVIK_BATCH, 0},
      {{"/a1", "/i" + job}, IDD_TAVIK_BATCH, 0},  // either case
      {{"-A1", "-I" + job}, IDD_TAVIK_BATCH, 0},  // either switch character
      {{"/A0", "/I" + job}, IDD_TAVIK_DIALOG, 0},  // unscripted, the user presses Enter: the index is made
      {{"/I" + job}, IDD_TAVIK_DIALOG, 0},
      {{}, IDD_TAVIK_DIALOG, 1},                    // nothing to make: Enter is refused, Esc ends it
      {{"/A0", "/A1", "/I" + job, "plain", "/H65536"}, IDD_TAVIK_BATCH, 0},  // the later switch wins
      {{"/A1", "/A0", "/I" + job}, IDD_TAVIK_DIALOG, 0},
      {{"/A1", "/I" + missing}, IDD_TAVIK_BATCH, 1},  // a missing job is ignored: nothing to do
      {{"/A1"}, IDD_TAVIK_BATCH, 1},
  };
  for (const auto& c : cases) {
    // Without this reset Dialogs() would also list the earlier cases, and an index left by one of
    // them would make a failing case look successful.
    mfc::ResetRecords();
    std::filesystem::remove(index_);
    EXPECT_EQ(Run(c.args), c.code) << ::testing::PrintToString(c.args);
    EXPECT_EQ(Dialogs(), std::vector<UINT>{c.dialog}) << ::testing::PrintToString(c.args);
    EXPECT_EQ(std::filesystem::exists(index_), c.code == 0);
    if (c.dialog == IDD_TAVIK_BATCH) {
      // The batch dialog must stay silent even in the cases that end with 1.
      EXPECT_TRUE(win::MessageBoxRecords().empty());
    }
  }
}

TEST_F(App, TheLaterJobSwitchWinsAndTheMutexIsFreeAfterARun) {
  std::string first = FullJob("first.ini");
  // The second job lists only sources_[2], so the list recorded for the single index call shows
  // which job was used.
  std::string second = folder_.Job("second.ini", dmindex::testing::TestFolder::JobEntries({sources_[2]}, index_));
  EXPECT_EQ(Run({"/A1", "/I" + first, "/I" + second}), 0);
  auto calls = sorvik::IndexRecords();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].list, std::vector<std::string>{sources_[2]});
  HANDLE free = CreateMutexA(nullptr, FALSE, "TAVIK_MUTEX");
  // CreateMutexA also succeeds on a name that exists, but then sets ERROR_ALREADY_EXISTS;
  // ERROR_SUCCESS proves that the run let go of it.
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  CloseHandle(free);
}

TEST_F(App, ARunningInstanceEndsTheSecondWithMinusTwoAndABoxUnlessUnattended) {
  // The test plays the first instance by holding the mutex itself through both runs.
  HANDLE held = CreateMutexA(nullptr, FALSE, "TAVIK_MUTEX");
  ASSERT_EQ(GetLastError(), ERROR_SUCCESS);
  std::string job = FullJob();
  EXPECT_EQ(Run({"/I" + job}), -2);
  auto boxes = win::MessageBoxRecords();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "拡張DMインデックス作成ツールは他アプリケーションにより起動中の為、起動することができません。");
  EXPECT_EQ(boxes[0].caption, "二重起動チェック");
  EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONERROR);
  EXPECT_EQ(boxes[0].owner, nullptr);
  // Clears the box of the first run, so that the check after the unattended one sees that run
  // alone.
  win::ResetMessageBoxes();
  EXPECT_EQ(Run({"/A1", "/I" + job}), -2);
  EXPECT_TRUE(win::MessageBoxRecords().empty());
  // Covers both runs: neither got as far as a dialog.
  EXPECT_TRUE(Dialogs().empty());
  CloseHandle(held);
}

TEST_F(App, ClosingTheMainDialogGivesOneAndNoMutexGivesMinusOne) {
  mfc::ScriptModalAnswer(IDOK);  // no sources: OK is refused; then Esc closes it
  EXPECT_EQ(Run({}), 1);
  mfc::ScriptModalAnswer(IDCANCEL);
  EXPECT_EQ(Run({}), 1);
  auto records = mfc::ModalRecords();
  // One record for each run: the refused OK and the Esc after it belong to the same dialog.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].caption, "拡張DMインデックスファイル作成ツール");
  EXPECT_FALSE(records[0].forced);
  win::FailMutexCreation(true);
  EXPECT_EQ(Run({"/A1", "/I" + FullJob()}), -1);
  // Still the two records from before, so the run without a mutex ended before it opened a dialog.
  EXPECT_EQ(mfc::ModalRecords().size(), 2u);
}

}  // namespace
