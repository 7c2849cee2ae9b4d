/*
 * Drives host::Session from outside, as a user would, with plug-ins built for these tests. The
 * HostProbe fixture loads the circle command and names it; its tests then type, click and pick,
 * and compare the session's recorded events, draws, messages and INI values with what the plug-in
 * should have caused. The remaining tests make their own sessions to check loading failures,
 * symbol lookup and a temporary folder that cannot be written. Event order matters as much as the
 * results, since the teardown sequence is part of what plug-ins depend on.
 */
#include "host/session.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "mfc/extension.h"
#include "win/error.h"
#include "win/files.h"
#include "win/testing.h"

namespace {

// Same values as the control ids in probe.cpp, which exports no header for them.
constexpr int kRadius = 101;
constexpr int kX = 103;
constexpr int kY = 105;

// The events of `names`, in the order they happened; a name matches an event
// that is the name or starts with the name and a blank.
std::vector<std::string> InOrder(const std::vector<std::string>& events, const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const auto& e : events) {
    for (const auto& n : names) {
      // The blank keeps a name from matching a longer one: "~CKCadGcsr" does not match
      // "~CKCadGcsrFunc", while "CmdMessage page" matches "CmdMessage page destroyed". The name is
      // stored rather than the event, and an event that happens twice is listed twice, so the
      // comparisons also catch repeats.
      if (e == n || (e.size() > n.size() && e.compare(0, n.size(), n) == 0 && e[n.size()] == ' ')) out.push_back(n);
    }
  }
  return out;
}

// The serialized form lets a test compare whole drawings, so undo has to restore everything that
// is stored and not just the element count.
std::vector<BYTE> Bytes(UMBREL* drawing) {
  std::vector<BYTE> out;
  drawing->Serialize(&out);
  return out;
}

class HostProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so the tests can take a loaded plug-in
    // for granted.
    ASSERT_TRUE(session.LoadPlugin(host::Session::PluginPath("HostProbe")));
    // The plug-in reads this name back through GetProName. It becomes both the INI section and the
    // undo title that the tests look for.
    session.SetCommand("円作図");
  }
  host::Session session;
};

TEST_F(HostProbe, ACommandDrawsInOneUndoStepThatUndoRemoves) {
  EXPECT_EQ(session.HelpNum(), 1);
  TKorvaHelpContext help = session.HelpContext(0);
  EXPECT_EQ(std::string(help.GetHelpLibrary()), "HostProbe.dll");
  EXPECT_EQ(std::string(help.GetTitle()), "ﾃｽﾄｺﾏﾝﾄﾞ-ﾒｲﾝﾍﾙﾌﾟ");
  // Taken before the command starts, so the comparison after Undo covers whatever the whole run
  // did to the drawing.
  std::vector<BYTE> before = Bytes(session.Drawing());

  ASSERT_EQ(session.Start(), 1);
  ASSERT_TRUE(session.Running());
  EXPECT_EQ(session.HelpManager().GetCount(), 1);
  ASSERT_NE(session.ClientForm(), nullptr);
  EXPECT_EQ(session.ActiveCtrl(), kRadius);
  EXPECT_EQ(session.Control(kRadius).text, "1.000");  // the default, no INI yet
  EXPECT_EQ(session.ContextHelp(kRadius), "半径を入力して下さい。");

  // Enter fixes the typed text: 2.5 is shown as "2.500", and the length change moves the focus on
  // to X.
  ASSERT_TRUE(session.Type(kRadius, "2.5"));
  session.PressEnter();
  EXPECT_EQ(session.ActiveCtrl(), kX);
  EXPECT_EQ(session.Control(kRadius).text, "2.500");
  EXPECT_EQ(session.Prompt(), "中心の座標を指示して下さい。");
  session.MoveCursor(PT(3, 4));  // the page previews the circle
  // One pick fills X and Y together, so the page finds a complete point and goes straight to OK.
  // The Enter that follows draws.
  session.PickPoint(PT(10, 20));
  EXPECT_EQ(session.ActiveCtrl(), IDOK);
  session.PressEnter();

  ASSERT_EQ(session.ElementCount(), 1);
  auto draws = session.Draws();
  // The preview is a DrawViewData at the cursor (3, 4), the real circle a DrawData at the picked
  // point. Finding each by kind keeps the checks independent of other draws in the list.
  auto preview = std::find_if(draws.begin(), draws.end(), [](const auto& d) { return d.kind == "DrawViewData"; });
  ASSERT_NE(preview, draws.end());
  EXPECT_EQ(preview->points.front(), PT(3, 4));
  auto drawn = std::find_if(draws.begin(), draws.end(), [](const auto& d) { return d.kind == "DrawData"; });
  ASSERT_NE(drawn, draws.end());
  EXPECT_EQ(drawn->code, DELMCODE_CRL);
  EXPECT_EQ(drawn->mode, 0x100);
  // CreateElmObj hands over a new object, which the unique_ptr deletes. Reading the element back
  // from the drawing shows that it was stored and not merely painted.
  std::unique_ptr<UMBRELELM> circle(CreateElmObj(session.Drawing(), drawn->elmNo));
  ASSERT_NE(circle, nullptr);
  CRCL c;
  ASSERT_TRUE(circle->GetCrcl(0, c));
  EXPECT_EQ(c.c, PT(10, 20));
  EXPECT_DOUBLE_EQ(c.r, 2.5);
  auto steps = session.UndoSteps();
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].title, "円作図");
  // The title and the update have to fall inside the undo block, and AfterUndoBlock has to follow
  // its close.
  EXPECT_EQ(InOrder(session.Events(), {"UndoBlock 0", "SetUndoTitle", "DocUpdate", "UndoBlock 1", "AfterUndoBlock"}),
            (std::vector<std::string>{"UndoBlock 0", "SetUndoTitle", "DocUpdate", "UndoBlock 1", "AfterUndoBlock"}));
  EXPECT_EQ(session.ActiveCtrl(), kX);  // ready for the next circle
  EXPECT_NE(session.Svg().find("<circle"), std::string::npos);

  EXPECT_EQ(session.Undo(), 1);
  EXPECT_EQ(session.ElementCount(), 0);
  EXPECT_EQ(Bytes(session.Drawing()), before);

  session.End();
  EXPECT_FALSE(session.Running());
  EXPECT_EQ(session.HelpManager().GetCount(), 0);
  EXPECT_EQ(session.IniValue("円作図", "Radius"), "2.5");  // written when the page went away
}

TEST_F(HostProbe, DoExitTakesEffectAfterTheNotificationAndEndingDestroysInOrder) {
  ASSERT_EQ(session.Start(), 1);
  // Clicking X passes over the radius, which keeps its default; the INI check at the end therefore
  // expects "1".
  ASSERT_TRUE(session.Click(kX));
  session.PressEnter();  // nothing typed in X: the page asks to end
  EXPECT_FALSE(session.Running());
  // The list follows the teardown from the plug-in's request to the host's last event: windows go
  // first, page before sheet, then the C++ objects, sheet before page, and finally the cursor with
  // its function.
  std::vector<std::string> order = InOrder(
      session.Events(), {"DoExit", "CmdMessage after", "host: end command", "host: destroy main frame", "PageKillActive",
                         "CmdMessage page", "CmdMessage sheet", "CmdMessage ~sheet", "CmdMessage ~page",
                         "host: delete cursor", "~CKCadGcsr", "CmdMessage ~function", "~CKCadGcsrFunc", "~CKGcsr",
                         "host: command ended"});
  EXPECT_EQ(order, (std::vector<std::string>{"DoExit", "CmdMessage after", "host: end command",
                                             "host: destroy main frame", "PageKillActive", "CmdMessage page",
                                             "CmdMessage sheet", "CmdMessage ~sheet", "CmdMessage ~page",
                                             "host: delete cursor", "~CKCadGcsr", "CmdMessage ~function",
                                             "~CKCadGcsrFunc", "~CKGcsr", "host: command ended"}));
  // This first message was sent right after DoExit returned, and proves that the page's window had
  // not been destroyed under its own handler.
  EXPECT_EQ(session.CmdMessages()[0], "after DoExit: page alive");
  // Set by the function's destructor, so the document outlives the command's objects.
  EXPECT_EQ(session.Document().m_bPickFree, 1);
  EXPECT_EQ(session.IniValue("円作図", "Radius"), "1");
}

TEST_F(HostProbe, ACursorThatRefusesItsModeMakesScreenEditFail) {
  // Only one refusal is requested, which is why the second Start below succeeds.
  session.RefuseCursorMode(1);
  EXPECT_EQ(session.Start(), 0);
  EXPECT_FALSE(session.Running());
  EXPECT_EQ(session.HelpManager().GetCount(), 0);
  // SCREENEDIT returned before it stored a window or pushed help, so nothing of the failed start
  // is left for the host to take back.
  EXPECT_EQ(session.CmdData()->m_hGcsrWnd, nullptr);
  EXPECT_EQ(session.EventsStartingWith("SetMode"), std::vector<std::string>{"SetMode 0 1000 refused"});
  EXPECT_EQ(session.CmdMessages(), std::vector<std::string>{"~function"});  // deleted with the cursor
  EXPECT_EQ(session.EventsStartingWith("host: CreateMainFrame"), std::vector<std::string>{});
  EXPECT_EQ(session.Start(), 1);  // the next run starts
}

TEST_F(HostProbe, TheRightClickMenuHoldsTheHostsItemsAndTheCancelButtonEnds) {
  ASSERT_EQ(session.Start(), 1);
  auto items = session.ContextMenu();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].text, "コマンド終了");
  EXPECT_TRUE(items[1].Separator());
  EXPECT_EQ(items[2].id, KCMD_ID_UNDO);
  EXPECT_FALSE(items[2].Enabled());  // nothing to undo
  // Choosing the disabled item is refused, whereas the query item is accepted and leaves the
  // command running.
  EXPECT_FALSE(session.Menu(KCMD_ID_UNDO));
  EXPECT_TRUE(session.Menu(KCMD_ID_QUERYELM));
  EXPECT_TRUE(session.Running());
  ASSERT_TRUE(session.Type(kRadius, "x"));  // not a number: refused with a beep, the text stays
  session.PressEnter();
  EXPECT_EQ(session.Control(kRadius).text, "x");
  EXPECT_EQ(session.ActiveCtrl(), kRadius);
  EXPECT_FALSE(session.Beeps().empty());
  // The host minimised and shown again: the sheet takes its size changes.
  EXPECT_TRUE(session.SizeMainFrame(SIZE_MINIMIZED));
  EXPECT_TRUE(session.SizeMainFrame(SIZE_MAXSHOW, 200, 100));
  EXPECT_TRUE(session.Running());
  // The cancel button ends the command although the radius edit still holds text that was refused.
  ASSERT_TRUE(session.Click(IDCANCEL));
  EXPECT_FALSE(session.Running());
  EXPECT_FALSE(session.SizeMainFrame(SIZE_MINIMIZED));  // no main frame
  EXPECT_EQ(session.IniValue("円作図", "Radius"), "1");  // the typed text never became the value
}

TEST_F(HostProbe, PicksReachTheActiveControlThroughTheBoard) {
  ULONG line = session.AddLine(PT(0, 0), PT(10, 0));
  POLY points;
  // Three points give two segments, from (0, 5) to (10, 5) and from there up to (10, 15). The pick
  // at (10, 10) lies on the second, reported as piece 1 because pieces count from 0.
  for (PT p : {PT(0, 5), PT(10, 5), PT(10, 15)}) points.Add(p);
  ULONG polyline = session.AddPolyline(points);
  ASSERT_EQ(session.Start(), 1);
  EXPECT_TRUE(session.PickElement(line, PT(5, 0)));
  EXPECT_TRUE(session.PickPiece(polyline, PT(10, 10)));  // on its second segment
  // Neither an unknown element number nor a point away from the line reaches the control. Each
  // gives one beep, which accounts for the two counted below.
  EXPECT_FALSE(session.PickElement(9999, PT(0, 0)));
  EXPECT_FALSE(session.PickPiece(line, PT(50, 50)));  // nothing of it there
  // The 101 in the event is the radius edit, active since Start.
  EXPECT_EQ(session.EventsStartingWith("ElmPicked"), std::vector<std::string>{"ElmPicked 101 " + std::to_string(line)});
  EXPECT_EQ(session.EventsStartingWith("ElmPiecePicked"),
            std::vector<std::string>{"ElmPiecePicked 101 " + std::to_string(polyline) + " 1"});
  EXPECT_EQ(session.Beeps().size(), 2u);
  // Picks travel over the document's board, and none may remain there once delivered.
  EXPECT_EQ(session.Document().GetBoardCnt(KDOCBOARD_UMBRELELM), 0);
}

// A folder of the test's own for files it makes.
class Scratch {
 public:
  Scratch() : path_(win::CreateTempFolder("host_test_")) {}
  ~Scratch() {
    std::error_code ignored;
    // The error_code overload does not report failures by throwing, so a folder that cannot be
    // removed does not end the test program from a destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name, const std::string& bytes) const {
    std::string file = path_ + "/" + name;
    // Binary mode keeps the bytes exactly as given, "\r\n" included. The temporary stream closes
    // at the end of the statement, so the file is complete before its path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::string Prefix(const std::string& path, std::size_t size) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(size, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // A file shorter than size gives only the bytes it has, with no zero padding.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

TEST(Loading, EachFailureHasItsOwnReasonAndNoneCrashes) {
  Scratch scratch;
  const std::string probe = host::Session::PluginPath("HostProbe");
  // The reason is searched for as a part of the failure text, because the full message may carry
  // more, such as the loader's own wording.
  struct Case {
    const char* what;
    std::string path;
    DWORD error;
    const char* reason;
  } cases[] = {
      {"empty path", "", ERROR_INVALID_PARAMETER, "empty path"},
      {"missing file", scratch.Path() + "/libNone.so", ERROR_MOD_NOT_FOUND, "no such file"},
      {"folder", scratch.Path(), ERROR_BAD_EXE_FORMAT, "not a regular file"},
      {"text file", scratch.File("libText.so", "SCREENEDIT\r\n"), ERROR_BAD_EXE_FORMAT, "not an ELF file"},
      {"ELF header only", scratch.File("libHead.so", Prefix(probe, 64)), ERROR_BAD_EXE_FORMAT,
       "program headers outside the file"},
      // Its headers whole, its first loaded segment cut off within its first page.
      {"truncated plug-in", scratch.File("libCut.so", Prefix(probe, 4096)), ERROR_BAD_EXE_FORMAT,
       "a loaded segment lies outside the file (truncated)"},
      {"unresolved symbol", host::Session::PluginPath("HostProbeUnresolved"), ERROR_MOD_NOT_FOUND,
       "undefined symbol: HostProbeNowhere"},  // the dynamic loader's own words
  };
  for (const Case& c : cases) {
    // A new session and a cleared last error for each case make sure that the code and the reason
    // come from this load and not from the one before.
    host::Session session;
    SetLastError(0);
    EXPECT_FALSE(session.LoadPlugin(c.path)) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
    EXPECT_NE(session.Failure().find(c.reason), std::string::npos) << c.what << ": " << session.Failure();
    EXPECT_EQ(session.Plugin(), nullptr);
    EXPECT_EQ(session.Start(), 0);
  }
  // The same failure is reported below the session too: a null path given directly to LoadLibraryA
  // counts as an empty one.
  EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
  EXPECT_EQ(mfc::LoadFailure(), "empty path");

  host::Session session;
  // A missing entry point does not stop loading. The library stays usable for its help count, and
  // the failure appears only when Start looks for SCREENEDIT.
  ASSERT_TRUE(session.LoadPlugin(host::Session::PluginPath("HostProbeNoEntry")));
  EXPECT_EQ(session.Failure(), "");
  EXPECT_EQ(session.HelpNum(), 0);
  EXPECT_EQ(session.Start(), 0);
  EXPECT_EQ(session.Failure(), "SCREENEDIT missing");
  EXPECT_EQ(session.EventsStartingWith("host: SCREENEDIT"), std::vector<std::string>{"host: SCREENEDIT missing"});
}

TEST(Loading, APluginGivesOnlyItsOwnSymbols) {
  host::Session session;
  ASSERT_TRUE(session.LoadPlugin(host::Session::PluginPath("HostProbe")));
  EXPECT_NE(GetProcAddress(session.Plugin(), "SCREENEDIT"), nullptr);
  // Names the plug-in takes from the platform are not its own.
  for (const char* name : {"GetPrivateProfileStringA", "LoadLibraryA", "malloc"}) {
    SetLastError(0);
    // A plain dlsym on a library handle also searches the libraries it depends on, and would find
    // malloc. GetProcAddress has to keep to the module's own exports.
    EXPECT_EQ(GetProcAddress(session.Plugin(), name), nullptr) << name;
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
  }
  EXPECT_EQ(GetProcAddress(nullptr, "GetPrivateProfileStringA"), nullptr);  // nor the program's
}

TEST(Session, AFolderThatCannotBeMadeLeavesEverythingElseAlone) {
  // The temporary folder is one of the test's own, with a file in it that
  // is not the session's.
  Scratch scratch;
  const std::string kept = scratch.File("not-the-sessions.txt", "kept");
  const char* before = std::getenv("TMPDIR");
  // Copied now, because setenv may invalidate the string getenv returned. Afterwards the pointer
  // is only compared with null, to tell an unset variable from one to be restored.
  const std::string saved = before != nullptr ? before : "";
  ::setenv("TMPDIR", scratch.Path().c_str(), 1);
  win::DenyAccess(scratch.Path());  // no folder can be made in it
  {
    // The inner scope destroys the session while the folder is still closed to it, so its cleanup
    // is tested under the same conditions as its start.
    host::Session session;
    // Without a folder the session has no INI path and no value to give, yet the command must
    // still load, start and end.
    EXPECT_EQ(session.ConditionIni(), "");
    EXPECT_EQ(session.IniValue("円作図", "Radius"), std::nullopt);
    ASSERT_TRUE(session.LoadPlugin(host::Session::PluginPath("HostProbe")));
    session.SetCommand("円作図");
    ASSERT_EQ(session.Start(), 1);
    session.End();  // the page writes its settings: there is nowhere to write them
  }
  win::DenyAccess("");
  if (before != nullptr) {
    ::setenv("TMPDIR", saved.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_TRUE(std::filesystem::exists(kept));
  std::size_t entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(scratch.Path())) entries += e.exists();
  // Only the kept file may be there: the session has neither removed it nor left anything of its
  // own.
  EXPECT_EQ(entries, 1u);
}

}  // namespace
