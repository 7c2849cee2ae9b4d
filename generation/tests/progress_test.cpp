// The progress dialog of a large storing run.
#include <gtest/gtest.h>

#include "Emsel/testing.h"
#include "hatch_progress.h"
#include "host/session.h"

namespace {

// Steps the progress dialog and checks what reaches the recorded messages, one for each change of
// the rounded percentage, and whether Step reports a stop. The records are shared between tests,
// so the fixture empties them before and after each one, with its session alive both times.
class ProgressTest : public ::testing::Test {
 protected:
  ProgressTest() { emsel::ResetRecords(); }
  ~ProgressTest() override { emsel::ResetRecords(); }
  host::Session s;
};

TEST_F(ProgressTest, ItShowsZeroPercentFirstThenEachChange) {
  auto* dialog = new HatchProgressDlg(nullptr);
  ASSERT_TRUE(dialog->Create());
  EXPECT_FALSE(s.MainWindow().IsWindowEnabled());
  dialog->SetRange(0, 400);
  for (int i = 0; i < 400; ++i) EXPECT_EQ(dialog->Step("x", 1), 0);
  std::vector<emsel::Message> messages = emsel::Messages();
  // After step 2 the rounded value changes at every fourth step (6 of 400 is 1.5 %, so 2), which
  // gives 101 messages for the values 0 to 100.
  ASSERT_EQ(messages.size(), 101u);  // 0 % at 1 and 2 (0.25, 0.5 round to 0 and 1) ...
  EXPECT_EQ(messages.front().done, 1u);
  EXPECT_EQ(messages.back().done, 398u);  // 99.5 % rounds to 100
  EXPECT_EQ(dialog->IsRunning(), 1);
  dialog->Stop();
  EXPECT_EQ(dialog->IsRunning(), 0);
  delete static_cast<Emsel*>(dialog);  // through the base's virtual destructor
  EXPECT_TRUE(s.MainWindow().IsWindowEnabled());
}

TEST_F(ProgressTest, ATotalOfZeroOrLessShowsZeroPercent) {
  for (std::int64_t total : {0, -5}) {
    emsel::ResetRecords();
    HatchProgressDlg dialog;
    dialog.SetRange(0, total);
    dialog.Step("x", 1);
    dialog.Step("x", 1);
    std::vector<emsel::Message> messages = emsel::Messages();
    // The second step sends nothing because the percentage stays at 0.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].total, 0u);
  }
}

TEST_F(ProgressTest, AStopWhileWaitingIsReportedAtOnce) {
  HatchProgressDlg dialog;
  ASSERT_TRUE(dialog.Create());
  dialog.SetRange(0, 100);
  // The pause at the first peek holds Step in its wait and the stop at the third ends it, so this
  // single call takes three peeks.
  emsel::SetScript([](Emsel& d, int peek) {
    if (peek == 1) emsel::SetPause(d, true);
    if (peek == 3) emsel::PressStop(d);
    return peek < 3;
  });
  EXPECT_EQ(dialog.Step("x", 1), 1);
  EXPECT_EQ(emsel::PeekCount(), 3);
  EXPECT_TRUE(emsel::Messages().empty());  // nothing counted
}

TEST_F(ProgressTest, AModalStateDisablesTheDialogItself) {
  HatchProgressDlg dialog;
  ASSERT_TRUE(dialog.Create());
  dialog.BeginModalState();
  EXPECT_FALSE(dialog.IsWindowEnabled());
  dialog.EndModalState();
  EXPECT_TRUE(dialog.IsWindowEnabled());
}

}  // namespace
