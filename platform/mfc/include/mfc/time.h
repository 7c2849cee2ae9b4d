// The class library's time value: seconds since 1970-01-01 00:00 UTC, read
// in local time. The current time comes from the layer's clock (win/clock.h),
// which tests can set.
#pragma once

#include <ctime>

#include "win/export.h"
#include "win/types.h"

class PLATFORM_API CTime {
 public:
  CTime() = default;
  CTime(std::time_t time) : time_(time) {}
  // A local time; an invalid one gives time 0.
  CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

  static CTime GetCurrentTime();

  std::time_t GetTime() const { return time_; }
  // The local time of this value into `out`, which is returned.
  std::tm* GetLocalTm(std::tm* out) const;
  int GetYear() const;
  int GetMonth() const;      // 1..12
  int GetDay() const;        // 1..31
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 = Sunday .. 7 = Saturday

  bool operator==(const CTime& o) const { return time_ == o.time_; }
  bool operator<(const CTime& o) const { return time_ < o.time_; }

 private:
  std::tm Local() const;

  std::time_t time_ = 0;
};
