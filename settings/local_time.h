// A moment on the local clock, as the config file's clock line carries it.
#pragma once

#include <cstddef>

#include "settings/padded_digits.h"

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

// A time's fields in the order its texts write them: the digits of each and the
// character the shown form puts before it.
struct ClockField {
  int LocalTime::*value;
  std::size_t width;
  char separatorBefore;  // 0: none
};
inline constexpr ClockField kClockFields[] = {
    {&LocalTime::year, 4, 0},   {&LocalTime::month, 2, '-'},  {&LocalTime::day, 2, '-'},
    {&LocalTime::hour, 2, ' '}, {&LocalTime::minute, 2, ':'}, {&LocalTime::second, 2, ':'},
};

// time as "%Y-%m-%d %H:%M:%S": the window's clock box and "show" write it so.
template <class String>
String ShownTime(const LocalTime& time) {
  using Char = typename String::value_type;
  String text;
  for (const ClockField& field : kClockFields) {
    if (field.separatorBefore != 0) text += static_cast<Char>(field.separatorBefore);
    AppendPadded(text, static_cast<unsigned>(time.*field.value), field.width);
  }
  return text;
}

}  // namespace camtune
