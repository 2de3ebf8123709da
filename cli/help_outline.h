// The help text read back as a structure: the man page and the shell
// completion are drawn from it, so they say what --help says and pick up any
// command or option it gains.
#pragma once

#include <string>
#include <vector>

namespace camtune::cli {

// "Where to write:" and the lines below it, as --help prints them.
struct HelpSection {
  std::string heading;              // "Where to write"
  std::vector<std::string> lines;   // as printed, blank lines kept
};

// One "camtune-cli COMMAND ..." line of the usage.
struct HelpCommand {
  std::string name;                  // "write"
  std::vector<std::string> options;  // the options its usage line names, "--to"
  std::string operand;               // a word in capitals that is not an option's: "FILE"
  bool takesSettings = false;        // [SETTINGS]: every setting option
};

struct HelpOutline {
  std::string title;                        // the first line, "camtune-cli prepares ..."
  std::vector<std::string> synopsis;        // the usage lines, without their indent
  std::vector<std::string> description;     // what comes between the usage and the next heading
  std::vector<HelpSection> sections;
  std::vector<HelpCommand> commands;        // "write", "show"
  std::vector<std::string> globalOptions;   // on a usage line of their own: "--help", "--version"
};

HelpOutline OutlineOf(const std::string& helpText);

// The placeholder that follows an option wherever the help names it ("DIR"
// for "--to DIR"), or "" for an option that takes no value.
std::string PlaceholderOf(const std::string& helpText, const std::string& option);

}  // namespace camtune::cli
