// The DM skeleton through its test plug-in: the sheet's code list and
// switches in the condition INI, the DM menu and code-list button, the
// contour label page base's pick from the document board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Gelvar/kubun.h"
#include "Gelvar/testing.h"
#include "Ivrel/dmgcmd.h"
#include "Ivrel/testing.h"
#include "dm_probe_ids.h"
#include "host/session.h"
#include "win/profile.h"

namespace {

using namespace dmprobe;

class DmSkeleton : public ::testing::Test {
 protected:
  void Start(int subCommand) {
    ASSERT_TRUE(s.LoadPlugin(host::Session::PluginPath("DmSkeletonProbe")));
    s.SetCommand("DM試験", subCommand);
    ASSERT_EQ(s.Start(), 1);
  }
  std::string Ini(const char* key) { return s.IniValue("DM試験", key).value_or("(none)"); }
  std::vector<std::string> Probe() { return s.EventsStartingWith("probe "); }
  host::Session s;
};

TEST_F(DmSkeleton, AFirstRunWithoutAnIniWritesTheStairsDefaults) {
  Start(0);
  EXPECT_TRUE(s.IniKeys("DM試験").empty());  // nothing is written before the end
  s.End();
  EXPECT_EQ(s.IniKeys("DM試験"),
            (std::vector<std::string>{"Jkn_GCode1", "Jkn_GKbn1", "Jkn_GCode2", "Jkn_GKbn2", "Jkn_Flgsw"}));
  EXPECT_EQ(Ini("Jkn_GCode1"), "3001");
  EXPECT_EQ(Ini("Jkn_GKbn1"), "34");
  EXPECT_EQ(Ini("Jkn_GCode2"), "3001");
  EXPECT_EQ(Ini("Jkn_GKbn2"), "99");
  EXPECT_EQ(Ini("Jkn_Flgsw"), "1");
}

TEST_F(DmSkeleton, TheMenuShowsOnlyThePagesItemsAndTheyOpenTheDialogs) {
  Start(0);
  std::vector<mfc::MenuItem> menu = s.ContextMenu();
  std::vector<UINT> ids;
  for (const mfc::MenuItem& item : menu) ids.push_back(item.id);
  // The custom items, a separator between them; no undo items, then the
  // host's query items (separated).
  ASSERT_GE(ids.size(), 3u);
  EXPECT_EQ(std::vector<UINT>(ids.begin(), ids.begin() + 3), (std::vector<UINT>{33302, 0, 33304}));
  EXPECT_EQ(menu[0].text, "分類コード指定");
  EXPECT_EQ(menu[2].text, "精度区分・地域分類");
  EXPECT_EQ(std::count(ids.begin(), ids.end(), KCMD_ID_UNDO), 0);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), KCMD_ID_ENDCMD), 0);

  s.ScriptDialog(ivrel::AnswerCodeList({{1, 3100, 7}}, 0));
  ASSERT_TRUE(s.Menu(33302));
  EXPECT_EQ(s.ActiveCtrl(), kStairsFocus);
  s.ScriptDialog(gelvar::AnswerKubun(1, 2, 3));
  ASSERT_TRUE(s.Menu(33304));
  unsigned short a = 0, b = 0, c = 0;
  GetDMKubunData(&a, &b, &c);
  EXPECT_EQ(a * 100 + b * 10 + c, 123);
  // The button opens the same dialog; cancelling it leaves the list.
  s.ScriptDialog(ivrel::AnswerCodeList({{0, 1, 1}}, 1, IDCANCEL));
  ASSERT_TRUE(s.Click(kStairsCodeButton));
  s.End();
  EXPECT_EQ(Ini("Jkn_GCode1"), "3001");
  EXPECT_EQ(Ini("Jkn_GCode2"), "3100");
  EXPECT_EQ(Ini("Jkn_GKbn2"), "7");
  EXPECT_EQ(Ini("Jkn_Flgsw"), "0");
}

TEST_F(DmSkeleton, TheWallFormKeepsItsTypeNumberAndHearsOfChanges) {
  ASSERT_TRUE(WritePrivateProfileStringA("DM試験", "Jkn_Flgtypenum", "5", s.ConditionIni().c_str()));
  Start(2);
  s.ScriptDialog([](CDialog& d) {
    CString read;
    d.GetDlgItemText(ivrel::IDC_TYPENUM, read);
    EXPECT_EQ(read, "5");
    d.SetDlgItemText(ivrel::IDC_TYPENUM, "4");
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDOK));
  });
  ASSERT_TRUE(s.Menu(33302));
  EXPECT_EQ(Probe(), (std::vector<std::string>{"probe CodeListChanged"}));
  s.ScriptDialogAnswer(IDOK);  // nothing changed: no notice
  ASSERT_TRUE(s.Click(kStairsCodeButton));
  EXPECT_EQ(Probe().size(), 1u);
  s.End();
  EXPECT_EQ(Ini("Jkn_Flgtypenum"), "4");
}

TEST_F(DmSkeleton, TheContourLabelBaseUsesPlainKeysAndTakesBoardPicks) {
  Start(1);
  CKCadForm* page = s.ClientForm();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(static_cast<CKCadPage*>(page)->GetModeButtonId(), 0);
  ULONG line = s.AddLine(PT(0, 0), PT(10, 0));

  // The elevation edit active: the host's handling runs with its flags at
  // 64, then the page gets the pick from its own control id.
  ASSERT_TRUE(s.Click(kElevation));
  ASSERT_TRUE(s.PickElement(line, PT(5, 0)));
  std::string no = std::to_string(line);
  std::string pageId = std::to_string(page->GetDlgCtrlID());
  EXPECT_EQ(Probe(), (std::vector<std::string>{"probe ElmPicked 27006 " + no + " 64",
                                               "probe ElmPicked " + pageId + " " + no + " 260"}));
  // The contour pick field takes the pick itself, through the host.
  pendrel::ResetRecords();
  ASSERT_TRUE(s.Click(kContourPick));
  ASSERT_TRUE(s.PickElement(line, PT(5, 0)));
  EXPECT_EQ(Probe(), (std::vector<std::string>{"probe ElmPicked 27011 " + no + " 260"}));

  int updates = s.Document().UpdateAllViewsCount();
  s.End();
  EXPECT_EQ(s.Document().UpdateAllViewsCount(), updates);  // no redraw when the page goes
  EXPECT_EQ(s.IniKeys("DM試験"), (std::vector<std::string>{"Jkn_GCode", "Jkn_GKbn", "Jkn_Flgsw"}));
  EXPECT_EQ(Ini("Jkn_GCode"), "7101");
}

}  // namespace
