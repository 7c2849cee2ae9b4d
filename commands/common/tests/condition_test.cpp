// Main frames and the condition INI: when sheets, pages and forms read and
// write their settings, the frame with one form, and the revise-line start
// mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Jostrel/profile.h"
#include "host/session.h"
#include "probe_ids.h"

namespace {

constexpr char kSheetSection[] = "SkeletonSheetProbe";

std::vector<std::string> Only(const std::vector<std::string>& events, const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const auto& e : events) {
    if (std::find(names.begin(), names.end(), e) != names.end()) out.push_back(e);
  }
  return out;
}

TEST(ConditionSheet, AFirstRunWritesItsDefaultsAndTheNextReadsThem) {
  host::Session s;
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonSheetProbe")));
  s.SetCommand("試験", 1);
  ASSERT_EQ(s.Start(), 1);
  EXPECT_EQ(s.Control(probe::kValue).text, "1.500");  // no INI yet
  EXPECT_FALSE(s.IniValue(kSheetSection, "PageValue").has_value());
  pendrel::ResetRecords();
  s.End();
  EXPECT_EQ(s.IniValue(kSheetSection, "PageValue"), "1.5");
  EXPECT_EQ(s.IniValue(kSheetSection, "Shared"), "0.001");
  // The sheet reads before its pages exist and writes after they wrote.
  EXPECT_EQ(Only(s.Events(), {"sheet read", "page ReadSettings", "page WriteSettings", "sheet WriteSettings"}),
            (std::vector<std::string>{"page WriteSettings", "sheet WriteSettings"}));

  K_WriteProfileDouble(s.ConditionIni().c_str(), kSheetSection, "PageValue", 2.25);
  pendrel::ResetRecords();
  ASSERT_EQ(s.Start(), 1);
  EXPECT_EQ(Only(s.Events(), {"sheet read", "page ReadSettings"}),
            (std::vector<std::string>{"sheet read", "page ReadSettings"}));
  EXPECT_EQ(s.Control(probe::kValue).text, "2.250");
  ASSERT_TRUE(s.Type(probe::kValue, "3"));
  s.PressEnter();
  s.PressEscape();  // cancelling the sheet ends the run; the settings are written all the same
  EXPECT_FALSE(s.Running());
  EXPECT_EQ(s.IniValue(kSheetSection, "PageValue"), "3");
}

TEST(ConditionSheet, WhatCannotBeMadeIsLeftOut) {
  host::Session s;
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonSheetProbe")));
  s.SetCommand("試験", 98);  // the sheet cannot be made
  ASSERT_EQ(s.ScreenEdit(), 1);
  EXPECT_EQ(s.CreateMainFrame(), 0);
  EXPECT_EQ(s.MainFrame(), nullptr);
  s.End();

  s.SetCommand("試験", 97);  // its second page cannot be made
  ASSERT_EQ(s.Start(), 1);
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), static_cast<UINT>(probe::kHookPage));
  ASSERT_TRUE(s.Click(probe::kModeButton));
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), static_cast<UINT>(probe::kOtherPage));
}

TEST(ConditionFrame, TheFrameShowsItsOneFormAndItsSettingsFollowTheProfileName) {
  host::Session s;
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonTrimProbe")));
  s.SetCommand("トリム試験");
  ASSERT_EQ(s.Start(), 1);
  CKCadFrame* frame = s.MainFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->IsKindOf(RUNTIME_CLASS(CKCadSheet)));
  ASSERT_NE(s.ClientForm(), nullptr);
  EXPECT_EQ(s.ClientForm()->GetTemplateId(), 23000u);
  EXPECT_NE(s.ClientForm()->m_hWnd, nullptr);
  EXPECT_EQ(s.ClientForm()->GetParent(), frame);
  EXPECT_EQ(s.Control(probe::kMultiPick).check, 0);
  ASSERT_TRUE(s.Click(probe::kMultiPick));
  s.End();
  EXPECT_EQ(s.IniValue("トリム試験", "MultiPick"), "1");
  EXPECT_TRUE(s.IniKeys("SkeletonTrimProbe").empty());

  ASSERT_EQ(s.Start(), 1);
  EXPECT_EQ(s.Control(probe::kMultiPick).check, 1);
}

// The revise-line page opens in the mode of the invoking sub-command, or in
// its saved mode for sub-commands that are multiples of 100.
TEST(ReviseStartMode, SubCommandOverridesTheSavedMode) {
  struct Case {
    int subCommand;
    int saved;
    int opened;
  };
  const Case cases[] = {{2, 0, 1}, {7, 0, 2}, {100, 1, 1}, {0, 2, 2}, {1, 2, 0}, {3, 0, 2}, {201, 2, 2}, {-1, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subCommand);
    host::Session s;
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonReviseProbe")));
    K_WriteProfileInt(s.ConditionIni().c_str(), "SkeletonReviseProbe", "MendMode", static_cast<unsigned int>(c.saved));
    s.SetCommand("線修正", c.subCommand);
    ASSERT_EQ(s.Start(), 1);
    EXPECT_EQ(s.EventsStartingWith("page mode"),
              (std::vector<std::string>{"page mode " + std::to_string(c.opened)}));
  }
}

}  // namespace
