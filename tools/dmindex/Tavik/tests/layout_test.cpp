// The resizable dialog layout on a dialog of its own: controls moved and
// stretched by the growth of the client area, the track sizes, the grip and
// the saved placement.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tavik/dialog_layout.h"
#include "dmindex/test_folder.h"
#include "mfc/placement.h"
#include "mfc/resource.h"
#include "mfc/testing.h"
#include "win/profile.h"

namespace {

constexpr UINT kDialog = 9600;
// The four controls differ in how they are added to the layout: one takes the full growth, one
// half of it, one moves by it, and one has a divisor of 0 and must stay where it is.
constexpr int kStretched = 9601;
constexpr int kHalf = 9602;
constexpr int kMoved = 9603;
constexpr int kNoDivisor = 9604;

// Positions and sizes here are in dialog units, while the tests work in pixels. That is why they
// measure the controls after opening instead of using these numbers.
const mfc::ResourceScript kResources({
    {kDialog, "Layout", 10, 10, 200, 160, WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE, "ＭＳ Ｐゴシック", 9,
     {
         mfc::ListBox(kStretched, 4, 4, 100, 80),
         mfc::ListBox(kHalf, 110, 4, 80, 80),
         mfc::PushButton(kMoved, "OK", 140, 130, 50, 14),
         mfc::PushButton(kNoDivisor, "?", 4, 130, 50, 14),
     }},
});

// Wires a layout the test owns as the main dialog wires its own.
class CLayoutDialog : public CDialog {
 public:
  // The layout is only borrowed. The test owns it and must keep it alive for as long as the window
  // can receive messages, or call Forget() first.
  explicit CLayoutDialog(CDialogLayout* layout) : CDialog(kDialog), layout_(layout) {}
  // It is -1 until the first WM_SIZE. After that it holds the layout's own answer: 1 when the
  // controls were placed, 0 when nothing was moved.
  int lastOnSize = -1;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    layout_->Attach(this);
    // The last two arguments divide the growth in x and in y. With 2, 2 a control gets half of it,
    // and a 0 in either one makes the layout ignore the control in both directions.
    layout_->AddControl(GetDlgItem(kStretched), CDialogLayout::kStretchX | CDialogLayout::kStretchY, 1, 1);
    layout_->AddControl(GetDlgItem(kHalf), CDialogLayout::kStretchX | CDialogLayout::kStretchY, 2, 2);
    layout_->AddControl(GetDlgItem(kMoved), CDialogLayout::kMoveX | CDialogLayout::kMoveY, 1, 1);
    layout_->AddControl(GetDlgItem(kNoDivisor), CDialogLayout::kMoveX | CDialogLayout::kMoveY, 0, 1);  // ignored
    layout_->AddControl(nullptr, CDialogLayout::kMoveX, 1, 1);                                        // ignored
    return TRUE;
  }
  // Lets a test destroy the layout while the window still exists; the handlers below check for
  // NULL and then skip it.
  void Forget() { layout_ = nullptr; }

 protected:
  afx_msg void OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    if (layout_ != nullptr) lastOnSize = layout_->OnSize();
  }
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* info) {
    POINT minSize{};
    POINT maxSize{};
    // Without sizes from the layout, `info` keeps the values the system put there.
    if (layout_ == nullptr || !layout_->GetTrackSizes(minSize, maxSize)) return;
    info->ptMinTrackSize = minSize;
    // A 0 means no limit in that direction, so the system's largest size stays. Copying it would
    // leave the window no width at all.
    if (maxSize.x != 0) info->ptMaxTrackSize.x = maxSize.x;
    if (maxSize.y != 0) info->ptMaxTrackSize.y = maxSize.y;
  }
  afx_msg void OnPaint() {
    CDialog::OnPaint();
    // The grip is drawn after the base class has painted, so that it ends up on top.
    if (layout_ != nullptr) layout_->DrawGrip();
  }
  DECLARE_MESSAGE_MAP()

 private:
  CDialogLayout* layout_;
};

BEGIN_MESSAGE_MAP(CLayoutDialog, CDialog)
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_PAINT()
END_MESSAGE_MAP()

class Layout : public ::testing::Test {
 protected:
  void SetUp() override {
    mfc::ResetRecords();
    mfc::ResetSystemMetrics();
    ini_ = folder_.Path("layout.ini");
  }
  void TearDown() override {
    // The window goes before the layout, because the dialog holds a plain pointer to the layout
    // and may still receive messages while it is being destroyed.
    if (dialog_) dialog_->DestroyWindow();
    dialog_.reset();
    layout_.reset();
    mfc::ResetSystemMetrics();
    mfc::ResetRecords();
  }
  // Opens the dialog with a layout of the largest size given, saving to
  // section "Win" when `save`.
  void Open(int maxWidth, int maxHeight, bool save = false) {
    // A second Open() in one test replaces the layout while the previous dialog object still
    // points to the old one. Tests that open again therefore destroy the previous window first, so
    // that no message can reach the old layout.
    layout_ = std::make_unique<CDialogLayout>(save ? "Win" : nullptr, save ? ini_.c_str() : nullptr);
    layout_->SetMaxTrackSize(maxWidth, maxHeight);
    dialog_ = std::make_unique<CLayoutDialog>(layout_.get());
    ASSERT_TRUE(dialog_->Create(kDialog));
    initial_ = Window();
  }
  CRect Control(int id) const {
    CRect r;
    ::GetWindowRect(::GetDlgItem(dialog_->m_hWnd, id), &r);
    // Client coordinates make a control's place independent of where the window stands on the
    // screen.
    dialog_->ScreenToClient(&r);
    return r;
  }
  CRect Window() const {
    CRect r;
    dialog_->GetWindowRect(&r);
    return r;
  }
  std::optional<std::string> Saved(const char* key) const { return win::IniRead(ini_, "Win", key); }

  dmindex::testing::TestFolder folder_;
  std::string ini_;
  std::unique_ptr<CDialogLayout> layout_;
  std::unique_ptr<CLayoutDialog> dialog_;
  CRect initial_;
};

TEST_F(Layout, ControlsGrowAndMoveByTheGrowthOverTheirDivisors) {
  Open(0, 0);
  CRect stretched = Control(kStretched);
  CRect half = Control(kHalf);
  CRect moved = Control(kMoved);
  CRect ignored = Control(kNoDivisor);
  // The odd growth of 101 shows the rounding: the half control gains 101 / 2 = 50 pixels in width
  // and 40 / 2 = 20 in height. The moved control shifts by the full 101 and 40 and keeps its size.
  ASSERT_TRUE(mfc::UserResize(dialog_->m_hWnd, initial_.Width() + 101, initial_.Height() + 40));
  EXPECT_EQ(dialog_->lastOnSize, 1);
  EXPECT_TRUE(Control(kStretched) == CRect(stretched.left, stretched.top, stretched.right + 101, stretched.bottom + 40));
  EXPECT_TRUE(Control(kHalf) == CRect(half.left, half.top, half.right + 50, half.bottom + 20));
  CRect movedNow = moved;
  movedNow.OffsetRect(101, 40);
  EXPECT_TRUE(Control(kMoved) == movedNow);
  EXPECT_TRUE(Control(kNoDivisor) == ignored);
  // The old grip's corner is invalidated, each control's new place validated.
  auto records = mfc::InvalidationRecords();
  // The order counts: first comes the area from 14 pixels inside the old lower right corner to the
  // new one, then the validations. The other way round, the invalidation could mark a control's
  // new place as dirty again.
  ASSERT_FALSE(records.empty());
  CRect client;
  dialog_->GetClientRect(&client);
  EXPECT_TRUE(CRect(records[0].rect) ==
              CRect(initial_.Width() - 14, initial_.Height() - 14, client.right, client.bottom));
  EXPECT_EQ(records[0].op, "InvalidateRect");
  EXPECT_EQ(records[1].op, "ValidateRect");
}

TEST_F(Layout, TheDialogStaysWithinItsTrackSizes) {
  mfc::SetSystemMetric(SM_CXMAXTRACK, 900);
  mfc::SetSystemMetric(SM_CYMAXTRACK, 700);
  // A limit below the initial size is raised to it, so 1 fixes that direction. In the last row the
  // width may grow to 350 when 800 is asked for, while the height cannot change.
  struct Case {
    int maxWidth;
    int maxHeight;
    int askWidth;
    int askHeight;
    int width;  // 0: the initial width
    int height;
  } cases[] = {
      {0, 0, 5000, 5000, 900, 700},  // no limit of its own: the system's
      {0, 0, 10, 10, 0, 0},          // never below the initial size
      {1, 1, 800, 600, 0, 0},        // the largest is the initial size
      {350, 1, 800, 600, 350, 0},
  };
  for (const auto& c : cases) {
    Open(c.maxWidth, c.maxHeight);
    ASSERT_TRUE(mfc::UserResize(dialog_->m_hWnd, c.askWidth, c.askHeight));
    EXPECT_EQ(Window().Width(), c.width != 0 ? c.width : initial_.Width()) << c.maxWidth << " " << c.askWidth;
    EXPECT_EQ(Window().Height(), c.height != 0 ? c.height : initial_.Height()) << c.maxHeight << " " << c.askHeight;
    // The window must be gone before the next Open() replaces its layout.
    dialog_->DestroyWindow();
  }
}

TEST_F(Layout, TheGripIsDrawnInTheLowerRightCornerUnlessMaximisedOrFixed) {
  Open(0, 0);
  ASSERT_TRUE(mfc::UserResize(dialog_->m_hWnd, 400, 300));
  mfc::ResetDcCalls();
  const int objects = mfc::GdiObjectCount();
  mfc::Paint(dialog_->m_hWnd);
  struct Line {
    POINT from;
    POINT to;
    COLORREF color;
  };
  std::vector<Line> lines;
  for (const auto& c : mfc::DcCalls()) {
    if (c.op == "LineTo") lines.push_back({c.from, c.points[0], c.pen.color});
  }
  // Each line runs from (400 - d, 300) to (400, 300 - d). The white ones have d = 5, 9 and 13, the
  // grey ones d = 3, 7 and 11, so each grey line lies two pixels nearer the corner than its white
  // one.
  const Line expected[] = {
      {{395, 300}, {400, 295}, 0xFFFFFF}, {{391, 300}, {400, 291}, 0xFFFFFF}, {{387, 300}, {400, 287}, 0xFFFFFF},
      {{397, 300}, {400, 297}, 0x606060}, {{393, 300}, {400, 293}, 0x606060}, {{389, 300}, {400, 289}, 0x606060},
  };
  ASSERT_EQ(lines.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(lines[i].from.x, expected[i].from.x) << i;
    EXPECT_EQ(lines[i].from.y, expected[i].from.y) << i;
    EXPECT_EQ(lines[i].to.x, expected[i].to.x) << i;
    EXPECT_EQ(lines[i].to.y, expected[i].to.y) << i;
    EXPECT_EQ(lines[i].color, expected[i].color) << i;
  }
  EXPECT_EQ(mfc::GdiObjectCount(), objects);  // the pens are gone again

  ASSERT_TRUE(mfc::UserMaximize(dialog_->m_hWnd));
  mfc::ResetDcCalls();
  mfc::Paint(dialog_->m_hWnd);
  EXPECT_TRUE(mfc::DcCalls().empty());
  dialog_->DestroyWindow();
  // A largest size of 1 by 1 fixes the window at its initial size, and a window that cannot be
  // resized gets no grip.
  Open(1, 1);
  mfc::Paint(dialog_->m_hWnd);
  EXPECT_TRUE(mfc::DcCalls().empty());
}

TEST_F(Layout, ThePlacementIsSavedOnlyOnScreenAndWhileTheWindowExists) {
  mfc::SetSystemMetric(SM_CXSCREEN, 1920);
  mfc::SetSystemMetric(SM_CYSCREEN, 1080);
  mfc::SetWorkArea(CRect(0, 0, 1920, 1040));
  // A window may stick out of the screen by up to 5 pixels on each side. A left edge of -5 is
  // saved and -6 is not; 1600 + 326 = 1926 is one past 1920 + 5. The bottom limit is 1080 + 5 =
  // 1085, so the screen counts here, not the work area. For a maximised window only STATE is
  // written.
  struct Case {
    const char* what;
    std::function<void(CWnd&)> act;
    bool destroyFirst;
    std::vector<std::string> saved;  // LEFT, TOP, RIGHT, BOTTOM, STATE; empty: nothing
  } cases[] = {
      {"normal", [](CWnd& d) { d.MoveWindow(100, 50, 400, 300); }, false, {"100", "50", "500", "350", "0"}},
      {"maximised", [](CWnd& d) { mfc::UserMaximize(d.m_hWnd); }, false, {"", "", "", "", "1"}},
      {"minimised", [](CWnd& d) { mfc::UserMinimize(d.m_hWnd); }, false, {}},
      {"off the screen", [](CWnd& d) { d.MoveWindow(-6, 50, 400, 300); }, false, {}},
      {"beyond the right", [](CWnd& d) { d.MoveWindow(1600, 50, 326, 300); }, false, {}},
      {"just on", [](CWnd& d) { d.MoveWindow(-5, -5, 1930, 1090); }, false, {"-5", "-5", "1925", "1085", "0"}},
      {"window gone first", [](CWnd&) {}, true, {}},
  };
  for (const auto& c : cases) {
    // A file left by the previous row would hide that this one saved nothing.
    std::filesystem::remove(ini_);
    Open(0, 0, true);
    c.act(*dialog_);
    if (c.destroyFirst) dialog_->DestroyWindow();
    dialog_->Forget();
    // Destroying the layout is what saves the placement, so the window has to exist at this point.
    // Forget() comes first, because the window outlives the layout from here on.
    layout_.reset();
    std::vector<std::string> saved;
    for (const char* key : {"LEFT", "TOP", "RIGHT", "BOTTOM", "STATE"}) saved.push_back(Saved(key).value_or(""));
    if (c.saved.empty()) {
      EXPECT_FALSE(std::filesystem::exists(ini_)) << c.what;
    } else {
      EXPECT_EQ(saved, c.saved) << c.what;
    }
    dialog_->DestroyWindow();
  }
  Open(0, 0, false);  // no section: nothing
  dialog_->Forget();
  layout_.reset();
  EXPECT_FALSE(std::filesystem::exists(ini_));
}

TEST_F(Layout, AFailedDeferralMovesNothing) {
  Open(0, 0);
  CRect stretched = Control(kStretched);
  // Each of the three steps fails once in turn. A failure must leave the controls as they were,
  // not half moved. The resize back to the initial size succeeds, which also gives the next step
  // the same starting point.
  for (mfc::DeferStep step : {mfc::DeferStep::Begin, mfc::DeferStep::Defer, mfc::DeferStep::End}) {
    mfc::FailNextDeferral(step);
    ASSERT_TRUE(mfc::UserResize(dialog_->m_hWnd, initial_.Width() + 50, initial_.Height() + 50));
    EXPECT_EQ(dialog_->lastOnSize, 0);
    EXPECT_TRUE(Control(kStretched) == stretched);
    ASSERT_TRUE(mfc::UserResize(dialog_->m_hWnd, initial_.Width(), initial_.Height()));
    EXPECT_EQ(dialog_->lastOnSize, 1);
  }
}

TEST_F(Layout, MinimisingAndRestoringMoveNothing) {
  Open(0, 0);
  // The dialog is enlarged first, so that falling back to the initial places would be noticed
  // after the restore.
  ASSERT_TRUE(mfc::UserResize(dialog_->m_hWnd, initial_.Width() + 60, initial_.Height() + 30));
  CRect window = Window();
  std::vector<CRect> before;
  for (int id : {kStretched, kHalf, kMoved}) before.push_back(Control(id));
  ASSERT_TRUE(mfc::UserMinimize(dialog_->m_hWnd));
  ASSERT_TRUE(mfc::UserRestore(dialog_->m_hWnd));
  EXPECT_TRUE(Window() == window);
  std::vector<CRect> after;
  for (int id : {kStretched, kHalf, kMoved}) after.push_back(Control(id));
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(after[i] == before[i]) << i;
}

TEST_F(Layout, WithoutADialogNothingHappens) {
  CDialogLayout layout("Win", ini_.c_str());
  CWnd none;
  // `none` has no window behind it, so neither this call nor the two Attach() calls give the
  // layout anything to work on, and each later call must report that nothing was done.
  layout.AddControl(&none, CDialogLayout::kMoveX, 1, 1);
  layout.Attach(nullptr);
  layout.Attach(&none);  // no window
  POINT minSize{};
  POINT maxSize{};
  EXPECT_FALSE(layout.GetTrackSizes(minSize, maxSize));
  EXPECT_EQ(layout.OnSize(), 0);
  EXPECT_EQ(layout.DrawGrip(), 0);
}

}  // namespace
