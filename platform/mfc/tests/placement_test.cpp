// Frames and places: track sizes, the show states and the frame's buttons,
// the system metrics and the work area, deferred positions, invalidation,
// and the smaller window services beside them (extended styles, creation
// styles, the caret, an up-down control's buddy).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mfc/placement.h"
#include "mfc/resource.h"
#include "mfc/testing.h"
#include "mfc/wnd.h"

namespace {

constexpr UINT kDialog = 9400;

const mfc::ResourceScript kResources({
    {kDialog, "Close", 0, 0, 100, 50, WS_POPUP | WS_CAPTION | WS_SYSMENU, "ＭＳ ゴシック", 9,
     {mfc::DefPushButton(IDOK, "OK", 10, 10, 40, 14)}},
});

// A sizable window that keeps its size between 200 by 100 and 400 by 300
// and logs its sizes and paints.
class CFrameWindow : public CWnd {
 public:
  std::vector<std::string> log;
  // When false, the handler leaves the structure as it came, so the limits from the system metrics
  // apply.
  bool limits = true;

 protected:
  // The answer goes back through the pointer; the window code reads the changed track sizes after
  // the handler returns.
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* info) {
    if (!limits) return;
    info->ptMinTrackSize = POINT{200, 100};
    info->ptMaxTrackSize = POINT{400, 300};
  }
  afx_msg void OnSize(UINT type, int cx, int cy) {
    // Gives, for example, "size 2 1920x1040". The types are 0 for restored, 1 for minimised and 2
    // for maximised.
    log.push_back("size " + std::to_string(type) + " " + std::to_string(cx) + "x" + std::to_string(cy));
  }
  afx_msg void OnPaint() { log.push_back("paint"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFrameWindow, CWnd)
  ON_WM_GETMINMAXINFO()
  ON_WM_SIZE()
  ON_WM_PAINT()
END_MESSAGE_MAP()

class CPaintedChild : public CWnd {
 public:
  int paints = 0;

 protected:
  afx_msg void OnPaint() { ++paints; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintedChild, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

class Placement : public ::testing::Test {
 protected:
  // The metrics are reset before the frame is made, so it is created under the default values
  // whatever ran before.
  void SetUp() override {
    mfc::ResetRecords();
    mfc::ResetSystemMetrics();
    // 300 by 200 at (10, 20), which lies within the handler's limits, so creation does not adjust
    // it.
    ASSERT_TRUE(frame_.CreateEx(0, "Plain", "frame", WS_POPUP | WS_VISIBLE | WS_THICKFRAME, CRect(10, 20, 310, 220),
                                nullptr, 0));
  }
  void TearDown() override {
    frame_.DestroyWindow();
    mfc::ResetSystemMetrics();
    mfc::ResetRecords();
  }
  CRect Rect(const CWnd& w) const {
    CRect r;
    w.GetWindowRect(&r);
    return r;
  }
  CFrameWindow frame_;
};

TEST_F(Placement, ASizableWindowKeepsWithinItsTrackSizes) {
  // Width and height are limited each on its own: -10 by 150 becomes 200 by 150, with the height
  // kept.
  struct Case {
    int width;
    int height;
    int expectWidth;
    int expectHeight;
  } cases[] = {{350, 250, 350, 250}, {50, 20, 200, 100}, {900, 900, 400, 300}, {-10, 150, 200, 150}};
  for (const auto& c : cases) {
    frame_.SetWindowPos(nullptr, 0, 0, c.width, c.height, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(Rect(frame_).Width(), c.expectWidth) << c.width;
    EXPECT_EQ(Rect(frame_).Height(), c.expectHeight) << c.height;
  }
  frame_.limits = false;  // the system's own limits
  mfc::SetSystemMetric(SM_CXMAXTRACK, 1000);
  mfc::SetSystemMetric(SM_CYMAXTRACK, 800);
  ASSERT_TRUE(mfc::UserResize(frame_.m_hWnd, 5000, 5000));
  // The top left corner stays at (10, 20), so 1000 by 800 ends at (1010, 820).
  EXPECT_EQ(Rect(frame_), CRect(10, 20, 1010, 820));
  ASSERT_TRUE(mfc::UserResize(frame_.m_hWnd, 1, 1));
  // With the handler silent, the default metrics allow nothing smaller than 112 by 27.
  EXPECT_EQ(Rect(frame_).Width(), 112);
  EXPECT_EQ(Rect(frame_).Height(), 27);

  CWnd fixed;  // not sizable: as given, negative sizes 0
  ASSERT_TRUE(fixed.CreateEx(0, "Plain", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  fixed.MoveWindow(0, 0, -5, 900);
  EXPECT_EQ(Rect(fixed), CRect(0, 0, 0, 900));
  // The user can drag the border of a sizable window only, and this one lacks WS_THICKFRAME.
  EXPECT_FALSE(mfc::UserResize(fixed.m_hWnd, 20, 20));
}

TEST_F(Placement, MaximisingMinimisingAndRestoringKeepTheNormalRectangle) {
  mfc::SetSystemMetric(SM_CXSCREEN, 1920);
  mfc::SetSystemMetric(SM_CYSCREEN, 1080);
  // Lower than the screen by 40, so the test can tell whether maximising fills the work area or
  // the whole screen.
  mfc::SetWorkArea(CRect(0, 0, 1920, 1040));
  frame_.limits = false;
  ASSERT_TRUE(mfc::UserMaximize(frame_.m_hWnd));
  EXPECT_TRUE(frame_.IsZoomed());
  EXPECT_EQ(Rect(frame_), CRect(0, 0, 1920, 1040));
  // While maximised the window cannot be resized by the user.
  EXPECT_FALSE(mfc::UserResize(frame_.m_hWnd, 300, 300));
  ASSERT_TRUE(mfc::UserMinimize(frame_.m_hWnd));
  EXPECT_TRUE(frame_.IsIconic());
  EXPECT_FALSE(frame_.IsZoomed());
  CRect client;
  frame_.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 0, 0));
  // A minimised window is parked far off the screen and has an empty client area.
  EXPECT_EQ(Rect(frame_).left, -32000);
  ASSERT_TRUE(mfc::UserRestore(frame_.m_hWnd));  // back to maximised
  EXPECT_TRUE(frame_.IsZoomed());
  // The first restore undid the minimising, this one the maximising. The normal rectangle lasted
  // through both.
  ASSERT_TRUE(mfc::UserRestore(frame_.m_hWnd));
  EXPECT_EQ(Rect(frame_), CRect(10, 20, 310, 220));
  EXPECT_EQ(frame_.GetStyle() & (WS_MAXIMIZE | WS_MINIMIZE), 0u);
  // The list is complete, so creating the frame in SetUp logged no size.
  EXPECT_EQ(frame_.log, (std::vector<std::string>{"size 2 1920x1040", "size 1 0x0", "size 2 1920x1040",
                                                  "size 0 300x200"}));

  frame_.limits = true;  // a maximised window keeps its track sizes too
  frame_.ShowWindow(SW_MAXIMIZE);
  // The work area of 1920 by 1040 is cut to the handler's 400 by 300, placed at the work area's
  // corner.
  EXPECT_EQ(Rect(frame_), CRect(0, 0, 400, 300));
}

TEST_F(Placement, TheHostPaintsChildrenOnlyOfAWindowThatIsNotMinimised) {
  CPaintedChild child;
  ASSERT_TRUE(child.CreateEx(0, "Plain", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame_, 5));
  mfc::Paint(frame_.m_hWnd);
  frame_.ShowWindow(SW_MINIMIZE);
  mfc::Paint(frame_.m_hWnd);
  // The frame is told to paint both times, but its child just the first time, before the
  // minimising.
  EXPECT_EQ(child.paints, 1);
  EXPECT_EQ(std::count(frame_.log.begin(), frame_.log.end(), "paint"), 2);
}

TEST_F(Placement, TheCloseButtonCancelsADialog) {
  CDialog dialog(kDialog);
  // The script has to be set first, because DoModal does not return until the dialog is closed;
  // the script runs while it is open.
  mfc::ScriptModal([](CDialog& d) { EXPECT_TRUE(mfc::UserClose(d.m_hWnd)); });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_EQ(mfc::ModalRecords().size(), 1u);
  EXPECT_TRUE(mfc::ModalRecords()[0].scripted);
  EXPECT_FALSE(mfc::ModalRecords()[0].forced);
}

TEST_F(Placement, MetricsAndTheWorkAreaAreWhatTheTestSets) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
  EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
  // An index without a value gives 0.
  EXPECT_EQ(GetSystemMetrics(9999), 0);
  mfc::SetSystemMetric(SM_CXVSCROLL, 20);
  mfc::SetWorkArea(CRect(0, 0, 1920, 1040));
  RECT area{};
  EXPECT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
  EXPECT_EQ(CRect(area), CRect(0, 0, 1920, 1040));
  // Without a place for the rectangle the call reports failure.
  EXPECT_FALSE(SystemParametersInfoA(SPI_GETWORKAREA, 0, nullptr, 0));
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 20);
  mfc::ResetSystemMetrics();
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
}

TEST_F(Placement, DeferredPositionsMoveNothingUntilTheEndAndCanFail) {
  CWnd a;
  CWnd b;
  ASSERT_TRUE(a.CreateEx(0, "Plain", "", WS_CHILD, CRect(0, 0, 10, 10), &frame_, 1));
  ASSERT_TRUE(b.CreateEx(0, "Plain", "", WS_CHILD, CRect(0, 0, 10, 10), &frame_, 2));
  HDWP set = BeginDeferWindowPos(2);
  ASSERT_NE(set, nullptr);
  // Each call returns the handle to use from then on, or null on failure, so the result replaces
  // the old one.
  set = DeferWindowPos(set, a.m_hWnd, nullptr, 5, 6, 30, 40, SWP_NOZORDER);
  set = DeferWindowPos(set, b.m_hWnd, nullptr, 7, 8, -3, -4, SWP_NOZORDER);
  ASSERT_NE(set, nullptr);
  CRect r;
  a.GetClientRect(&r);
  EXPECT_EQ(r.Width(), 10);  // not yet
  EXPECT_TRUE(EndDeferWindowPos(set));
  // The child's (5, 6) counts from the frame's corner at (10, 20), which gives (15, 26); 30 by 40
  // more ends at (45, 66).
  EXPECT_EQ(Rect(a), CRect(15, 26, 45, 66));  // in the frame's client coordinates
  // The sizes -3 and -4 become 0, so both corners fall on (10 + 7, 20 + 8).
  EXPECT_EQ(Rect(b), CRect(17, 28, 17, 28));
  EXPECT_FALSE(EndDeferWindowPos(set));  // used up

  // Arms one failure for the named step. It is used up by the next such call, so the Begin after
  // it succeeds again.
  mfc::FailNextDeferral(mfc::DeferStep::Begin);
  EXPECT_EQ(BeginDeferWindowPos(1), nullptr);
  mfc::FailNextDeferral(mfc::DeferStep::Defer);
  set = BeginDeferWindowPos(1);
  EXPECT_EQ(DeferWindowPos(set, a.m_hWnd, nullptr, 0, 0, 1, 1, 0), nullptr);
  EXPECT_FALSE(EndDeferWindowPos(set));  // the failed deferral freed it
  // A null window fails without a failure being armed.
  EXPECT_EQ(DeferWindowPos(BeginDeferWindowPos(1), nullptr, nullptr, 0, 0, 1, 1, 0), nullptr);
  mfc::FailNextDeferral(mfc::DeferStep::End);
  set = DeferWindowPos(BeginDeferWindowPos(1), a.m_hWnd, nullptr, 0, 0, 1, 1, SWP_NOZORDER);
  EXPECT_FALSE(EndDeferWindowPos(set));
  // A set that fails at the end leaves the window where the first set had put it.
  EXPECT_EQ(Rect(a), CRect(15, 26, 45, 66));  // nothing moved
}

TEST_F(Placement, InvalidationIsRecorded) {
  CRect part(1, 2, 3, 4);
  frame_.InvalidateRect(&part, TRUE);
  frame_.Invalidate(FALSE);
  frame_.ValidateRect(&part);
  frame_.RedrawWindow(nullptr, nullptr, RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
  // Refused without a window, and it leaves no record: four are counted below, not five.
  EXPECT_FALSE(InvalidateRect(nullptr, nullptr, TRUE));
  auto records = mfc::InvalidationRecords();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].op, "InvalidateRect");
  EXPECT_EQ(CRect(records[0].rect), part);
  // For InvalidateRect the flags hold the erase argument: 1 for TRUE here, 0 for the FALSE of the
  // next record.
  EXPECT_EQ(records[0].flags, 1u);
  EXPECT_TRUE(records[1].whole);
  // No rectangle means the whole client area, recorded as 300 by 200 from 0, 0.
  EXPECT_EQ(CRect(records[1].rect), CRect(0, 0, 300, 200));
  EXPECT_EQ(records[1].flags, 0u);
  EXPECT_EQ(records[2].op, "ValidateRect");
  EXPECT_EQ(records[3].op, "RedrawWindow");
  EXPECT_EQ(records[3].flags, RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
  EXPECT_EQ(records[3].hwnd, frame_.m_hWnd);
}

// An edit whose creation asks for auto-scrolling.
class CScrollingEdit : public CEdit {
 protected:
  // Runs before the window exists, so a style added here is in force from its creation on.
  BOOL PreCreateWindow(CREATESTRUCT& create) override {
    create.style |= static_cast<LONG>(ES_AUTOHSCROLL);
    return TRUE;
  }
};

class CRefusedEdit : public CEdit {
 protected:
  // Returning FALSE stops the creation: Create fails and m_hWnd stays null.
  BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
};

TEST_F(Placement, ExtendedStylesCreationStylesTheCaretAndABuddy) {
  // Takes the bits to remove, then those to add, and returns whether anything changed, so the same
  // call fails the second time.
  EXPECT_TRUE(frame_.ModifyStyleEx(0, WS_EX_APPWINDOW));
  EXPECT_FALSE(frame_.ModifyStyleEx(0, WS_EX_APPWINDOW));
  EXPECT_TRUE(frame_.ModifyStyleEx(WS_EX_APPWINDOW, 0));
  EXPECT_EQ(mfc::DescribeWindow(frame_.m_hWnd).exStyle, 0u);

  CScrollingEdit edit;
  ASSERT_TRUE(edit.Create(WS_VISIBLE, CRect(0, 0, 50, 12), &frame_, 7));
  EXPECT_NE(edit.GetStyle() & ES_AUTOHSCROLL, 0u);
  edit.SendMessage(EM_SCROLLCARET);
  // The message has no visible result here, so the window's description counts it.
  EXPECT_EQ(mfc::DescribeWindow(edit.m_hWnd).caretScrolls, 1);
  CRefusedEdit refused;
  EXPECT_FALSE(refused.Create(0, CRect(0, 0, 5, 5), &frame_, 8));
  EXPECT_EQ(refused.m_hWnd, nullptr);

  // An up-down made right after its buddy takes it, and shows its position
  // in it (grouped by thousands unless told not to).
  CEdit buddy;
  // Has to be made directly before the up-down control, which picks its buddy by that order.
  ASSERT_TRUE(buddy.Create(WS_VISIBLE, CRect(0, 20, 50, 32), &frame_, 9));
  CSpinButtonCtrl spin;
  ASSERT_TRUE(spin.CreateEx(0, UPDOWN_CLASS, "", WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT,
                            CRect(50, 20, 60, 32), &frame_, 10));
  // The same object as above, not a second wrapper for its window.
  EXPECT_EQ(spin.GetBuddy(), &buddy);
  spin.SetRange32(1, 5000);
  spin.SetPos(2024);
  CString text;
  buddy.GetWindowText(text);
  EXPECT_EQ(text, "2,024");
  // Changes how the position is written from the next update on.
  spin.ModifyStyle(0, UDS_NOTHOUSANDS);
  buddy.SetWindowText("3000");  // typed: the position follows the text
  EXPECT_EQ(spin.GetPos(), 3000);
  ASSERT_TRUE(mfc::UserSpin(spin.m_hWnd, 1));
  buddy.GetWindowText(text);
  // One step up from the typed 3000, now written without the comma.
  EXPECT_EQ(text, "3001");
  buddy.SetWindowText("abc");  // no number: the position stays
  EXPECT_EQ(spin.GetPos(), 3001);
}

}  // namespace
