/*
 * Reads the system clock in whole milliseconds and converts between such times and calendar
 * fields; fields made by ToFields from an ordinary date pass the checks in FromFields and give the
 * same time back.
 */
#include "platform/clock.h"

namespace teskra::platform {

using namespace std::chrono;

UtcTime SystemClock::Now() const { return time_point_cast<milliseconds>(system_clock::now()); }

UtcFields ToFields(UtcTime time) {
  // floor, so that times before 1970 still split into a day and a time of day.
  const auto day = floor<days>(time);
  const year_month_day date(day);
  // The remainder is never negative: 1 ms before 1970 falls on 1969-12-31 with 86399999 ms left,
  // which splits into 23:59:59.999.
  const hh_mm_ss<milliseconds> time_of_day(time - day);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time_of_day.hours().count()),
          static_cast<int>(time_of_day.minutes().count()),
          static_cast<int>(time_of_day.seconds().count()),
          static_cast<int>(time_of_day.subseconds().count())};
}

std::optional<UtcTime> FromFields(const UtcFields& fields) {
  // Tested while still signed, since the casts below would turn a negative month or day into a
  // huge unsigned value.
  if (fields.month < 1 || fields.month > 12 || fields.day < 1 || fields.day > 31) return std::nullopt;
  const year_month_day date{year{fields.year}, month{static_cast<unsigned>(fields.month)},
                            day{static_cast<unsigned>(fields.day)}};
  // The range test above lets 30 February through; ok() knows the month's length and leap years
  // and rejects it.
  if (!date.ok() || fields.hour < 0 || fields.hour > 23 || fields.minute < 0 || fields.minute > 59 ||
      fields.second < 0 || fields.second > 59 || fields.millisecond < 0 || fields.millisecond > 999) {
    return std::nullopt;
  }
  return UtcTime{sys_days(date)} + hours(fields.hour) + minutes(fields.minute) + seconds(fields.second) +
         milliseconds(fields.millisecond);
}

}  // namespace teskra::platform
