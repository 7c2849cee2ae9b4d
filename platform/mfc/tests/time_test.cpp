/*
 * Sets the layer's clock to a fixed local time and checks that CTime reads it back field by field.
 */
#include "mfc/time.h"

#include <gtest/gtest.h>

#include "win/testing.h"

namespace {

TEST(CTime, TheCurrentTimeComesFromTheLayersClock) {
  // The third field is the weekday, given as 0; the 3 expected below therefore comes from the
  // date, counting Sunday as 1.
  SYSTEMTIME t{2006, 12, 0, 5, 17, 34, 28, 0};
  ASSERT_TRUE(win::SetLocalClock(t));
  CTime now = CTime::GetCurrentTime();
  EXPECT_EQ(now.GetYear(), 2006);
  EXPECT_EQ(now.GetMonth(), 12);
  EXPECT_EQ(now.GetDay(), 5);
  EXPECT_EQ(now.GetHour(), 17);
  EXPECT_EQ(now.GetMinute(), 34);
  EXPECT_EQ(now.GetSecond(), 28);
  EXPECT_EQ(now.GetDayOfWeek(), 3);  // Tuesday
  std::tm tm{};
  EXPECT_EQ(now.GetLocalTm(&tm)->tm_year + 1900, 2006);
  EXPECT_EQ(CTime(2006, 12, 5, 17, 34, 28), now);
  // The clock is shared by the whole process, so the fixed time must not outlive the test.
  win::ResetClock();
}

}  // namespace
