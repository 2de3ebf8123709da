// The config file's text for a set of choices and a clock: the clock line, then
// the value lines in file order. It reads no store and no clock, so the window,
// the command line and the browser page all get their text from here.
#pragma once

#include <string>
#include <string_view>

#include "settings/choices.h"
#include "settings/local_time.h"

namespace camtune {

// Line 1 when the camera is not to take the time: it keeps its own clock.
inline constexpr std::u16string_view kFixedClockLine = u"20000101000000\n";

// Line 1 of the file: the time as "%Y%m%d%H%M%S" and a line feed when
// timeUpdate is exactly "1\n", else kFixedClockLine.
std::u16string ClockLine(const LocalTime& pressed, std::u16string_view timeUpdate);

// The clock line for pressed and the seven value lines of choices.
std::u16string ConfigText(const Choices& choices, const LocalTime& pressed);

}  // namespace camtune
