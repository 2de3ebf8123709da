#include "settings/config_text.h"

#include "settings/padded_digits.h"

namespace camtune {
namespace {

// Line 1's "%Y%m%d%H%M%S", one field after another.
struct ClockField {
  int LocalTime::*value;
  std::size_t width;
};
constexpr ClockField kClockFields[] = {
    {&LocalTime::year, 4}, {&LocalTime::month, 2},  {&LocalTime::day, 2},
    {&LocalTime::hour, 2}, {&LocalTime::minute, 2}, {&LocalTime::second, 2},
};

}  // namespace

std::u16string ClockLine(const LocalTime& pressed, std::u16string_view timeUpdate) {
  if (timeUpdate != u"1\n") return std::u16string(kFixedClockLine);
  std::u16string line;
  for (const ClockField& field : kClockFields) {
    AppendPadded(line, static_cast<unsigned>(pressed.*field.value), field.width);
  }
  return line + u'\n';
}

std::u16string ConfigText(const Choices& choices, const LocalTime& pressed) {
  std::u16string text = ClockLine(pressed, choices.Line(Setting::TimeUpdate));
  for (const Setting setting : kFileLineOrder) text += choices.Line(setting);
  return text;
}

}  // namespace camtune
