/*
 * Joins the clock line and the value lines, each bringing its own line feed. A setting with
 * nothing chosen adds no line at all.
 */
#include "settings/config_text.h"

#include "settings/padded_digits.h"

namespace camtune {

std::u16string ClockLine(const LocalTime& pressed, std::u16string_view timeUpdate) {
  // The comparison includes the line feed; an empty line, nothing chosen, also gives the fixed
  // clock.
  if (timeUpdate != u"1\n") return std::u16string(kFixedClockLine);
  std::u16string line;
  // "%Y%m%d%H%M%S": the fields of the shown time without their separators.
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
