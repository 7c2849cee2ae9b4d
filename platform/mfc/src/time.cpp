/*
 * Converts between local calendar fields and a stored time_t. The constructor goes through mktime,
 * which normalises fields out of range, and the getters break the stored value down again on each
 * call, undoing the offsets of std::tm.
 */
#include "mfc/time.h"

#include "win/clock.h"

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative dst leaves it to mktime whether summer time applies.
  tm.tm_isdst = dst;
  std::time_t t = std::mktime(&tm);
  // mktime's failure value -1 is stored as 0.
  time_ = t == static_cast<std::time_t>(-1) ? 0 : t;
}

CTime CTime::GetCurrentTime() { return CTime(win::Now()); }

std::tm CTime::Local() const {
  std::tm tm{};
  ::localtime_r(&time_, &tm);
  return tm;
}

std::tm* CTime::GetLocalTm(std::tm* out) const {
  if (out != nullptr) *out = Local();
  return out;
}

int CTime::GetYear() const { return Local().tm_year + 1900; }
int CTime::GetMonth() const { return Local().tm_mon + 1; }
int CTime::GetDay() const { return Local().tm_mday; }
int CTime::GetHour() const { return Local().tm_hour; }
int CTime::GetMinute() const { return Local().tm_min; }
int CTime::GetSecond() const { return Local().tm_sec; }
int CTime::GetDayOfWeek() const { return Local().tm_wday + 1; }
