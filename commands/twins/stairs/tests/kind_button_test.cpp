// The kind button alone: its rule over two tool tables, the stairs type's
// 48 × 48 tools and the covering kind's 48 × 24 ones.
#include <gtest/gtest.h>

#include "stairs/kind_button.h"

namespace {

const char* const kNames[] = {"タイプ1", "タイプ2", "タイプ3", "タイプ4"};
const UINT kBitmaps[] = {18101, 18102, 18103, 18104};

TEST(KindToolButton, TheSelectedToolGivesTheKindAndOtherKindsSelectTheFirstTool) {
  for (int height : {48, 24}) {
    SCOPED_TRACE(height);
    // The table's last member is left out, so kinds takes its default of 3 and IsKind accepts 1
    // and 2 only.
    CKindToolButton button({kNames, kBitmaps, 3, 48, height, 3, 2});
    EXPECT_EQ(button.GetToolSize().cx, 48);
    EXPECT_EQ(button.GetToolSize().cy, height);
    EXPECT_EQ(button.GetItemCount(), 3);
    // Nothing selected yet reads as the first kind.
    EXPECT_EQ(button._GetSelIndex(), -1);
    EXPECT_EQ(button.GetKind(), 0);

    struct Case {
      int kind, tool, reads;
    };
    // One button goes through the cases in turn, so 0 must move the selection back from tool 2. 3
    // is the first number past the range: 3 < 3 fails and tool 0 is selected.
    for (const Case& c : {Case{1, 1, 1}, Case{2, 2, 2}, Case{0, 0, 0}, Case{7, 0, 0}, Case{-1, 0, 0},
                          Case{3, 0, 0}}) {
      button.SetKind(c.kind);
      EXPECT_EQ(button._GetSelIndex(), c.tool) << "kind " << c.kind;
      EXPECT_EQ(button.GetKind(), c.reads) << "kind " << c.kind;
    }
    // A user's pick selects the tool.
    EXPECT_EQ(button.SelectIndex(2), 1);
    EXPECT_EQ(button.GetKind(), 2);
  }
}

TEST(KindToolButton, ADataNumberBeyondTheThreeKindsReadsAsTheFirst) {
  CKindToolButton button({kNames, kBitmaps, 4, 48, 48, 3, 2});
  // Tool 3 exists and can be picked, but its number fails 3 < 3: it stays selected while GetKind
  // gives 0.
  ASSERT_EQ(button.SelectIndex(3), 1);
  EXPECT_EQ(button.GetKind(), 0);
}

TEST(KindToolButton, ATableMayNameMoreKinds) {
  const char* const names[] = {"タイプ1", "タイプ2", "タイプ3", "タイプ4", "タイプ5", "タイプ6"};
  const UINT bitmaps[] = {6000, 6001, 6002, 6003, 6004, 6005};
  // The closing 6 is kinds. With the default of 3, setting 3 or 5 would select tool 0.
  CKindToolButton button({names, bitmaps, 6, 48, 48, 3, 2, 6});
  for (int kind : {1, 3, 5}) {
    button.SetKind(kind);
    EXPECT_EQ(button._GetSelIndex(), kind);
    EXPECT_EQ(button.GetKind(), kind);
  }
  // 6 < 6 fails, so the selection falls back from tool 5 to tool 0.
  button.SetKind(6);
  EXPECT_EQ(button._GetSelIndex(), 0);
  EXPECT_EQ(button.SelectIndex(4), 1);
  EXPECT_EQ(button.GetKind(), 4);
}

}  // namespace
