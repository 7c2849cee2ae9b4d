/*
 * Opens the code-list dialogs with scripts in place of a user and checks what reaches the caller's
 * variables after OK and Cancel. A script is set before each call that is to open a dialog,
 * because the call is modal and returns only when the dialog has ended. The remaining tests cover
 * the picture button, the contour settings in a temporary INI file and the splitting of a spline.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Bormel/functions.h"
#include "Bormel/testing.h"
#include "Ivrel/dmgcmd.h"
#include "Ivrel/testing.h"
#include "Jostrel/profile.h"
#include "mfc/testing.h"
#include "win/profile.h"

namespace {

namespace fs = std::filesystem;

void Add(DmCodeList& list, const char* name, WORD code, WORD kbn, WORD kind = 0) {
  DMGCMD_DEFCODE e;
  e.name = name;
  e.classCode = code;
  e.figureDiv = kbn;
  e.kind = kind;
  list.Add(e);
}

// Starts each test with cleared records, so counts of dialogs begin at 0, and with two entries of
// equal code, so a change written to the wrong one shows.
class CodeList : public ::testing::Test {
 protected:
  void SetUp() override {
    mfc::ResetRecords();
    Add(list, "枡（外枠）", 2235, 0);
    Add(list, "枡（内枠）", 2235, 0);
  }
  DmCodeList list;
  int flag = 1;
};

TEST_F(CodeList, OkWritesTheTypedCodesAndTheSwitchBackInPlace) {
  mfc::ScriptModal([](CDialog& d) {
    EXPECT_EQ(mfc::DescribeWindow(::GetDlgItem(d.m_hWnd, ivrel::IDC_ENTRIES)).items.size(), 2u);
    CString code;
    d.GetDlgItemText(ivrel::IDC_CODE, code);
    EXPECT_EQ(code, "2235");  // entry 0 is shown first
    // Builds a script and runs it at once on the open dialog, after the checks above have seen its
    // first state.
    ivrel::AnswerCodeList({{1, 2236, 3}}, 0)(d);
  });
  EXPECT_EQ(OpenDmCodeListDlg(nullptr, &list, &flag), 1);
  EXPECT_EQ(list[0].classCode, 2235);
  EXPECT_EQ(list[1].classCode, 2236);
  EXPECT_EQ(list[1].figureDiv, 3);
  EXPECT_EQ(list[1].name, "枡（内枠）");
  EXPECT_EQ(flag, 0);
  ASSERT_EQ(mfc::ModalRecords().size(), 1u);
  EXPECT_EQ(mfc::ModalRecords()[0].caption, "分類コード指定");
}

TEST_F(CodeList, CancelTextsThatAreNoCodeAndNoChangeLeaveTheList) {
  // Entry 0 is really edited before Cancel, which shows that the dialog works on a copy.
  mfc::ScriptModal(ivrel::AnswerCodeList({{0, 100, 1}}, 0, IDCANCEL));
  EXPECT_EQ(OpenDmCodeListDlg(nullptr, &list, &flag), 0);
  EXPECT_EQ(list[0].classCode, 2235);
  EXPECT_EQ(flag, 1);

  mfc::ScriptModal([](CDialog& d) {
    // "70000" passes the length and digit tests and fails on size; "x" fails as no digit. OK then
    // finds nothing changed and returns 0.
    d.SetDlgItemText(ivrel::IDC_CODE, "70000");
    d.SetDlgItemText(ivrel::IDC_FIGUREDIV, "x");
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDOK));
  });
  EXPECT_EQ(OpenDmCodeListDlg(nullptr, &list, &flag), 0);
  EXPECT_EQ(list[0].classCode, 2235);
  EXPECT_EQ(list[0].figureDiv, 0);

  EXPECT_EQ(OpenDmCodeListDlg(nullptr, nullptr, &flag), 0);
  EXPECT_EQ(OpenDmCodeListDlg(nullptr, &list, nullptr), 0);
  // The two are the cancelled dialog and the one with refused texts.
  EXPECT_EQ(mfc::ModalRecords().size(), 2u);  // no dialog for NULL
}

TEST_F(CodeList, TheTypeNumberAndTheContourFormsTakeTheirOwnValues) {
  unsigned short typeNum = 2;
  mfc::ScriptModal([](CDialog& d) {
    d.SetDlgItemText(ivrel::IDC_TYPENUM, "4");
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDOK));
  });
  EXPECT_EQ(OpenDmCodeListDlg2(nullptr, &list, &flag, &typeNum), 1);
  EXPECT_EQ(typeNum, 4);
  // OK without typing: the type number goes through the dialog's double and comes back equal, so
  // no change is reported.
  mfc::ScriptModalAnswer(IDOK);
  EXPECT_EQ(OpenDmCodeListDlg2(nullptr, &list, &flag, &typeNum), 0);  // nothing changed

  int contSw = 1, splitSw = 0;
  unsigned short splitPrm = 10;
  mfc::ScriptModal([](CDialog& d) {
    // The switch starts at 0, so one click turns it on.
    mfc::UserClick(::GetDlgItem(d.m_hWnd, ivrel::IDC_SPLITSW));
    d.SetDlgItemText(ivrel::IDC_SPLITPRM, "25");
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDOK));
  });
  EXPECT_EQ(OpenDmCodeListDlg3(nullptr, &list, &contSw, &splitSw, &splitPrm), 1);
  EXPECT_EQ(contSw, 1);
  EXPECT_EQ(splitSw, 1);
  EXPECT_EQ(splitPrm, 25);
}

TEST_F(CodeList, TheCodeButtonShowsTheFirstEntriesAndKeepsItsSelection) {
  // Four more entries make six, the limit the count of 9 runs into below.
  for (int i = 3; i <= 6; ++i) Add(list, ("作図パターン" + std::to_string(i)).c_str(), 9999, 99);
  CDADmCodeButton button;
  button.Init(&list, 3, 110, 35, 3);
  ASSERT_EQ(button.GetItemCount(), 3);
  EXPECT_EQ(button._GetSelIndex(), 0);
  EXPECT_EQ(button.GetItemName(1), "枡（内枠）");
  EXPECT_EQ(button.GetIndexNo(2), 2);
  button._SetSelIndex(2);
  button.Init(&list, 9, 110, 35, 3);  // longer than the list
  EXPECT_EQ(button.GetItemCount(), 6);
  EXPECT_EQ(button._GetSelIndex(), 2);
  // Index 5 exists among six items but not among the three of the next Init, so the selection
  // falls back to 0.
  button._SetSelIndex(5);
  button.Init(&list, 3, 110, 35, 3);
  EXPECT_EQ(button._GetSelIndex(), 0);
  button.Init(nullptr, 3, 110, 35, 3);
  EXPECT_EQ(button._GetSelIndex(), -1);
}

TEST(ContourCodeList, DefaultsThenWhatWasWrittenWithCodesCutTo16Bits) {
  // The process id in the name keeps test runs at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("ivrel_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string ini = (dir / "KorvaJkn.ini").string();
  bormel::SetJknIniFileName(ini.c_str());

  DmCodeList list;
  // None of these start values is a default, so the checks below pass only if the read filled all
  // three.
  int contSw = -5, splitSw = -5;
  unsigned short splitPrm = 0;
  ASSERT_EQ(DmContaJknRead(&list, &contSw, &splitSw, &splitPrm), 1);
  ASSERT_EQ(list.GetSize(), 5);
  EXPECT_EQ(list[0].kind, 3);
  EXPECT_EQ(list[1].name, "計曲線");
  EXPECT_EQ(list[4].classCode, 7104);
  EXPECT_EQ(contSw, 1);
  EXPECT_EQ(splitSw, 0);
  EXPECT_EQ(splitPrm, 10);

  // Index 2 is stored under key number 3, and index 3 under the Jkn_GCode4 overwritten below.
  list[2].classCode = 7112;
  ASSERT_EQ(DmContaJknWrite(&list, 0, 1, 30), 1);
  // Written past DmContaJknWrite, whose WORD codes could not hold 70000.
  K_WriteProfileInt(ini.c_str(), "DmContaJkn", "Jkn_GCode4", 70000);
  ASSERT_EQ(DmContaJknRead(&list, &contSw, &splitSw, &splitPrm), 1);
  EXPECT_EQ(list.GetSize(), 5);
  EXPECT_EQ(list[2].classCode, 7112);
  EXPECT_EQ(list[3].classCode, 4464);
  EXPECT_EQ(splitSw, 1);
  EXPECT_EQ(splitPrm, 30);
  EXPECT_EQ(DmContaJknRead(nullptr, &contSw, &splitSw, &splitPrm), 0);
  fs::remove_all(dir);
}

TEST(ContourCodeList, SplittingGivesTheCurveItsPolyline) {
  Spline spline;
  spline.Add(PT(0, 0));
  spline.Add(PT(10, 5));
  spline.Add(PT(20, 0));
  ASSERT_EQ(DmSplCurveSplitAuto(&spline, 4), 1);
  POLY curve;
  // Three points went in, so more than three coming out shows that the pieces were divided.
  EXPECT_GT(spline.GetCurve(&curve), 3);
  EXPECT_EQ(DmSplCurveSplitAuto(nullptr, 4), 0);
}

}  // namespace
