// The byte-limited cut and the settings dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Tavik/cut_text.h"
#include "Tavik/dialogs.h"
#include "Tavik/settings_dialog.h"
#include "mfc/testing.h"
#include "win/testing.h"

namespace {

// The cut is counted in bytes, and a character that would straddle the limit is dropped whole. "表"
// cut to 1 byte is therefore empty, while 28 letters and "表" fill 30 exactly. A limit of zero or
// less gives an empty text.
TEST(CutTextDbcs, NeverEndsInsideADoubleByteCharacter) {
  struct Case {
    std::string text;
    int bytes;
    std::string cut;
  } cases[] = {
      {std::string(29, 'a') + "表", 30, std::string(29, 'a')},  // 31 bytes, the 30th and 31st one character
      {std::string(30, 'a') + "b", 30, std::string(30, 'a')},
      {"表表表表表表表表表表表表表表表a", 30, "表表表表表表表表表表表表表表表"},
      {std::string(28, 'a') + "表", 30, std::string(28, 'a') + "表"},
      {"short", 30, "short"},
      {"表", 1, ""},
      {"abc", 0, ""},
      {"abc", -5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CutTextDbcs(CString(c.text), c.bytes), CString(c.cut)) << c.text;
}

// The clock is fixed in 2031, a year that no test types, so a year of 2031 can only be the
// replacement. The dialog works on record_ through a pointer, and the tests check what it stored
// there.
class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    mfc::ResetRecords();
    win::SetLocalClock(SYSTEMTIME{2031, 5, 0, 6, 10, 20, 30, 0});
    std::strcpy(record_.OrgName, "国土地理院");
    record_.BookYear = 2005;
    std::strcpy(record_.BookName, "作業規程");
  }
  void TearDown() override {
    // The clock setting is not part of the fixture object and would otherwise outlast the test.
    win::ResetClock();
    mfc::ResetRecords();
  }
  // Runs the dialog on the record with `script` as its user.
  INT_PTR Run(mfc::ModalScript script) {
    // The script has to be queued before DoModal, which runs it while the dialog is open.
    mfc::ScriptModal(std::move(script));
    CTavikSettingDlg dialog(&record_, nullptr);
    return dialog.DoModal();
  }
  // The packed record's year, read as a value.
  int Year() const { return record_.BookYear; }
  static std::string Text(CDialog& d, int id) { return mfc::DescribeWindow(::GetDlgItem(d.m_hWnd, id)).text; }
  // The focus moves first, so typing in one field also makes the field before it handle being
  // left.
  static void Type(CDialog& d, int id, const std::string& text) {
    ::SetFocus(::GetDlgItem(d.m_hWnd, id));
    ::SetDlgItemTextA(d.m_hWnd, id, text.c_str());
  }

  TavikSettingRecord record_{};
};

TEST_F(Settings, TheRecordFillsTheFieldsAndOkStoresThemCut) {
  // 31 bytes, one more than the limit, with the last character across it: the result is 29 bytes,
  // not 30.
  std::string name31 = std::string(29, 'a') + "表";
  EXPECT_EQ(Run([&](CDialog& d) {
              EXPECT_EQ(Text(d, IDC_SET_ORGNAME), "国土地理院");
              EXPECT_EQ(Text(d, IDC_SET_YEAR), "2005");
              EXPECT_EQ(Text(d, IDC_SET_BOOKNAME), "作業規程");
              EXPECT_EQ(mfc::DescribeWindow(::GetDlgItem(d.m_hWnd, IDC_SET_YEAR_SPIN)).pos, 2005);
              Type(d, IDC_SET_ORGNAME, name31);
              Type(d, IDC_SET_YEAR, "2010");  // leaving the name cuts it
              EXPECT_EQ(Text(d, IDC_SET_ORGNAME), std::string(29, 'a'));
              // 40 bytes of single-byte letters are cut to exactly 30, since no character
              // straddles the limit.
              Type(d, IDC_SET_BOOKNAME, std::string(40, 'b'));
              ASSERT_TRUE(mfc::UserKey(VK_RETURN));  // still in the field: OK cuts it
            }),
            IDOK);
  EXPECT_EQ(std::string(record_.OrgName), std::string(29, 'a'));
  EXPECT_EQ(Year(), 2010);
  EXPECT_EQ(std::string(record_.BookName), std::string(30, 'b'));
  EXPECT_EQ(mfc::ModalRecords().back().caption, "設定");
  EXPECT_EQ(mfc::ModalRecords().back().templateId, IDD_TAVIK_SETTING);
}

TEST_F(Settings, AYearOutsideItsRangeBecomesTheCurrentYearOnLeavingAndOnEnter) {
  // 67436 - 65536 is 1900, so a check made after narrowing to 16 bits would accept it. "x" is not
  // a number at all.
  for (const char* typed : {"1850", "67436", "2101", "x"}) {  // 67436 reads as 1900 in 16 bits
    EXPECT_EQ(Run([typed](CDialog& d) {
                Type(d, IDC_SET_YEAR, typed);
                ::SetFocus(::GetDlgItem(d.m_hWnd, IDC_SET_BOOKNAME));
                EXPECT_EQ(Text(d, IDC_SET_YEAR), "2031") << typed;
                // The bad year is typed again because leaving the field has already replaced it.
                // Enter keeps the focus where it is, so OK has to make the check itself.
                Type(d, IDC_SET_YEAR, typed);
                ASSERT_TRUE(mfc::UserKey(VK_RETURN));  // Enter leaves no field
              }),
              IDOK);
    EXPECT_EQ(Year(), 2031) << typed;
  }
  // The lower bound itself is a valid year and must survive both leaving the field and OK.
  EXPECT_EQ(Run([](CDialog& d) {
              Type(d, IDC_SET_YEAR, "1900");
              ::SetFocus(::GetDlgItem(d.m_hWnd, IDC_SET_BOOKNAME));
              EXPECT_EQ(Text(d, IDC_SET_YEAR), "1900");
            }),
            IDOK);
  EXPECT_EQ(Year(), 1900);
}

TEST_F(Settings, CancelKeepsTheRecordAsItWas) {
  // Without a NUL in the record, filling the fields must stop at the size of each array rather
  // than at a terminator.
  std::memset(&record_, 0x7E, sizeof record_);  // not even terminated
  record_.OrgName[5] = '\x81';                   // a lead byte alone in the name
  TavikSettingRecord before = record_;
  EXPECT_EQ(Run([](CDialog& d) {
              EXPECT_EQ(Text(d, IDC_SET_ORGNAME).size(), 31u);  // the field holds at most the record's bytes
              Type(d, IDC_SET_ORGNAME, "changed");
              Type(d, IDC_SET_YEAR, "2000");
              ASSERT_TRUE(mfc::UserKey(VK_ESCAPE));
            }),
            IDCANCEL);
  // Compared as raw bytes, because the unterminated names cannot be compared as strings.
  EXPECT_EQ(std::memcmp(&record_, &before, sizeof record_), 0);
  CTavikSettingDlg empty(nullptr, nullptr);  // no record: nothing to fill or store
  EXPECT_EQ(empty.DoModal(), IDOK);
}

}  // namespace
