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

// Compares whole records, so "SetMode 0 1000 refused" does not pass for "SetMode 0 1000".
bool HasEvent(const std::vector<std::string>& events, const std::string& e) {
  return std::find(events.begin(), events.end(), e) != events.end();
}

// One expected help entry. The title is held as raw bytes, so the check does not depend on how
// this source's own literals are encoded.
struct HelpRow {
  int contextId;
  const char* library;
  int index;
  const char* title;  // the CP932 bytes
};

// The help probe's table, as it must be published: in order, each entry
// whole; half-width katakana are single bytes.
const HelpRow kHelpRows[] = {
    {0, "SkeletonHelpProbe.dll", 0, "\xcd\xd9\xcc\xdf\x8e\x8e\x8c\xb1\x2d\xd2\xb2\xdd\xcd\xd9\xcc\xdf"},
    {1, "SkeletonHelpProbe.dll", 1, "\xcd\xd9\xcc\xdf\x8e\x8e\x8c\xb1\x2d\xbb\xcc\xde\xcd\xd9\xcc\xdf"},
};

// The count is asserted first, so the loop never asks for a row that the plug-in or kHelpRows
// lacks.
TEST(PluginEntry, TheHelpExportsPublishThePluginsTableInOrder) {
  host::Session s;
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonHelpProbe")));
  ASSERT_EQ(s.HelpNum(), 2);
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    TKorvaHelpContext help = s.HelpContext(row);
    EXPECT_EQ(help.GetContextId(), kHelpRows[row].contextId);
    EXPECT_EQ(std::string(help.GetHelpLibrary()), kHelpRows[row].library);
    EXPECT_EQ(help.GetIndex(), kHelpRows[row].index);
    EXPECT_EQ(std::string(help.GetTitle()), kHelpRows[row].title);
  }
}

// The export must return the reference it was given even when it has nothing to put there. Index 2
// is the first one past the two-row table; -1 and 1000 lie further out on either side.
TEST(PluginEntry, HelpContextOutsideTheTableLeavesOutAlone) {
  host::Session s;
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonHelpProbe")));
  // The export is called directly so that the test decides what out holds beforehand and can see
  // that it was not touched.
  auto context = reinterpret_cast<HelpContextFn>(GetProcAddress(s.Plugin(), "___KORVAHELP_CONTEXT"));
  ASSERT_NE(context, nullptr);
  const TKorvaHelpContext before(7, "other.dll", 3, "title");
  for (int index : {2, -1, 1000}) {
    TKorvaHelpContext out(before);
    EXPECT_EQ(&context(index, out), &out);
    EXPECT_TRUE(out == before);
  }
  // The same starting value with a valid index is overwritten, which shows that the loop above
  // passed because of the index and not because the export never writes.
  TKorvaHelpContext out(before);
  EXPECT_EQ(&context(1, out), &out);
  EXPECT_EQ(out.GetContextId(), 1);
  EXPECT_EQ(std::string(out.GetHelpLibrary()), "SkeletonHelpProbe.dll");
}

// Help entry 0 stays on the help manager's stack for as long as the command runs, and End() takes
// it off again.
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

// A refused mode makes ScreenEdit() fail after the cursor and command function already exist, so
// both have to be destroyed, and the window handle and help stack must end up empty.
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
  // The derived and base destructors each leave a record. One of each means a single object
  // destroyed once; a second pair would mean that the cursor and the entry both deleted it.
  EXPECT_EQ(std::count(events.begin(), events.end(), "~CProbeGcsrFunc"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "~CKCadGcsrFunc"), 1);

  // The next run starts as usual.
  EXPECT_EQ(s.Start(), 1);
  // The refusal held for one start only, and the failed run left no extra help entry behind.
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
  // This prefix also matches "~CKCadGcsrFunc", so the check covers the base of the command
  // function as well as the cursor.
  EXPECT_TRUE(s.EventsStartingWith("~CKCadGcsr").empty());
}

// The forced failure is used up by the first load, so the same plug-in loads on the second try.
TEST(PluginEntry, LoadingFailsWhenTheExtensionModuleDoesNotStart) {
  host::Session s;
  mfc::FailNextExtensionInit();
  EXPECT_FALSE(s.LoadPlugin(host::Session::PluginPath("SkeletonSheetProbe")));
  ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("SkeletonSheetProbe")));
  EXPECT_EQ(s.HelpNum(), 1);
  // The plug-in's resources are on the class library's chain while it is loaded.
  HINSTANCE plugin = s.Plugin();
  // Fetches the module list anew on each call, so the same check serves before and after
  // unloading.
  auto onChain = [plugin] {
    std::vector<HINSTANCE> modules = mfc::ExtensionModules();
    return std::find(modules.begin(), modules.end(), plugin) != modules.end();
  };
  EXPECT_TRUE(onChain());
  s.UnloadPlugin();
  EXPECT_FALSE(onChain());
}

}  // namespace
