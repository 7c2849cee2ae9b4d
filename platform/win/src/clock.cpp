/*
 * Serves the current time, as seconds or as calendar fields, from the system clock or from a time
 * a caller has set. Now, GetLocalTime and GetSystemTime go through Read, which prefers the set
 * time. A set time stands still until it is set again or ResetClock hands the reading back to the
 * system. One mutex guards the shared record.
 */
#include "win/clock.h"
#include "win/testing.h"

#include <mutex>

namespace {

struct Clock {
  std::mutex mutex;
  bool set = false;
  std::time_t seconds = 0;
  int milliseconds = 0;
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}

// Both outputs come from one source in one step, so the milliseconds belong to the seconds
// returned with them.
void Read(std::time_t* seconds, int* milliseconds) {
  Clock& c = TheClock();
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    if (c.set) {
      *seconds = c.seconds;
      *milliseconds = c.milliseconds;
      return;
    }
  }
  timespec ts;
  ::clock_gettime(CLOCK_REALTIME, &ts);
  *seconds = ts.tv_sec;
  *milliseconds = static_cast<int>(ts.tv_nsec / 1000000);
}

// tm counts years from 1900 and months from 0, so tm_year 124 and tm_mon 0 become 2024 and 1.
// Weekdays need no shift: both sides count from Sunday as 0.
void Fill(const std::tm& tm, int milliseconds, LPSYSTEMTIME out) {
  out->wYear = static_cast<WORD>(tm.tm_year + 1900);
  out->wMonth = static_cast<WORD>(tm.tm_mon + 1);
  out->wDayOfWeek = static_cast<WORD>(tm.tm_wday);
  out->wDay = static_cast<WORD>(tm.tm_mday);
  out->wHour = static_cast<WORD>(tm.tm_hour);
  out->wMinute = static_cast<WORD>(tm.tm_min);
  out->wSecond = static_cast<WORD>(tm.tm_sec);
  out->wMilliseconds = static_cast<WORD>(milliseconds);
}

}  // namespace

namespace win {

std::time_t Now() {
  std::time_t seconds;
  int ms;
  Read(&seconds, &ms);
  return seconds;
}

void SetClock(std::time_t now) {
  Clock& c = TheClock();
  std::lock_guard<std::mutex> lock(c.mutex);
  c.set = true;
  c.seconds = now;
  c.milliseconds = 0;
}

bool SetLocalClock(const SYSTEMTIME& local) {
  if (local.wMonth < 1 || local.wMonth > 12 || local.wDay < 1 || local.wDay > 31 || local.wHour > 23 ||
      local.wMinute > 59 || local.wSecond > 59 || local.wMilliseconds > 999 || local.wYear < 1601) {
    return false;
  }
  std::tm tm{};
  tm.tm_year = local.wYear - 1900;
  tm.tm_mon = local.wMonth - 1;
  tm.tm_mday = local.wDay;
  tm.tm_hour = local.wHour;
  tm.tm_min = local.wMinute;
  tm.tm_sec = local.wSecond;
  // -1 lets mktime work out whether daylight saving time applies at that local time.
  tm.tm_isdst = -1;
  // mktime rewrites tm in place, so the requested day and month are kept aside for the comparison
  // below.
  std::tm asked = tm;
  std::time_t t = std::mktime(&tm);
  // mktime moves a day beyond the month's end (31 April) into the next month.
  if (t == static_cast<std::time_t>(-1) || tm.tm_mday != asked.tm_mday || tm.tm_mon != asked.tm_mon) return false;
  // Reached only after the checks have passed; a refused time leaves the clock as it was.
  Clock& c = TheClock();
  std::lock_guard<std::mutex> lock(c.mutex);
  c.set = true;
  c.seconds = t;
  c.milliseconds = local.wMilliseconds;
  return true;
}

void ResetClock() {
  Clock& c = TheClock();
  std::lock_guard<std::mutex> lock(c.mutex);
  // Clearing the flag is enough, as Read ignores the stored values without it.
  c.set = false;
}

}  // namespace win

namespace {
void ReadCalendar(LPSYSTEMTIME time, bool local) {
  if (time == nullptr) return;
  std::time_t seconds;
  int ms;
  Read(&seconds, &ms);
  std::tm tm{};
  if (local) {
    ::localtime_r(&seconds, &tm);
  } else {
    ::gmtime_r(&seconds, &tm);
  }
  Fill(tm, ms, time);
}
}  // namespace

void GetLocalTime(LPSYSTEMTIME time) { ReadCalendar(time, true); }
void GetSystemTime(LPSYSTEMTIME time) { ReadCalendar(time, false); }
