/*
 * Drives the dialog with scripted users and checks what the window shows, what the flags report
 * and what is recorded. The fixture clears the shared records around each test, so Peek numbers
 * start at 1 and no script outlives the locals it captures. Control texts are read back from the
 * window through DescribeWindow.
 */
#include <gtest/gtest.h>

#include "Emsel/testing.h"
#include "mfc/testing.h"

namespace {

class EmselTest : public ::testing::Test {
 protected:
  void SetUp() override {
    emsel::ResetRecords();
    // Drains messages left in the thread's queue, so an earlier test cannot press buttons here.
    mfc::PumpMessages();
  }
  void TearDown() override { emsel::ResetRecords(); }
};

std::string TextOf(Emsel& d, int id) { return mfc::DescribeWindow(d.GetDlgItem(id)->m_hWnd).text; }

TEST_F(EmselTest, TheWindowShowsItsTextCountersStopAndPause) {
  Emsel dialog;
  ASSERT_TRUE(dialog.Create());
  EXPECT_TRUE(dialog.IsWindowVisible());
  EXPECT_EQ(TextOf(dialog, Emsel::kStopId), "中止");
  EXPECT_EQ(TextOf(dialog, Emsel::kPauseId), "一時停止");
  CString text("被覆描画中...");
  dialog.SetMessage(text, 5, 40001);
  EXPECT_EQ(TextOf(dialog, Emsel::kTextId), "被覆描画中...");
  EXPECT_EQ(TextOf(dialog, Emsel::kCountId), "5 / 40001");
  std::vector<emsel::Message> messages = emsel::Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].done, 5u);
  EXPECT_EQ(messages[0].total, 40001u);
}

TEST_F(EmselTest, StopAndPauseAreTheUsersAndPeekRunsTheScript) {
  Emsel dialog;
  ASSERT_TRUE(dialog.Create());
  std::vector<int> seen;
  // Peek 1 pauses, 2 sees the pause, 3 presses stop and returns false, which ends the script.
  emsel::SetScript([&](Emsel& d, int peek) {
    seen.push_back(peek);
    if (peek == 1) {
      EXPECT_TRUE(emsel::SetPause(d, true));
    } else if (peek == 2) {
      EXPECT_EQ(d.IsWait(), 1);
    } else if (peek == 3) {
      EXPECT_TRUE(emsel::PressStop(d));
    }
    return peek < 3;
  });
  dialog.Peek();
  EXPECT_EQ(dialog.IsWait(), 1);
  dialog.Peek();
  EXPECT_EQ(dialog.IsStop(), 0);
  dialog.Peek();
  EXPECT_EQ(dialog.IsStop(), 1);
  // No script left: the waiting dialog is released by the user.
  EXPECT_EQ(dialog.IsWait(), 0);
  // No script runs here, so seen stays at three numbers while PeekCount reaches 4.
  dialog.Peek();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(emsel::PeekCount(), 4);
  std::vector<std::string> events = emsel::Events();
  EXPECT_NE(std::find(events.begin(), events.end(), "Release"), events.end());
  EXPECT_TRUE(dialog.IsWindowVisible());  // a stop does not close the window
}

TEST_F(EmselTest, PeekHandlesPostedMessages) {
  Emsel dialog;
  ASSERT_TRUE(dialog.Create());
  // Posted, not sent: the command waits in the queue, so the stop shows only after Peek dispatches
  // it.
  dialog.PostMessage(WM_COMMAND, Emsel::kStopId, 0);
  EXPECT_EQ(dialog.IsStop(), 0);
  dialog.Peek();
  EXPECT_EQ(dialog.IsStop(), 1);
}

TEST_F(EmselTest, WithoutAWindowNothingWaitsAndTheActionsFail) {
  // Compared relatively, because ResetRecords does not zero the live count.
  int live = emsel::LiveDialogs();
  {
    Emsel dialog;
    EXPECT_EQ(emsel::LiveDialogs(), live + 1);
    EXPECT_EQ(dialog.IsWait(), 0);
    EXPECT_FALSE(emsel::PressStop(dialog));
    EXPECT_FALSE(emsel::SetPause(dialog, true));
    CString text("x");
    dialog.SetMessage(text, 1, 2);  // recorded, nothing shown
    dialog.Peek();
  }
  EXPECT_EQ(emsel::LiveDialogs(), live);
  EXPECT_EQ(emsel::Messages().size(), 1u);
}

}  // namespace
