/*
 * Checks the joined path and, case by case, that a refused call returns 0 with the output emptied.
 */
#include "Hestor/partspath.h"

#include <gtest/gtest.h>

namespace {

TEST(MakePartsFilePath, RootFolderAndNameOrNothing) {
  CString out = "old";
  EXPECT_EQ(MakePartsFilePath(out, PARTSFILE_SPCLN, "C:\\Parts", "fence", "a.spl"), 1);
  EXPECT_STREQ(out, "C:\\Parts\\fence\\a.spl");
  struct Case {
    int kind;
    const char *root, *folder, *name;
  };
  const Case refused[] = {{1, "", "fence", "a.spl"}, {1, "C:", "", "a.spl"}, {1, "C:", "fence", ""},
                          {1, nullptr, "fence", "a.spl"}, {1, "C:", nullptr, "a.spl"}, {1, "C:", "fence", nullptr},
                          {2, "C:", "fence", "a.spl"}};
  for (const Case& c : refused) {
    // Refilled for each case, so the empty string below comes from this call and not from the case
    // before.
    out = "old";
    EXPECT_EQ(MakePartsFilePath(out, c.kind, c.root, c.folder, c.name), 0);
    EXPECT_STREQ(out, "");
  }
}

}  // namespace
