/*
 * Stops the clock at a local time, reads it back, tries an impossible date and then returns to the
 * system clock; the steps share one clock state, so their order matters.
 */
#include "win/testing.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, ASetClockStandsStillAndGivesItsTimeBack) {
  SYSTEMTIME t{2006, 12, 0, 5, 17, 34, 28, 250};
  ASSERT_TRUE(win::SetLocalClock(t));
  SYSTEMTIME got{};
  GetLocalTime(&got);
  EXPECT_EQ(got.wYear, 2006);
  EXPECT_EQ(got.wMonth, 12);
  EXPECT_EQ(got.wDay, 5);
  EXPECT_EQ(got.wDayOfWeek, 2);  // a Tuesday
  EXPECT_EQ(got.wHour, 17);
  EXPECT_EQ(got.wMinute, 34);
  EXPECT_EQ(got.wSecond, 28);
  EXPECT_EQ(got.wMilliseconds, 250);
  std::time_t now = win::Now();
  EXPECT_EQ(win::Now(), now);

  win::SetClock(0);
  GetSystemTime(&got);
  EXPECT_EQ(got.wYear, 1970);
  EXPECT_EQ(got.wDayOfWeek, 4);  // a Thursday
  EXPECT_EQ(got.wHour, 0);

  // April has 30 days, so this is refused and the clock still stands at the 0 set above.
  SYSTEMTIME bad{2006, 4, 0, 31, 0, 0, 0, 0};
  EXPECT_FALSE(win::SetLocalClock(bad));
  EXPECT_EQ(win::Now(), 0);

  win::ResetClock();
  EXPECT_GT(win::Now(), 1600000000);
}

}  // namespace
