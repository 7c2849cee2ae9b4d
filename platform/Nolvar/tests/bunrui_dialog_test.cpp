/*
 * Runs a choice, a cancel and an unscripted opening in turn, then checks the records and that
 * Reset clears them.
 */
#include "Nolvar/bunrui_dialog.h"

#include <gtest/gtest.h>

#include "Nolvar/testing.h"

namespace {

TEST(OpenBunruiitiranDlg, AnswersAsScriptedAndRecordsEachOpening) {
  nolvar::Reset();
  nolvar::ScriptChoice(2101);
  nolvar::ScriptCancel();
  DWORD code = 1000;
  EXPECT_NE(OpenBunruiitiranDlg(nullptr, code), 0);
  EXPECT_EQ(code, 2101u);
  EXPECT_EQ(OpenBunruiitiranDlg(nullptr, code), 0);  // cancelled
  // The cancel keeps 2101 from the first choice, not the initial 1000.
  EXPECT_EQ(code, 2101u);
  EXPECT_EQ(OpenBunruiitiranDlg(nullptr, code), 0);  // unscripted: closed
  auto openings = nolvar::Openings();
  ASSERT_EQ(openings.size(), 3u);
  EXPECT_EQ(openings[0].code, 1000u);
  EXPECT_EQ(openings[0].chosen, 2101u);
  EXPECT_EQ(openings[1].result, 0);
  // A null parent is recorded as a null window.
  EXPECT_EQ(openings[2].parent, nullptr);
  nolvar::Reset();
  EXPECT_TRUE(nolvar::Openings().empty());
}

}  // namespace
