/*
 * Builds a full set of choices in layers: first the defaults or a file's values, then the clock
 * choice that file implies, and last the given options, so that the later layer decides.
 */
#include "settings/starting_choices.h"

namespace camtune {

const OptionRow& TimeUpdateOf(const ConfigContents& file) {
  return *FindDigit(Setting::TimeUpdate, file.clock ? '1' : '0');
}

Choices ChoicesFrom(const ConfigContents& file) {
  Choices choices;
  for (const OptionRow* option : file.values) choices.Choose(*option);
  choices.Choose(TimeUpdateOf(file));
  return choices;
}

Choices StartingChoices(const ConfigContents* file, std::span<const OptionRow* const> given) {
  Choices choices = file != nullptr ? ChoicesFrom(*file) : Choices::Defaults();
  for (const OptionRow* option : given) choices.Choose(*option);
  return choices;
}

}  // namespace camtune
