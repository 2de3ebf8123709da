#include "app/clock_text.h"

namespace {

// The clock box's "%Y-%m-%d %H:%M:%S", one field after another.
struct ClockField {
  wchar_t separatorBefore;  // 0: none
  WORD SYSTEMTIME::*value;
  size_t width;
};
constexpr ClockField kClockFields[] = {
    {0, &SYSTEMTIME::wYear, 4},    {L'-', &SYSTEMTIME::wMonth, 2},  {L'-', &SYSTEMTIME::wDay, 2},
    {L' ', &SYSTEMTIME::wHour, 2}, {L':', &SYSTEMTIME::wMinute, 2}, {L':', &SYSTEMTIME::wSecond, 2},
};

// Digits by hand: to_wstring and the printf family would bring a whole
// number formatting engine into the program for this one line.
void AppendPadded(std::wstring& text, unsigned value, size_t width) {
  std::wstring digits;
  do {
    digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + value % 10));
    value /= 10;
  } while (value != 0);
  if (digits.size() < width) text.append(width - digits.size(), L'0');
  text += digits;
}

}  // namespace

std::wstring ClockText(const SYSTEMTIME& time) {
  std::wstring text;
  for (const ClockField& field : kClockFields) {
    if (field.separatorBefore != 0) text += field.separatorBefore;
    AppendPadded(text, time.*field.value, field.width);
  }
  return text;
}
