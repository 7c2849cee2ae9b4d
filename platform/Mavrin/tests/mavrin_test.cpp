/*
 * Checks the button list, command delivery and both ownership outcomes with a window that counts
 * its commands and its deletion. A created window deletes itself on destruction; one whose
 * creation was refused is deleted by the test.
 */
#include "Mavrin/mavrindlg.h"

#include <gtest/gtest.h>

#include "Mavrin/testing.h"
#include "mfc/resource.h"
#include "mfc/testing.h"

namespace {

const mfc::ResourceScript kResources({
    {500, "部品", 0, 0, 100, 60, WS_POPUP | WS_CAPTION, "ＭＳ ゴシック", 9, {mfc::PushButton(IDOK, "OK", 4, 4, 40, 14)}},
});

// A window with two buttons, that counts the commands it gets and its own
// deletion.
class Window : public CMavrinDlg {
 public:
  explicit Window(int* deleted) : CMavrinDlg(500, nullptr, kResources.Module()), m_deleted(deleted) {}
  // The counter lives outside the object, so it can be read after the deletion.
  ~Window() override { ++*m_deleted; }
  void InitToolBar() override {
    CMavrinDlg::InitToolBar();
    AddToolButton(7);
    AddToolButton(8);
    // The second 7 is a deliberate duplicate; the list must stay {7, 8}.
    AddToolButton(7);
  }
  int commands = 0;

 protected:
  afx_msg void OnSeven() { ++commands; }
  DECLARE_MESSAGE_MAP()

 private:
  int* m_deleted;
};

BEGIN_MESSAGE_MAP(Window, CMavrinDlg)
  ON_COMMAND(7, OnSeven)
END_MESSAGE_MAP()

TEST(Mavrin, TheToolBarIsBuiltWhenTheWindowOpensAndTheWindowFreesItself) {
  int deleted = 0;
  auto* w = new Window(&deleted);
  ASSERT_EQ(w->Create(), 1);
  EXPECT_EQ(w->GetToolButtons(), (std::vector<UINT>{7, 8}));
  EXPECT_TRUE(mavrin::PressToolButton(*w, 7));
  EXPECT_EQ(w->commands, 1);
  EXPECT_TRUE(w->RemoveToolButton(7));
  EXPECT_FALSE(w->RemoveToolButton(7));
  // The button is gone, so no command is sent and the count stays at 1.
  EXPECT_FALSE(mavrin::PressToolButton(*w, 7));
  EXPECT_EQ(w->commands, 1);
  // This frees w, so only the outside counter is read afterwards.
  w->DestroyWindow();
  EXPECT_EQ(deleted, 1);
}

TEST(Mavrin, AWindowThatIsNotCreatedStaysItsMakers) {
  int deleted = 0;
  auto* w = new Window(&deleted);
  mavrin::FailNextCreate();
  EXPECT_EQ(w->Create(), 0);
  EXPECT_EQ(w->m_hWnd, nullptr);
  EXPECT_EQ(deleted, 0);
  delete w;
  EXPECT_EQ(deleted, 1);
}

}  // namespace
