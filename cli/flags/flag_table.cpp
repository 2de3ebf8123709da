/*
 * Searches the constant tables by exact name, case included, and lists the names they hold.
 * Accepts looks in the same list that OptionNames gives to messages and completion, so an option
 * cannot be accepted yet left out there. The pointers returned lead into the tables themselves and
 * stay valid for the whole run; nobody frees them.
 */
#include "cli/flags/flag_table.h"

#include <algorithm>

namespace camtune::cli {

const SettingFlag* FindSettingFlag(std::string_view name) {
  const auto found = std::ranges::find(kSettingFlags, name, &SettingFlag::name);
  return found == kSettingFlags.end() ? nullptr : &*found;
}

const CommandRow* FindCommand(std::string_view name) {
  const auto found = std::ranges::find(kCommands, name, &CommandRow::name);
  return found == kCommands.end() ? nullptr : &*found;
}

const StandaloneFlag* FindStandaloneFlag(std::string_view name) {
  const auto found = std::ranges::find_if(kStandaloneFlags, [name](const StandaloneFlag& flag) {
    // Without the check for an empty alias, an empty name would match --version, whose alias is
    // "".
    return flag.name == name || (!flag.alias.empty() && flag.alias == name);
  });
  return found == kStandaloneFlags.end() ? nullptr : &*found;
}

// For watch this gives the eight setting options, then --count, then --from.
std::vector<std::string> OptionNames(const CommandRow& command) {
  std::vector<std::string> names;
  if (command.takesSettings) {
    for (const SettingFlag& flag : kSettingFlags) names.emplace_back(flag.name);
  }
  for (const Flag& flag : command.flags) names.emplace_back(flag.name);
  for (const Flag& flag : command.extras) names.emplace_back(flag.name);
  return names;
}

bool Accepts(const CommandRow& command, std::string_view name) {
  const std::vector<std::string> names = OptionNames(command);
  return std::ranges::find(names, name) != names.end();
}

std::vector<std::string> OpeningWords() {
  std::vector<std::string> words;
  for (const CommandRow& command : kCommands) words.emplace_back(command.name);
  for (const StandaloneFlag& flag : kStandaloneFlags) words.emplace_back(flag.name);
  return words;
}

}  // namespace camtune::cli
