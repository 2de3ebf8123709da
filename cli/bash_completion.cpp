/*
 * Builds the bash script that completes camtune-cli, as one string. The help text is outlined
 * once, and the outline feeds two case tables: one keyed on the previous word, offering an
 * option's values, and one keyed on the command, offering its operand and options. In the script
 * the value table comes first and returns on a match, so the command table is reached only when
 * the previous word is no option with a value.
 */
#include "cli/bash_completion.h"

#include <set>

#include "cli/help_outline.h"
#include "cli/vocabulary.h"

namespace camtune::cli {
namespace {

// The words go in as they are and land between single quotes for compgen -W, which splits at
// blanks, so a word must hold neither a quote nor a blank.
std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
  return out;
}

// What completes a word that stands for a placeholder: folders for DIR, files
// for FILE, nothing for anything else (a number, say).
std::string CompletionFor(const std::string& placeholder) {
  if (placeholder == "DIR") return "COMPREPLY=($(compgen -d -- \"$cur\"))";
  if (placeholder == "FILE") return "COMPREPLY=($(compgen -f -- \"$cur\"))";
  return "COMPREPLY=()";
}

std::vector<std::string> SettingOptions() {
  std::vector<std::string> options;
  for (const CliSetting& cli : kCliSettings) options.emplace_back(cli.option);
  return options;
}

// case "$prev": an option's value.
std::string ValueCases(const std::string& helpText, const HelpOutline& outline) {
  std::string cases;
  for (const CliSetting& cli : kCliSettings) {
    std::vector<std::string> values;
    for (const OptionRow* option : ValuesOf(cli.setting)) values.push_back(ValueName(*option));
    cases += "    " + std::string(cli.option) + ") COMPREPLY=($(compgen -W '" + Joined(values) +
             "' -- \"$cur\")); return ;;\n";
  }
  // Commands may share an option, and bash runs only the first arm that matches, so each option
  // gets one arm.
  std::set<std::string> done;
  for (const HelpCommand& command : outline.commands) {
    for (const std::string& option : command.options) {
      const std::string placeholder = PlaceholderOf(helpText, option);
      if (placeholder.empty() || !done.insert(option).second) continue;
      cases += "    " + option + ") " + CompletionFor(placeholder) + "; return ;;\n";
    }
  }
  return cases;
}

// case "$command": what may follow a command.
std::string CommandCases(const HelpOutline& outline) {
  std::string cases;
  for (const HelpCommand& command : outline.commands) {
    std::vector<std::string> options = command.takesSettings ? SettingOptions()
                                                             : std::vector<std::string>{};
    options.insert(options.end(), command.options.begin(), command.options.end());
    cases += "    " + command.name + ")\n";
    // An empty word counts as an operand too: after a command that takes FILE, a bare Tab lists
    // files, and the options show once a dash is typed.
    if (!command.operand.empty()) {
      cases += "      if [[ $cur != -* ]]; then " + CompletionFor(command.operand) +
               "; return; fi\n";
    }
    cases += "      COMPREPLY=($(compgen -W '" + Joined(options) + "' -- \"$cur\")) ;;\n";
  }
  return cases;
}

}  // namespace

std::string BashCompletion(const std::string& helpText) {
  const HelpOutline outline = OutlineOf(helpText);
  std::vector<std::string> first;
  for (const HelpCommand& command : outline.commands) first.push_back(command.name);
  first.insert(first.end(), outline.globalOptions.begin(), outline.globalOptions.end());
  // The loop stops short of the word being typed. For "camtune-cli wr" COMP_CWORD is 1, so command
  // stays empty and the '' arm offers the first words; once a second word is begun, word 1 is the
  // command.
  return "# bash completion for camtune-cli\n"
         "_camtune_cli() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
         "  local command= i\n"
         "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
         "    if [[ ${COMP_WORDS[i]} != -* ]]; then command=${COMP_WORDS[i]}; break; fi\n"
         "  done\n"
         "  case $prev in\n" +
         ValueCases(helpText, outline) +
         "  esac\n"
         "  case $command in\n"
         "    '') COMPREPLY=($(compgen -W '" + Joined(first) + "' -- \"$cur\")) ;;\n" +
         CommandCases(outline) +
         "  esac\n"
         "}\n"
         "complete -F _camtune_cli camtune-cli\n";
}

}  // namespace camtune::cli
