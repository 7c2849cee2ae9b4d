/*
 * Checks display with a name, without one and after the name is removed.
 */
#include "Mervik/code_display.h"

#include <gtest/gtest.h>

#include "Mervik/testing.h"

namespace {

TEST(BunCodeAndNameDsp, TheCodeWithItsName) {
  mervik::ResetCodeNames();
  mervik::SetCodeName(2101, "真幅道路");
  EXPECT_EQ(BunCodeAndNameDsp(2101), "2101 真幅道路");
  EXPECT_EQ(BunCodeAndNameDsp(0), "0");
  // The largest DWORD must print unsigned, not as -1.
  EXPECT_EQ(BunCodeAndNameDsp(4294967295u), "4294967295");
  mervik::SetCodeName(2101, nullptr);
  EXPECT_EQ(BunCodeAndNameDsp(2101), "2101");
}

}  // namespace
