/*
 * Checks the class values through the public calls, with scripts standing in for the user. Each
 * script must be registered before SetDMKubunDlg, which runs it while the dialog is open.
 */
#include "Gelvar/kubun.h"

#include <gtest/gtest.h>

#include "Gelvar/testing.h"
#include "mfc/testing.h"
#include "win/messagebox.h"
#include "win/testing.h"

namespace {

struct Values {
  // 99 differs from the values the tests expect, so a member that was not written shows up.
  unsigned short accuracy = 99, area = 99, info = 99;
};

Values Read() {
  Values v;
  EXPECT_EQ(GetDMKubunData(&v.accuracy, &v.area, &v.info), 1);
  return v;
}

// The values and the records of dialogs and message boxes outlive a test, so each test starts by
// resetting them.
class Kubun : public ::testing::Test {
 protected:
  void SetUp() override {
    gelvar::SetKubunData(0, 0, 0);
    mfc::ResetRecords();
    win::ResetMessageBoxes();
  }
};

TEST_F(Kubun, ValuesAreReadThroughTheirPointersOnly) {
  Values v = Read();
  EXPECT_EQ(v.accuracy, 0);
  EXPECT_EQ(v.info, 0);
  gelvar::SetKubunData(3, 12, 7);
  unsigned short area = 0;
  EXPECT_EQ(GetDMKubunData(nullptr, &area, nullptr), 1);
  EXPECT_EQ(area, 12);
}

TEST_F(Kubun, TheDialogShowsTheValuesAndOkStoresWhatWasTyped) {
  gelvar::SetKubunData(1, 2, 3);
  mfc::ScriptModal([](CDialog& d) {
    CString text;
    d.GetDlgItemText(gelvar::IDC_AREACLASS, text);
    EXPECT_EQ(text, "2");
    // The script that AnswerKubun returns is called directly, inside the one that first checks the
    // shown text.
    gelvar::AnswerKubun(4, 5, 65535)(d);
  });
  EXPECT_EQ(SetDMKubunDlg(nullptr), IDOK);
  Values v = Read();
  EXPECT_EQ(v.accuracy, 4);
  EXPECT_EQ(v.area, 5);
  EXPECT_EQ(v.info, 65535);
  auto modal = mfc::ModalRecords();
  ASSERT_EQ(modal.size(), 1u);
  EXPECT_EQ(modal[0].caption, "精度区分・地域分類");
}

TEST_F(Kubun, CancelAndRefusedNumbersKeepTheValues) {
  gelvar::SetKubunData(1, 2, 3);
  mfc::ScriptModalAnswer(IDCANCEL);
  EXPECT_EQ(SetDMKubunDlg(nullptr), IDCANCEL);
  // 70000 does not fit: OK is refused with a message and the user leaves with Esc.
  mfc::ScriptModal([](CDialog& d) {
    // This 4 is valid by itself; that accuracy is still 1 afterwards shows that nothing is stored
    // in part.
    d.SetDlgItemText(gelvar::IDC_ACCURACY, "4");
    d.SetDlgItemText(gelvar::IDC_INFOCLASS, "70000");
    mfc::UserClick(::GetDlgItem(d.m_hWnd, IDOK));
  });
  EXPECT_EQ(SetDMKubunDlg(nullptr), IDCANCEL);
  EXPECT_FALSE(win::MessageBoxRecords().empty());
  Values v = Read();
  EXPECT_EQ(v.accuracy, 1);
  EXPECT_EQ(v.info, 3);
}

}  // namespace
