#pragma once
// The wall clock, injectable: the program reads the system's local time, tests drive a
// manual clock.

namespace platform {

struct LocalDateTime {
  int year, month, day;
  int weekday;  // 0 = Monday
  int hour, minute, second;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
  // The same instant in universal time; a clock without a zone (a test's) gives its own.
  virtual LocalDateTime UtcNow() const { return Now(); }
};

// The system's local time.
class SystemClock final : public Clock {
 public:
  LocalDateTime Now() const override;
  LocalDateTime UtcNow() const override;
};

}  // namespace platform
