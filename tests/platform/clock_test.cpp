/*
 * Checks the system clock against readings taken around it, a manual clock that stands still
 * between calls, and the conversion between a UTC time and its calendar fields in both directions.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace teskra::platform {
namespace {

using namespace std::chrono;

TEST(Clock, SystemClockGivesTheTimeOfDayInMilliseconds) {
  // Cut to whole milliseconds like the clock's own answer: an uncut reading of 5.7 ms would lie
  // after a Now() of 5 ms taken within the same millisecond.
  const auto before = time_point_cast<milliseconds>(system_clock::now());
  const UtcTime now = SystemClock().Now();
  const auto after = time_point_cast<milliseconds>(system_clock::now());
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
  ManualClock clock(UtcTime{milliseconds{1000}});
  EXPECT_EQ(clock.Now(), UtcTime{milliseconds{1000}});
  clock.Advance(milliseconds{250});
  EXPECT_EQ(clock.Now(), UtcTime{milliseconds{1250}});
  clock.Set(UtcTime{milliseconds{5}});
  EXPECT_EQ(clock.Now().time_since_epoch().count(), 5);
}

TEST(Clock, FieldsSplitAndJoinTheCalendar) {
  // 1 700 000 000 s = 19 675 days (to 2023-11-14) + 80 000 s (22:13:20).
  const struct {
    long long ms_since_epoch;
    UtcFields fields;
  } cases[] = {
      {1'700'000'000'123LL, {2023, 11, 14, 22, 13, 20, 123}},
      {0, {1970, 1, 1, 0, 0, 0, 0}},
      {-1, {1969, 12, 31, 23, 59, 59, 999}},
      {951'782'400'000LL, {2000, 2, 29, 0, 0, 0, 0}},  // 11 016 days: the leap day of 2000
  };
  // The row at -1 ms needs rounding down, not toward zero: it belongs to the last millisecond of
  // the day before the epoch.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.ms_since_epoch);
    const UtcTime time{milliseconds{row.ms_since_epoch}};
    EXPECT_EQ(ToFields(time), row.fields);
    EXPECT_EQ(FromFields(row.fields), time);
  }
  // 2023 is no leap year, and the other three each put one field just past its range; such fields
  // give no time instead of rolling over.
  EXPECT_EQ(FromFields({2023, 2, 29, 0, 0, 0, 0}), std::nullopt);
  EXPECT_EQ(FromFields({2023, 13, 1, 0, 0, 0, 0}), std::nullopt);
  EXPECT_EQ(FromFields({2023, 1, 1, 24, 0, 0, 0}), std::nullopt);
  EXPECT_EQ(FromFields({2023, 1, 1, 0, 0, 0, 1000}), std::nullopt);
}

}  // namespace
}  // namespace teskra::platform
