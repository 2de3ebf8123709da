/*
 * Builds the text of one bash function and the line that registers it. The function first finds
 * the command word, then checks whether the previous word is an option waiting for its value, and
 * last offers what may follow the command. Branches for values end in return, so the command
 * branches run only when the previous word takes no value.
 */
#include "cli/flags/bash_completion.h"

#include <set>

#include "cli/flags/flag_table.h"
#include "cli/flags/vocabulary.h"
#include "cli/flags/word_list.h"

namespace camtune::cli {
namespace {

// What completes a word that stands for a placeholder: folders for DIR, files
// for FILE, nothing for anything else (a number, say).
std::string CompletionFor(std::string_view placeholder) {
  if (placeholder == "DIR") return "COMPREPLY=($(compgen -d -- \"$cur\"))";
  if (placeholder == "FILE") return "COMPREPLY=($(compgen -f -- \"$cur\"))";
  return "COMPREPLY=()";
}

// case "$prev": an option's value.
std::string ValueCases() {
  std::string cases;
  for (const SettingFlag& flag : kSettingFlags) {
    // The names go inside single quotes and compgen -W splits them at spaces, so a value name must
    // hold neither a quote nor a space.
    std::vector<std::string> values;
    for (const OptionRow* option : ValuesOf(flag.setting)) values.push_back(ValueName(*option));
    cases += "    " + std::string(flag.name) + ") COMPREPLY=($(compgen -W '" +
             Joined(values, " ") + "' -- \"$cur\")); return ;;\n";
  }
  std::set<std::string_view> done;
  for (const CommandRow& command : kCommands) {
    std::vector<Flag> flags(command.flags.begin(), command.flags.end());
    flags.insert(flags.end(), command.extras.begin(), command.extras.end());
    for (const Flag& flag : flags) {
      // An option shared by commands, such as --from under write and watch, gets one branch, as
      // insert reports false the second time. An option without a placeholder gets none, so after
      // --stdout the command's options are still offered.
      if (flag.placeholder.empty() || !done.insert(flag.name).second) continue;
      cases += "    " + std::string(flag.name) + ") " + CompletionFor(flag.placeholder) +
               "; return ;;\n";
    }
  }
  return cases;
}

// case "$command": what may follow a command.
std::string CommandCases() {
  std::string cases;
  for (const CommandRow& command : kCommands) {
    cases += "    " + std::string(command.name) + ")\n";
    // For show, an empty word completes to files, while one that starts with a dash goes on to the
    // options.
    if (!command.operand.empty()) {
      cases += "      if [[ $cur != -* ]]; then " + CompletionFor(command.operand) +
               "; return; fi\n";
    }
    cases += "      COMPREPLY=($(compgen -W '" + Joined(OptionNames(command), " ") + "' -- \"$cur\")) ;;\n";
  }
  return cases;
}

}  // namespace

std::string BashCompletion() {
  const std::string program(kProgram);
  // The loop stops before the word under the cursor, so a command still being typed leaves command
  // empty and the '' branch completes it.
  return "# bash completion for " + program + "\n"
         "_camtune_cli() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
         "  local command= i\n"
         "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
         "    if [[ ${COMP_WORDS[i]} != -* ]]; then command=${COMP_WORDS[i]}; break; fi\n"
         "  done\n"
         "  case $prev in\n" +
         ValueCases() +
         "  esac\n"
         "  case $command in\n"
         "    '') COMPREPLY=($(compgen -W '" + Joined(OpeningWords(), " ") + "' -- \"$cur\")) ;;\n" +
         CommandCases() +
         "  esac\n"
         "}\n"
         "complete -F _camtune_cli " + program + "\n";
}

}  // namespace camtune::cli
