/*
 * Renders the help from the command-line table: usage, then the commands' descriptions, then the
 * sections. Each part is first built as a list of lines without newlines, and HelpText and
 * SectionText add those when they join the lines. Descriptions of several lines are split by
 * LinesOf, and the columns are made by putting spaces before each piece.
 */
#include "cli/flags/help.h"

#include <algorithm>

#include "cli/flags/vocabulary.h"
#include "cli/flags/word_list.h"

namespace camtune::cli {
namespace {

// Where an option's description starts, and a command's.
constexpr size_t kOptionColumn = 22;
// Two more than the five letters of "write" and "watch"; a command name of seven letters or more
// would touch its description.
constexpr size_t kCommandColumn = 7;

// Fills up with spaces but never cuts: max keeps a text that is already longer than the column.
// Such a text gets no space after it, so a lead must stay shorter than its column. "  --set-clock
// VALUE" has 19 characters and gets three spaces to reach 22.
std::string Padded(std::string text, size_t column) {
  text.resize(std::max(column, text.size()), ' ');
  return text;
}

// "--to DIR", "--stdout".
std::string FlagUsage(std::string_view name, std::string_view placeholder) {
  std::string usage(name);
  if (!placeholder.empty()) usage.append(" ").append(placeholder);
  return usage;
}

// "  --to DIR            a folder, ...".
std::string OptionEntry(const std::string& usage, const std::string& description) {
  return Padded("  " + usage, kOptionColumn) + description;
}

// A setting's name and default, then its values and any note below them.
void AddSettingLines(const SettingFlag& flag, std::vector<std::string>& lines) {
  lines.push_back(OptionEntry(FlagUsage(flag.name, kSettingPlaceholder),
                              SettingLabel(flag.setting) + ", default " +
                                  ValueName(DefaultOf(flag.setting))));
  lines.push_back(std::string(kOptionColumn, ' ') + AllowedValues(flag.setting));
  // An empty note gives no lines, so most settings take just the two above.
  for (const std::string& note : LinesOf(flag.note)) {
    lines.push_back(std::string(kOptionColumn, ' ') + note);
  }
}

// An option and its description, whose lines after the first line up below it.
void AddFlagLines(const Flag& flag, std::vector<std::string>& lines) {
  std::string lead = OptionEntry(FlagUsage(flag.name, flag.placeholder), "");
  // LinesOf gives nothing for an empty description, so the loop below would drop the option. It is
  // added here without padding, which would leave spaces at the end of the line.
  if (flag.description.empty()) lines.push_back("  " + FlagUsage(flag.name, flag.placeholder));
  for (const std::string& line : LinesOf(flag.description)) {
    lines.push_back(lead + line);
    lead = std::string(kOptionColumn, ' ');
  }
}

// "camtune-cli write [--from FILE] [SETTINGS] [--to DIR | --stdout | --all]".
std::string UsageOf(const CommandRow& command) {
  std::string line = std::string(kProgram) + " " + std::string(command.name);
  for (const Flag& flag : command.extras) {
    line.append(" [").append(FlagUsage(flag.name, flag.placeholder)).append("]");
  }
  if (command.takesSettings) line.append(" [").append(kSettingsWord).append("]");
  // Alternatives share one pair of brackets. A command without them gets no empty pair: show
  // becomes "camtune-cli show [--json] FILE".
  std::vector<std::string> flags;
  for (const Flag& flag : command.flags) flags.push_back(FlagUsage(flag.name, flag.placeholder));
  if (!flags.empty()) line.append(" [").append(Joined(flags, " | ")).append("]");
  if (!command.operand.empty()) line.append(" ").append(command.operand);
  return line;
}

std::string SectionText(const HelpSection& section) {
  const std::vector<std::string> lines = SectionLines(section);
  // Text starts on the heading's own line, and its later lines begin at the left margin.
  if (section.lists == SectionLists::Text) {
    return std::string(section.heading) + " " + Joined(lines, "\n") + "\n";
  }
  return std::string(section.heading) + "\n" + Joined(lines, "\n") + "\n";
}

}  // namespace

// The view owns nothing, so the macro must expand to text that outlives the call, as a string
// literal does.
std::string_view Version() {
  return CAMTUNE_VERSION;
}

// A newline ends a line and does not open another: "a\nb" and "a\nb\n" both give two lines. Empty
// lines in between are kept, and empty text gives no lines.
std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    // The last line has no newline after it, and npos + 1 would wrap to 0, so that the same text
    // came round again without end.
    text = end == std::string_view::npos ? "" : text.substr(end + 1);
  }
  return lines;
}

std::vector<std::string> UsageLines() {
  std::vector<std::string> lines;
  for (const CommandRow& command : kCommands) lines.push_back(UsageOf(command));
  std::vector<std::string> standalone;
  for (const StandaloneFlag& flag : kStandaloneFlags) standalone.emplace_back(flag.name);
  // The standalone options share the last usage line: "camtune-cli --help | --version".
  lines.push_back(std::string(kProgram) + " " + Joined(standalone, " | "));
  return lines;
}

std::vector<std::string> DescriptionLines() {
  std::vector<std::string> lines;
  for (const CommandRow& command : kCommands) {
    std::string lead = Padded(std::string(command.name), kCommandColumn);
    for (const std::string& line : LinesOf(command.description)) {
      lines.push_back(lead + line);
      // Only the first line carries the command's name; the others get seven spaces and line up
      // below it.
      lead = std::string(kCommandColumn, ' ');
    }
  }
  return lines;
}

std::vector<std::string> SectionLines(const HelpSection& section) {
  std::vector<std::string> lines;
  switch (section.lists) {
    case SectionLists::Settings:
      for (const SettingFlag& flag : kSettingFlags) AddSettingLines(flag, lines);
      break;
    case SectionLists::Flags:
      for (const Flag& flag : section.flags) AddFlagLines(flag, lines);
      break;
    case SectionLists::Text: lines = LinesOf(section.text); break;
  }
  return lines;
}

std::string HelpText() {
  std::string text = std::string(kProgram) + " " + std::string(kSummary) + ".\n\nUsage:\n";
  for (const std::string& line : UsageLines()) text += "  " + line + "\n";
  text += "\n";
  for (const std::string& line : DescriptionLines()) text += line + "\n";
  // The blank line goes before each section, not after it, so the help ends in a single newline.
  for (const HelpSection& section : kHelpSections) text.append("\n").append(SectionText(section));
  return text;
}

}  // namespace camtune::cli
