/*
 * Builds the clock text from a table: each row gives a separator, a SYSTEMTIME member and a width,
 * appended in table order, so 5 March 2024, 7:08:09 becomes "2024-03-05 07:08:09".
 */
#include "app/clock_text.h"

#include "settings/padded_digits.h"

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

}  // namespace

std::wstring ClockText(const SYSTEMTIME& time) {
  std::wstring text;
  for (const ClockField& field : kClockFields) {
    if (field.separatorBefore != 0) text += field.separatorBefore;
    camtune::AppendPadded(text, time.*field.value, field.width);
  }
  return text;
}
