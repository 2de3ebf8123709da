/*
 * Reads and shifts local times and turns them into zero-padded text, so that stamps of the same
 * form sort in time order.
 */
#include "local_time.h"

#include <cstdio>
#include <regex>

namespace camtune::gui {

SYSTEMTIME LocalNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return now;
}

// Goes through 100-nanosecond ticks so that borrows cross minutes, days and years: midnight on 1
// January with -1 gives 23:59:59 on 31 December. A negative product wraps when added to the
// unsigned count, which still yields the right sum.
SYSTEMTIME AddSeconds(const SYSTEMTIME& time, int seconds) {
  constexpr LONGLONG kTicksPerSecond = 10'000'000;
  FILETIME file;
  SystemTimeToFileTime(&time, &file);
  ULARGE_INTEGER ticks{{file.dwLowDateTime, file.dwHighDateTime}};
  ticks.QuadPart += seconds * kTicksPerSecond;
  file = {ticks.LowPart, ticks.HighPart};
  SYSTEMTIME shifted;
  FileTimeToSystemTime(&file, &shifted);
  return shifted;
}

std::string CompactStamp(const SYSTEMTIME& t) {
  char text[32];
  std::snprintf(text, sizeof(text), "%04u%02u%02u%02u%02u%02u", t.wYear, t.wMonth, t.wDay, t.wHour,
                t.wMinute, t.wSecond);
  return text;
}

std::wstring ClockText(const SYSTEMTIME& t) {
  wchar_t text[32];
  std::swprintf(text, std::size(text), L"%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay,
                t.wHour, t.wMinute, t.wSecond);
  return text;
}

std::string CompactFromClockText(const std::wstring& text) {
  static const std::wregex form(LR"((\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d))");
  std::wsmatch parts;
  if (!std::regex_match(text, parts, form)) return "";
  std::string compact;
  // Starts at 1 because parts[0] is the whole match, separators included.
  for (size_t i = 1; i < parts.size(); ++i) {
    for (wchar_t digit : parts[i].str()) compact += static_cast<char>(digit);
  }
  return compact;
}

}  // namespace camtune::gui
