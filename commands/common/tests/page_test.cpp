// The page base in its full form: form notifications become page hooks, the
// mode button shows the next page, context help and highlights.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/session.h"
#include "probe_ids.h"

namespace {

using probe::kPick;
using probe::kValue;

// The page's records ("page ..." with the prefix taken off), in order.
std::vector<std::string> PageRecords(const host::Session& s) {
  std::vector<std::string> out;
  for (const std::string& e : s.EventsStartingWith("page ")) out.push_back(e.substr(5));
  return out;
}

bool Has(const std::vector<std::string>& v, const std::string& e) { return std::find(v.begin(), v.end(), e) != v.end(); }

class NotifyPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonSheetProbe")));
    s.SetCommand("試験", 1);
    ASSERT_EQ(s.Start(), 1);
    ASSERT_EQ(s.ActiveCtrl(), kValue);
    pendrel::ResetRecords();
  }
  host::Session s;
};

TEST_F(NotifyPage, ActivationRunsTheHooksAroundTheHostsHandling) {
  ASSERT_TRUE(s.Click(kPick));
  EXPECT_EQ(s.ActiveCtrl(), kPick);
  // The hooks around the host's handling, whose part is the edit's cursor
  // set-up.
  std::vector<std::string> order;
  for (const std::string& e : s.Events()) {
    if (e.rfind("page ", 0) == 0 || e.rfind("SetMode", 0) == 0) order.push_back(e);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"page OnPageCtrlKillActive 105", "page OnPageCtrlSetActive 106",
                                             "SetMode 32769 1000", "page OnPageCtrlSetActiveEnd 106"}));
}

TEST_F(NotifyPage, AnAcceptedChangeSwitchesMonitoringOff) {
  ASSERT_TRUE(s.Type(kValue, "2.5"));
  s.PressEnter();
  std::vector<std::string> records = PageRecords(s);
  EXPECT_TRUE(Has(records, "DoEditNextFocus 105 13 0"));  // Enter in a live edit is the page's
  EXPECT_TRUE(Has(records, "OnPageEditChanging 105"));
  EXPECT_TRUE(Has(records, "OnPageEditChanged 105"));
  EXPECT_FALSE(s.EventsStartingWith("MonitorOFF").empty());
  EXPECT_EQ(s.Control(kValue).text, "2.500");
  EXPECT_EQ(s.ActiveCtrl(), kValue);  // the page did not move on, nor did the host
}

TEST_F(NotifyPage, ARefusedChangeKeepsMonitoringOnAndTheValue) {
  ASSERT_TRUE(s.Click(probe::kRefuse));
  ASSERT_TRUE(s.Type(kValue, "3"));
  pendrel::ResetRecords();
  s.PressEnter();
  std::vector<std::string> records = PageRecords(s);
  EXPECT_TRUE(Has(records, "OnPageEditChanging 105"));
  EXPECT_FALSE(Has(records, "OnPageEditChanged 105"));
  EXPECT_TRUE(s.EventsStartingWith("MonitorOFF").empty());
}

TEST_F(NotifyPage, NextFocusIsThePagesThenTheEditsThenTheHosts) {
  ASSERT_TRUE(s.Click(probe::kHandled));  // the page handles Enter here
  s.PressEnter();
  EXPECT_EQ(s.ActiveCtrl(), probe::kHandled);
  EXPECT_TRUE(Has(PageRecords(s), "OnPageNextFocus 101"));

  ASSERT_TRUE(s.Click(probe::kRefuse));  // not handled, not an edit: the host moves on
  s.PressEnter();
  EXPECT_EQ(s.ActiveCtrl(), probe::kOwnSelect);
}

TEST_F(NotifyPage, ArrowKeysAndPicksReachTheirHooks) {
  s.PressKey(VK_UP);
  EXPECT_TRUE(Has(PageRecords(s), "OnPageArrowKey 105"));

  ULONG line = s.AddLine(PT(0, 0), PT(10, 0));
  ASSERT_TRUE(s.Click(kPick));
  pendrel::ResetRecords();
  ASSERT_TRUE(s.PickElement(line, PT(5, 0)));
  EXPECT_TRUE(Has(PageRecords(s), "OnPageElmPicked " + std::to_string(line)));
  // The page highlights the pick (DrawSelectObj): one object, mode 5.
  std::vector<std::string> kinds;
  for (const auto& d : s.Draws()) kinds.push_back(d.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"BeginDraw", "DrawObj", "EndDraw"}));
  auto drawn = s.Draws();
  EXPECT_EQ(drawn[1].elmNo, line);
  EXPECT_EQ(drawn[1].mode, 5);

  pendrel::ResetRecords();
  ASSERT_TRUE(s.PickPiece(line, PT(5, 0)));
  EXPECT_TRUE(Has(PageRecords(s), "OnPageElmPiecePicked 106"));
}

TEST_F(NotifyPage, ContextHelpComesFromThePage) {
  EXPECT_EQ(s.ContextHelp(kValue), "値を入力して下さい。");
  EXPECT_TRUE(s.ContextHelp(kPick).IsEmpty());
}

TEST_F(NotifyPage, TheModeButtonShowsTheNextPageAndTheFunctionFollows) {
  EXPECT_EQ(s.Prompt(), "要素を指示して下さい。");
  ASSERT_TRUE(s.Click(probe::kModeButton));
  ASSERT_EQ(s.ClientForm()->GetTemplateId(), static_cast<UINT>(probe::kDefaultPage));
  pendrel::ResetRecords();

  // A page that overrides no hook: no prompt, no help texts, the host's menu.
  EXPECT_TRUE(s.Prompt().IsEmpty());
  EXPECT_TRUE(s.ContextHelp(kValue).IsEmpty());
  std::vector<mfc::MenuItem> menu = s.ContextMenu();
  EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [](const auto& i) { return i.id == KCMD_ID_ENDCMD; }));
  DELM_LN line(s.Drawing(), UMBREL_NONE, UMBREL_NONE, nullptr);
  EXPECT_EQ(s.Function()->IsSelectable(&line, nullptr), 0);  // the full form's filter refuses
  // Enter in a live edit is reported as handled: the focus stays.
  ASSERT_TRUE(s.Click(kValue));
  s.PressEnter();
  EXPECT_EQ(s.ActiveCtrl(), kValue);
  // Elsewhere the host moves on.
  ASSERT_TRUE(s.Click(probe::kHandled));
  s.PressEnter();
  EXPECT_EQ(s.ActiveCtrl(), probe::kRefuse);
  EXPECT_TRUE(PageRecords(s).empty());  // the first page is asked nothing
}

}  // namespace
