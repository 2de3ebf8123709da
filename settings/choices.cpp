/*
 * Keeps one value line per setting in an array indexed by the setting's enumerator. Defaults and
 * Choose both go through SetLine, so a later choice for a setting replaces the earlier one.
 */
#include "settings/choices.h"

#include <cstddef>

namespace camtune {
namespace {

std::size_t Slot(Setting setting) {
  return static_cast<std::size_t>(setting);
}

}  // namespace

Choices Choices::Defaults() {
  Choices defaults;
  for (const OptionRow& option : kOptions) {
    if (option.isDefault) defaults.Choose(option);
  }
  return defaults;
}

void Choices::Choose(const OptionRow& option) {
  SetLine(option.setting, ValueLine(option));
}

void Choices::SetLine(Setting setting, std::u16string_view valueLine) {
  lines_[Slot(setting)] = valueLine;
}

const std::u16string& Choices::Line(Setting setting) const {
  return lines_[Slot(setting)];
}

}  // namespace camtune
