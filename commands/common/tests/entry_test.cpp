// The plug-in entry as the host sees it: the help exports of each plug-in's
// table, SCREENEDIT and its failures, and the library's start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/session.h"
#include "mfc/extension.h"
#include "mfc/testing.h"

namespace {

using HelpContextFn = TKorvaHelpContext& (*)(int, TKorvaHelpContext&);

bool HasEvent(const std::vector<std::string>& events, const std::string& e) {
  return std::find(events.begin(), events.end(), e) != events.end();
}

struct HelpRow {
  const char* library;
  const char* title;  // the CP932 bytes
};

// The help-context tables of the command plug-ins: file name and title, as
// published (context id 0, index 0); half-width katakana are single bytes.
const HelpRow kHelpRows[] = {
    {"Dastrel.dll", "\x97\x76\x91\x66\x8c\x8b\x8d\x87\xba\xcf\xdd\xc4\xde\x2d\xd2\xb2\xdd\xcd\xd9\xcc\xdf"},
    {"Lathren.dll", "\xc4\xd8\xd0\xdd\xb8\xde\xba\xcf\xdd\xc4\xde\x2d\xd2\xb2\xdd\xcd\xd9\xcc\xdf"},
    {"Mossel.dll", "\x90\xfc\x8f\x43\x90\xb3\xba\xcf\xdd\xc4\xde\x2d\xd2\xb2\xdd\xcd\xd9\xcc\xdf"},
    {"Istrel.dll", "\x28\x44\x4d\x29\x8a\x4b\x92\x69\x83\x52\x83\x7d\x83\x93\x83\x68\x2d\xd2\xb2\xdd\xcd\xd9\xcc\xdf"},
    {"Nerith.dll",
     "\x28\x44\x4d\x29\x89\xa1\x92\x66\x8d\xec\x90\x7d\x83\x52\x83\x7d\x83\x93\x83\x68\x2d\xd2\xb2\xdd\xcd\xd9\xcc\xdf"},
    {"Obrel.dll",
     "\x28\x44\x4d\x29\x8d\x5c\x88\xcd\x2d\x95\xbb\x8d\xf2\x8a\x5f\x83\x52\x83\x7d\x83\x93\x83\x68\x2d\xd2\xb2\xdd\xcd\xd9"
     "\xcc\xdf"},
    {"Pallow.dll", "\x28\x44\x4d\x29\x95\x57\x8d\x82\x8b\x4c\x93\xfc\xba\xcf\xdd\xc4\xde\x2d\xd2\xb2\xdd\xcd\xd9\xcc\xdf"},
    {"Ulvane.dll", "\x28\x44\x4d\x29\x9e\x65\x83\x52\x83\x7d\x83\x93\x83\x68\x2d\xd2\xb2\xdd\xcd\xd9\xcc\xdf"},
    {"Jassik.dll", "\x44\x4d\x2d\x92\x4a\x94\xf6\x8d\xaa\x8e\x77\x8e\xa6\x8d\xec\x89\xe6\xd2\xb2\xdd\xcd\xd9\xcc\xdf"},
};

TEST(PluginEntry, EachPluginPublishesItsOneHelpContext) {
  for (int row = 0; row < 9; ++row) {
    SCOPED_TRACE(kHelpRows[row].library);
    host::Session s;
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonHelpProbe" + std::to_string(row))));
    EXPECT_EQ(s.HelpNum(), 1);
    TKorvaHelpContext help = s.HelpContext(0);
    EXPECT_EQ(help.GetContextId(), 0);
    EXPECT_EQ(std::string(help.GetHelpLibrary()), kHelpRows[row].library);
    EXPECT_EQ(help.GetIndex(), 0);
    EXPECT_EQ(std::string(help.GetTitle()), kHelpRows[row].title);
  }
}

TEST(PluginEntry, HelpContextOutsideTheTableLeavesOutAlone) {
  host::Session s;
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonHelpProbe0")));
  auto context = reinterpret_cast<HelpContextFn>(GetProcAddress(s.Plugin(), "___KORVAHELP_CONTEXT"));
  ASSERT_NE(context, nullptr);
  const TKorvaHelpContext before(7, "other.dll", 3, "title");
  for (int index : {1, -1, 1000}) {
    TKorvaHelpContext out(before);
    EXPECT_EQ(&context(index, out), &out);
    EXPECT_TRUE(out == before);
  }
  TKorvaHelpContext out(before);
  EXPECT_EQ(&context(0, out), &out);
  EXPECT_EQ(std::string(out.GetHelpLibrary()), "Dastrel.dll");
}

TEST(PluginEntry, ScreenEditStartsTheCursorAndPushesHelpEntryZero) {
  host::Session s;
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonSheetProbe")));
  s.SetCommand("試験");
  ASSERT_EQ(s.ScreenEdit(), 1);
  EXPECT_TRUE(HasEvent(s.Events(), "SetMode 0 1000"));
  ASSERT_NE(s.CmdData()->m_hGcsrWnd, nullptr);
  EXPECT_EQ(s.Cursor()->m_hWnd, s.CmdData()->m_hGcsrWnd);
  ASSERT_EQ(s.HelpManager().GetCount(), 1);
  EXPECT_TRUE(*s.HelpManager().GetTop() == s.HelpContext(0));
  EXPECT_EQ(std::string(s.HelpManager().GetTop()->GetHelpLibrary()), "SkeletonSheetProbe.dll");
  s.End();
  EXPECT_EQ(s.HelpManager().GetCount(), 0);
}

TEST(PluginEntry, ACursorThatRefusesItsModeLeavesNothingBehind) {
  host::Session s;
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonSheetProbe")));
  s.SetCommand("試験");
  s.RefuseCursorMode();
  EXPECT_EQ(s.ScreenEdit(), 0);
  EXPECT_FALSE(s.Running());
  EXPECT_EQ(s.HelpManager().GetCount(), 0);
  EXPECT_EQ(s.CmdData()->m_hGcsrWnd, nullptr);
  std::vector<std::string> events = s.Events();
  EXPECT_TRUE(HasEvent(events, "SetMode 0 1000 refused"));
  // The cursor went, and the command function with it, once.
  EXPECT_EQ(std::count(events.begin(), events.end(), "~CKCadGcsr"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "~CProbeGcsrFunc"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "~CKCadGcsrFunc"), 1);

  // The next run starts as usual.
  EXPECT_EQ(s.Start(), 1);
  EXPECT_EQ(s.HelpManager().GetCount(), 1);
}

TEST(PluginEntry, ACommandFunctionThatCannotBeMadeStartsNothing) {
  host::Session s;
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonSheetProbe")));
  s.SetCommand("試験", 99);  // the probe's command function throws
  EXPECT_EQ(s.ScreenEdit(), 0);
  EXPECT_EQ(s.HelpManager().GetCount(), 0);
  EXPECT_EQ(s.CmdData()->m_hGcsrWnd, nullptr);
  EXPECT_TRUE(s.EventsStartingWith("SetMode").empty());
  EXPECT_TRUE(s.EventsStartingWith("~CKCadGcsr").empty());
}

TEST(PluginEntry, LoadingFailsWhenTheExtensionModuleDoesNotStart) {
  host::Session s;
  mfc::FailNextExtensionInit();
  EXPECT_FALSE(s.LoadPlugin(host::Session::PluginPath("SkeletonSheetProbe")));
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonSheetProbe")));
  EXPECT_EQ(s.HelpNum(), 1);
  // The plug-in's resources are on the class library's chain while it is loaded.
  HINSTANCE plugin = s.Plugin();
  auto onChain = [plugin] {
    std::vector<HINSTANCE> modules = mfc::ExtensionModules();
    return std::find(modules.begin(), modules.end(), plugin) != modules.end();
  };
  EXPECT_TRUE(onChain());
  s.UnloadPlugin();
  EXPECT_FALSE(onChain());
}

}  // namespace
