#pragma once
// The time of day in UTC with milliseconds, behind an interface so that tests
// set the time instead of waiting for it.

#include <chrono>
#include <optional>

namespace teskra::platform {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual UtcTime Now() const = 0;
};

class SystemClock : public Clock {
 public:
  UtcTime Now() const override;
};

// A clock that stands still until a test moves it.
class ManualClock : public Clock {
 public:
  explicit ManualClock(UtcTime start = UtcTime{}) : now_(start) {}
  UtcTime Now() const override { return now_; }
  void Set(UtcTime time) { now_ = time; }
  void Advance(std::chrono::milliseconds step) { now_ += step; }

 private:
  UtcTime now_;
};

// A UTC time split into calendar fields (month 1-12, day 1-31).
struct UtcFields {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  friend bool operator==(const UtcFields&, const UtcFields&) = default;
};

UtcFields ToFields(UtcTime time);
// The time of the fields; the date must exist and each field be in range.
std::optional<UtcTime> FromFields(const UtcFields& fields);

}  // namespace teskra::platform
