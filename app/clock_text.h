// The clock box's text.
#pragma once

#include <windows.h>

#include <string>

// time as "%Y-%m-%d %H:%M:%S".
std::wstring ClockText(const SYSTEMTIME& time);
