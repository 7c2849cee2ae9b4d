#include "Yelmor/yelmor.h"

#include <gtest/gtest.h>

#include "Yelmor/testing.h"

namespace {

TEST(Yelmor, PointsAsReportsNameThem) {
  CYelmor db;
  yelmor::SetPoint(db, 7, "T7", "基準");
  yelmor::SetPoint(db, 8, "T8", "");
  struct Case {
    int kind;
    LONG no;
    BOOL found;
    const char* name;
  };
  const Case cases[] = {{1, 7, TRUE, "T7"}, {2, 7, TRUE, "基準"}, {3, 7, TRUE, "T7 基準"},
                        {3, 8, TRUE, "T8"}, {4, 7, FALSE, ""},    {3, 9, FALSE, ""}};
  for (const Case& c : cases) {
    CString name("old");
    EXPECT_EQ(db.GetReportNoName(c.kind, c.no, name), c.found) << c.kind << " " << c.no;
    EXPECT_EQ(name, c.name) << c.kind << " " << c.no;
  }
}

}  // namespace
