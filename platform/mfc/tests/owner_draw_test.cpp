// Owner-drawn buttons, memory contexts, icons and clicks at a point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/gdi.h"
#include "mfc/resource.h"
#include "mfc/testing.h"
#include "mfc/wnd.h"

namespace {

constexpr UINT kDialog = 9100;
constexpr int kFace = 9101;
constexpr int kEdit = 9102;
constexpr UINT kIcon = 9110;

// The last list names the icon that the module returned by kResources.Module() offers to
// LoadImageA.
const mfc::ResourceScript kResources({{kDialog, "Draw", 0, 0, 100, 60, WS_POPUP | WS_VISIBLE, "ＭＳ ゴシック", 9,
                                       {
                                           mfc::EditText(kEdit, 4, 4, 40, 12),
                                           mfc::PushButton(kFace, "", 4, 20, 40, 20, BS_OWNERDRAW),
                                       }}},
                                     {}, {kIcon});

// Draws its face through a memory context: a fill, the icon, the copy.
class CFaceButton : public CButton {
 public:
  std::vector<UINT> states;
  std::vector<POINT> cursorAt;  // the cursor in client coordinates while drawn
  int clicks = 0;

  // Notes the state and the cursor first, then fills, draws the icon and copies. Tests count on
  // these three drawing calls in this order.
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    states.push_back(item->itemState);
    POINT p;
    ::GetCursorPos(&p);
    ScreenToClient(&p);
    cursorAt.push_back(p);
    CDC* dc = CDC::FromHandle(item->hDC);
    CBitmap bitmap;  // outlives the context it is selected into
    // Declared after the bitmap, so it is destroyed before it, even when a failed assertion leaves
    // the function early.
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(dc));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(dc, item->rcItem.right, item->rcItem.bottom));
    // The former bitmap is kept so that it can be put back at the end; a bitmap should not be
    // deleted while a context still has it selected.
    CBitmap* old = memory.SelectObject(&bitmap);
    // This is the system's own brush, wrapped without taking ownership, so nothing has to be
    // deleted after the fill.
    memory.FillRect(&item->rcItem, CBrush::FromHandle(GetSysColorBrush(COLOR_WINDOW)));
    // LR_SHARED gives the same handle at each paint, so no DestroyIcon is needed here.
    auto icon = static_cast<HICON>(::LoadImageA(kResources.Module(), MAKEINTRESOURCE(kIcon), IMAGE_ICON, 20, 20, LR_SHARED));
    memory.DrawState(CPoint(5, 5), CSize(20, 20), icon,
                     (item->itemState & ODS_DISABLED) != 0 ? DSS_DISABLED : DSS_NORMAL);
    // The right and bottom edges serve as width and height, which is right because a button's item
    // rectangle starts at 0, 0.
    dc->BitBlt(0, 0, item->rcItem.right, item->rcItem.bottom, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
  }

 protected:
  // Reached by reflection: the parent gets BN_CLICKED and hands it back to the button.
  afx_msg void OnClicked() { ++clicks; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFaceButton, CButton)
  ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

class CDrawDialog : public CDialog {
 public:
  CFaceButton face;
  std::vector<WORD> notices;
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The control's window must exist before the object can be attached to it, so this is done
    // here and not in the constructor.
    face.SubclassDlgItem(kFace, this);
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // The low word is the control's id, the high word the notification code. Noting it does not
    // use it up: the base class still gets the command and can reflect it.
    if (LOWORD(wParam) == kFace) notices.push_back(HIWORD(wParam));
    return CDialog::OnCommand(wParam, lParam);
  }
};

class OwnerDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog.Create(kDialog, nullptr));
    // Drops whatever was drawn while the dialog was created, so the tests count their own calls
    // alone.
    mfc::ResetDcCalls();
  }
  void TearDown() override { dialog.DestroyWindow(); }
  CDrawDialog dialog;
};

TEST_F(OwnerDraw, PaintingDrawsThroughTheParentIntoTheButtonsOwnFace) {
  mfc::Paint(dialog.face.m_hWnd);
  ASSERT_EQ(dialog.face.states.size(), 1u);
  EXPECT_EQ(dialog.face.states[0] & (ODS_SELECTED | ODS_DISABLED), 0u);
  std::vector<mfc::DcCall> calls = mfc::DcCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].op, "FillRect");
  EXPECT_EQ(calls[0].surface, "memory");
  EXPECT_EQ(calls[0].color, GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(calls[1].op, "DrawState");
  EXPECT_EQ(calls[1].image, kIcon);
  EXPECT_EQ(calls[1].flags, DST_ICON | DSS_NORMAL);
  // The second point is the far corner of the icon: the start at 5 plus the width of 20.
  EXPECT_EQ(calls[1].points[1].x, 25);
  EXPECT_EQ(calls[2].op, "BitBlt");
  EXPECT_EQ(calls[2].surface, "Button#" + std::to_string(kFace));
  EXPECT_EQ(calls[2].text, "memory");
  EXPECT_EQ(calls[2].points[1].x, 60);  // 40 dialog units
  // 20 dialog units, by the same factor of 1.5 as the width.
  EXPECT_EQ(calls[2].points[1].y, 30);

  mfc::ResetDcCalls();
  dialog.face.EnableWindow(FALSE);
  mfc::Paint(dialog.m_hWnd);  // the dialog and its controls
  EXPECT_NE(dialog.face.states.back() & ODS_DISABLED, 0u);
  // Entry 1 is again the icon, after the fill; at() throws instead of reading past the end if the
  // face was not drawn.
  EXPECT_EQ(mfc::DcCalls().at(1).flags, DST_ICON | DSS_DISABLED);
  EXPECT_EQ(mfc::GdiObjectCount(), 0);  // the bitmap and brushes went with their objects
}

TEST_F(OwnerDraw, AClickAtAPointPressesDrawsAndClicksWithTheCursorThere) {
  ASSERT_TRUE(mfc::UserClickAt(dialog.face.m_hWnd, POINT{12, 7}));
  // Drawn pressed, then released; the cursor at the point both times.
  ASSERT_EQ(dialog.face.states.size(), 2u);
  EXPECT_NE(dialog.face.states[0] & ODS_SELECTED, 0u);
  EXPECT_EQ(dialog.face.states[1] & ODS_SELECTED, 0u);
  EXPECT_EQ(dialog.face.cursorAt[0].x, 12);
  EXPECT_EQ(dialog.face.cursorAt[0].y, 7);
  EXPECT_EQ(dialog.face.clicks, 1);
  // The focus went to the button, which tells its parent nothing: no
  // BS_NOTIFY.
  EXPECT_EQ(::GetFocus(), dialog.face.m_hWnd);
  EXPECT_EQ(dialog.notices, std::vector<WORD>{BN_CLICKED});

  // Released outside: no click.
  dialog.face.states.clear();
  // The x of -3 lies left of the button. The call itself still succeeds, and the click count stays
  // at 1.
  ASSERT_TRUE(mfc::UserClickAt(dialog.face.m_hWnd, POINT{-3, 7}));
  EXPECT_EQ(dialog.face.clicks, 1);
  dialog.face.EnableWindow(FALSE);
  // A disabled button takes no click, which the caller learns from the result.
  EXPECT_FALSE(mfc::UserClickAt(dialog.face.m_hWnd, POINT{1, 1}));
}

TEST(Icons, LoadImageFindsTheModulesIconsSharedOrOwn) {
  HINSTANCE module = kResources.Module();
  HANDLE shared = ::LoadImageA(module, MAKEINTRESOURCE(kIcon), IMAGE_ICON, 20, 20, LR_SHARED);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(::LoadImageA(module, MAKEINTRESOURCE(kIcon), IMAGE_ICON, 20, 20, LR_SHARED), shared);
  // The size is part of what is shared: 32 by 32 gives another handle than 20 by 20.
  EXPECT_NE(::LoadImageA(module, MAKEINTRESOURCE(kIcon), IMAGE_ICON, 32, 32, LR_SHARED), shared);
  EXPECT_EQ(::LoadImageA(nullptr, MAKEINTRESOURCE(kIcon), IMAGE_ICON, 20, 20, LR_SHARED), shared);  // the chain
  // Without LR_SHARED the caller gets a handle of its own and has to destroy it, which works once.
  HANDLE own = ::LoadImageA(module, MAKEINTRESOURCE(kIcon), IMAGE_ICON, 20, 20, 0);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared);
  EXPECT_TRUE(::DestroyIcon(static_cast<HICON>(own)));
  EXPECT_FALSE(::DestroyIcon(static_cast<HICON>(own)));
  EXPECT_TRUE(::DestroyIcon(static_cast<HICON>(shared)));  // a shared icon stays
  EXPECT_EQ(::LoadImageA(module, MAKEINTRESOURCE(kIcon), IMAGE_ICON, 20, 20, LR_SHARED), shared);
  // Bad asks give NULL.
  EXPECT_EQ(::LoadImageA(module, MAKEINTRESOURCE(kIcon + 1), IMAGE_ICON, 20, 20, LR_SHARED), nullptr);
  EXPECT_EQ(::LoadImageA(module, MAKEINTRESOURCE(kIcon), IMAGE_BITMAP, 20, 20, LR_SHARED), nullptr);
  EXPECT_EQ(::LoadImageA(module, "name", IMAGE_ICON, 20, 20, LR_SHARED), nullptr);
  CDC dc;
  ASSERT_TRUE(mfc::CreateRecordingDC(dc, "x"));
  // The context is valid, so the failure comes from the icon handle, which was destroyed above.
  EXPECT_FALSE(::DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(own), 0, 0, 0, 20, 20, DST_ICON));
  EXPECT_FALSE(::BitBlt(dc, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
  // A handle value that was not given out is turned down by a null result.
  EXPECT_EQ(::CreateCompatibleDC(reinterpret_cast<HDC>(1)), nullptr);
}

}  // namespace
