#include "settings/starting_choices.h"

namespace camtune {
namespace {

// The Update Date/Time option whose digit is given: '1' YES, '0' NO.
const OptionRow& TimeUpdateOption(char digit) {
  return *FindDigit(Setting::TimeUpdate, digit);
}

}  // namespace

Choices ChoicesFrom(const ConfigContents& file) {
  Choices choices;
  for (const OptionRow* option : file.values) choices.Choose(*option);
  choices.Choose(TimeUpdateOption(file.clock ? '1' : '0'));
  return choices;
}

Choices StartingChoices(const ConfigContents* file, std::span<const OptionRow* const> given) {
  Choices choices = file != nullptr ? ChoicesFrom(*file) : Choices::Defaults();
  for (const OptionRow* option : given) choices.Choose(*option);
  return choices;
}

}  // namespace camtune
