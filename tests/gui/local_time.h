// The local time as the test sees it, in the program's two text forms.
#pragma once

#include <windows.h>

#include <string>

namespace camtune::gui {

SYSTEMTIME LocalNow();

SYSTEMTIME AddSeconds(const SYSTEMTIME& time, int seconds);

// "%Y%m%d%H%M%S", the config file's clock line without its line feed.
std::string CompactStamp(const SYSTEMTIME& time);

// "%Y-%m-%d %H:%M:%S", the clock box.
std::wstring ClockText(const SYSTEMTIME& time);

// The clock box's text turned into the compact form ("" if it is not a time).
std::string CompactFromClockText(const std::wstring& text);

}  // namespace camtune::gui
