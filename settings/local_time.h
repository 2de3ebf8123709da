// A moment on the local clock, as the config file's clock line carries it.
#pragma once

namespace camtune {

// A local date and time, whole seconds.
struct LocalTime {
  int year;
  int month;   // 1..12
  int day;     // 1..31
  int hour;    // 0..23
  int minute;  // 0..59
  int second;  // 0..59
};

// The clock now, in local time; each file backend reads its platform's clock.
LocalTime CurrentLocalTime();

}  // namespace camtune
