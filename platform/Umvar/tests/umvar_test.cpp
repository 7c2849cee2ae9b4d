/*
 * Checks form listing against a real temporary folder, and the selection dialog and bracket
 * against scripted answers and counters. Both tests work on process-wide state, so each sets what
 * it relies on.
 */
#include "Umvar/umvar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Umvar/testing.h"
#include "win/files.h"

namespace {

TEST(Umvar, FormsOfAKindInNameOrder) {
  std::string dir = win::CreateTempFolder("umvar");
  ASSERT_FALSE(dir.empty());
  std::filesystem::create_directories(dir + "/147");
  // Created out of order and with a foreign extension: a count of 2 with a.frm first shows both
  // sorting and filtering.
  for (const char* name : {"b.frm", "a.frm", "notes.txt"}) std::ofstream(dir + "/147/" + name) << "x";
  umvar::SetFormFolder(dir);
  EXPECT_EQ(GetFormCnt(147, 0), 2);
  EXPECT_EQ(GetFormCnt(2383, 0), 0);
  CString name;
  ASSERT_TRUE(GetFormFileName(147, 0, name, 0));
  EXPECT_EQ(std::string(name), dir + "/147/a.frm");
  ASSERT_TRUE(GetFormFileName(147, 1, name, 0));
  EXPECT_EQ(std::string(name), dir + "/147/b.frm");
  EXPECT_FALSE(GetFormFileName(147, 2, name, 0));
  EXPECT_EQ(name, "");
  EXPECT_FALSE(GetFormFileName(147, -1, name, 0));
  // The setting outlives the test, so it is cleared before the folder is deleted.
  umvar::SetFormFolder("");
  EXPECT_EQ(GetFormCnt(147, 0), 0);
  std::filesystem::remove_all(dir);
}

TEST(Umvar, TheSelectionIsTheUsersAndTheBracketIsCounted) {
  umvar::ResetRecords();
  umvar::ScriptFormSelect(0);
  EXPECT_EQ(FormSelectDlg(147, 1), 0);
  EXPECT_EQ(FormSelectDlg(2383, 1), 1);  // unscripted: confirmed
  EXPECT_EQ(umvar::FormSelectCalls(), (std::vector<std::pair<int, int>>{{147, 1}, {2383, 1}}));
  FormGlobalStartNotCmp();
  FormGlobalEndNotCmp();
  // The second end has no matching start; counts of 1 and 2 show that the counters are
  // independent.
  FormGlobalEndNotCmp();
  EXPECT_EQ(umvar::GlobalStarts(), 1);
  EXPECT_EQ(umvar::GlobalEnds(), 2);
  umvar::ResetRecords();
  EXPECT_EQ(umvar::GlobalEnds(), 0);
}

}  // namespace
