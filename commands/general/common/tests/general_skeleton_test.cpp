// The general skeleton as the host runs it: a plug-in whose page overrides
// none of the hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Zentrel/testing.h"
#include "host/session.h"

namespace {

std::vector<UINT> Ids(const std::vector<mfc::MenuItem>& menu) {
  std::vector<UINT> ids;
  for (const mfc::MenuItem& item : menu) ids.push_back(item.id);
  return ids;
}

// The host's own items, separated: end the command, undo, element
// information.
const std::vector<UINT> kBaseMenu = {KCMD_ID_ENDCMD, 0, KCMD_ID_UNDO, 0, KCMD_ID_QUERYELM};

class GeneralSkeleton : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("GeneralSkeletonProbe")));
    s.SetCommand("probe");
  }
  host::Session s;
};

TEST_F(GeneralSkeleton, WithoutAPageTheHostsMenuAndNoPrompt) {
  ASSERT_EQ(s.ScreenEdit(), 1);
  EXPECT_EQ(s.ClientForm(), nullptr);
  EXPECT_EQ(Ids(s.ContextMenu()), kBaseMenu);
  EXPECT_EQ(s.Prompt(), "");
  EXPECT_EQ(zentrel::LiveObjects(), 0);  // no sheet yet
}

TEST_F(GeneralSkeleton, APageWithoutHooksLeavesTheHostsPartAndTheSheetOwnsOneForm) {
  ASSERT_EQ(s.Start(), 1);
  ASSERT_NE(s.ClientForm(), nullptr);
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), 18001u);
  EXPECT_EQ(zentrel::LiveObjects(), 1);
  auto* page = dynamic_cast<CKCadPage*>(s.ClientForm());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetModeButtonId(), 18000);
  EXPECT_EQ(s.Control(18000).hwnd, nullptr);  // no control of that id

  EXPECT_EQ(Ids(s.ContextMenu()), kBaseMenu);
  EXPECT_EQ(s.Prompt(), "");

  // The host's marks run first and alone: the forward point is marked while
  // the cursor rests, and the rubber line runs from it while it moves.
  PT forward(5, 5);
  s.Cursor()->SetDmyForwardPt(&forward, nullptr, 1);
  mfc::ResetDcCalls();
  s.RestCursor();
  std::vector<mfc::DcCall> rest = s.DcCalls();
  EXPECT_FALSE(rest.empty());
  mfc::ResetDcCalls();
  s.MoveCursor(PT(20, 5));
  std::vector<mfc::DcCall> move = s.DcCalls();
  ASSERT_EQ(move.size(), 2u);  // the host's rubber line only
  EXPECT_EQ(move[0].op, "MoveTo");
  EXPECT_EQ(move[1].op, "LineTo");

  s.End();
  EXPECT_FALSE(s.Running());
  EXPECT_EQ(zentrel::LiveObjects(), 0);  // deleted once, with the sheet
}

TEST_F(GeneralSkeleton, CancellingTheSheetEndsTheRunAndFreesTheForm) {
  ASSERT_EQ(s.Start(), 1);
  ASSERT_TRUE(s.Click(18024));
  s.PressEscape();
  EXPECT_FALSE(s.Running());
  EXPECT_EQ(zentrel::LiveObjects(), 0);
}

}  // namespace
