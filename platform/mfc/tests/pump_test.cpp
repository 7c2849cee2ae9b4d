/*
 * Checks the message queue from both ends: peeked and dispatched by hand, then drained by a modal
 * dialog's own loop. The first test posts to two windows and to the thread, takes messages out by
 * window, by number range and in posting order, and looks at what the windows and the thread
 * handler recorded. The second lets a dialog post to itself while being shown and end itself from
 * that message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mfc/testing.h"
#include "mfc/pump.h"
#include "mfc/resource.h"
#include "mfc/wnd.h"

namespace {

constexpr UINT kDialog = 9100;
constexpr UINT kStart = WM_USER + 100;

const mfc::ResourceScript kResources({
    {kDialog, "", 0, 0, 120, 30, WS_POPUP | DS_MODALFRAME, "ＭＳ ゴシック", 9,
     {mfc::LText(IDC_STATIC, "作成中", 4, 4, 100, 10), mfc::DefPushButton(IDOK, "OK", 4, 16, 40, 12)}},
});

class Receiver : public CWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message >= WM_USER) {
      got.push_back(message);
      // Makes the result depend on wParam, so a posted 41 must come back from DispatchMessageA as
      // 42.
      return static_cast<LRESULT>(wParam) + 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  std::vector<UINT> got;
};

TEST(Pump, PeekTakesTheOldestMatchingMessageAndDispatchDeliversIt) {
  Receiver a, b;
  ASSERT_TRUE(a.CreateEx(0, "Plain", "a", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  ASSERT_TRUE(b.CreateEx(0, "Plain", "b", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  std::vector<UINT> thread;
  mfc::SetThreadMessageHandler([&](const MSG& m) { thread.push_back(m.message); });
  a.PostMessage(WM_USER + 1, 41);
  b.PostMessage(WM_USER + 2);
  ::PostMessageA(nullptr, WM_USER + 3, 0, 0);
  a.PostMessage(WM_USER + 4);

  MSG msg{};
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_USER + 1u);
  // The window filter passes over a's older message, which stays queued.
  EXPECT_TRUE(PeekMessageA(&msg, b.m_hWnd, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER + 2u);
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_USER + 3, WM_USER + 4, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER + 3u);
  // The message has no window, so it goes to the thread handler and the result is 0.
  EXPECT_EQ(DispatchMessageA(&msg), 0);
  EXPECT_EQ(thread, std::vector<UINT>{WM_USER + 3});
  int seen = 0;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    EXPECT_FALSE(TranslateMessage(&msg));
    LRESULT r = DispatchMessageA(&msg);
    if (msg.message == WM_USER + 1) {
      EXPECT_EQ(r, 42);
    }
    ++seen;
  }
  // Left by now are WM_USER + 1 and WM_USER + 4, both for a.
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(a.got, (std::vector<UINT>{WM_USER + 1, WM_USER + 4}));
  // b's message was removed by the peek but not dispatched, so b never saw it.
  EXPECT_TRUE(b.got.empty());

  b.PostMessage(WM_USER + 5);
  b.DestroyWindow();
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));  // dropped with its window
  EXPECT_FALSE(PeekMessageA(nullptr, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(mfc::PostedCount(), 0u);
  // The handler holds a reference to the local vector, so it must go before the test returns.
  mfc::SetThreadMessageHandler(nullptr);
}

// Starts its work from a message it posts when it is shown.
class WorkDialog : public CDialog {
 public:
  WorkDialog() : CDialog(kDialog) {}
  bool ran = false;

 protected:
  afx_msg void OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (show) PostMessage(kStart, 0x11111111, 0);
  }
  afx_msg LRESULT OnStart(WPARAM wParam, LPARAM) {
    ran = true;
    // Ends the dialog only if wParam came through the queue unchanged.
    if (wParam == 0x11111111) EndDialog(IDCANCEL);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(WorkDialog, CDialog)
  ON_WM_SHOWWINDOW()
  ON_MESSAGE(kStart, OnStart)
END_MESSAGE_MAP()

TEST(Pump, AModalDialogRunsWhatItPostedBeforeAnyScriptOrKey) {
  mfc::ResetRecords();
  bool scripted = false;
  mfc::ScriptModal([&](CDialog&) { scripted = true; });
  WorkDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);  // Enter would have given IDOK
  EXPECT_TRUE(dialog.ran);
  EXPECT_FALSE(scripted);
  auto records = mfc::ModalRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0].forced);
  mfc::ResetRecords();
}

}  // namespace
