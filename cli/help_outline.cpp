/*
 * Reads printed help text back into a HelpOutline by its layout: indents, blank lines, colons and
 * capitals. OutlineOf walks the lines once, moving only forward from preface to usage, description
 * and sections, and hands each usage line to ReadUsageLine for its command and options.
 * PlaceholderOf shares nothing with that walk and searches the text afresh for an option's value
 * name.
 */
#include "cli/help_outline.h"

#include <algorithm>
#include <sstream>

namespace camtune::cli {
namespace {

constexpr std::string_view kProgram = "camtune-cli";

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// "[--to" and "DIR]" stand for "--to" and "DIR".
std::string Bare(const std::string& word) {
  const auto first = word.find_first_not_of("[]|");
  // A lone "|" between alternatives strips to nothing, and an empty word counts as neither option
  // nor placeholder.
  if (first == std::string::npos) return "";
  return word.substr(first, word.find_last_not_of("[]|") - first + 1);
}

bool IsOption(const std::string& word) {
  return word.size() > 2 && word.starts_with("--");
}

bool IsPlaceholder(const std::string& word) {
  return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool IsIndented(const std::string& line) {
  return !line.empty() && line.front() == ' ';
}

// A heading stands alone on an unindented line and ends in a colon:
// "Settings (values are not case-sensitive):". An unindented line that opens
// with a short label and a colon, "Exit status: 0 done; ...", is a heading
// followed by its text.
bool SplitHeading(const std::string& line, std::string& heading, std::string& rest) {
  if (line.empty() || IsIndented(line)) return false;
  const size_t colon = line.find(':');
  if (colon == std::string::npos) return false;
  const std::string label = line.substr(0, colon);
  // With text after the colon, the label may have at most two spaces; a longer one is taken for a
  // sentence that happens to hold a colon. "Exit status" has one space and passes.
  if (colon + 1 < line.size() && std::ranges::count(label, ' ') > 2) return false;
  heading = label;
  rest = colon + 1 < line.size() ? line.substr(line.find_first_not_of(' ', colon + 1)) : "";
  return true;
}

// "camtune-cli write [SETTINGS] [--to DIR | --stdout]"
void ReadUsageLine(const std::string& line, HelpOutline& outline) {
  const std::vector<std::string> words = WordsOf(line);
  if (words.size() < 2 || words.front() != kProgram) return;
  // A usage line whose second word is an option names no command: "camtune-cli --help | --version"
  // adds two global options.
  if (IsOption(Bare(words[1]))) {
    for (size_t i = 1; i < words.size(); ++i) {
      if (IsOption(Bare(words[i]))) outline.globalOptions.push_back(Bare(words[i]));
    }
    return;
  }
  HelpCommand command;
  command.name = words[1];
  // True only for the word right after an option, where capitals are the option's value and not
  // the operand. In "watch [SETTINGS] [--count N]" N is passed over; in "show FILE" FILE becomes
  // the operand.
  bool afterOption = false;
  for (size_t i = 2; i < words.size(); ++i) {
    const std::string word = Bare(words[i]);
    // Tested before IsPlaceholder, which SETTINGS would satisfy too.
    if (word == "SETTINGS") {
      command.takesSettings = true;
    } else if (IsOption(word)) {
      command.options.push_back(word);
      afterOption = true;
      continue;
    } else if (IsPlaceholder(word) && !afterOption) {
      command.operand = word;
    }
    afterOption = false;
  }
  outline.commands.push_back(command);
}

void TrimTrailingBlanks(std::vector<std::string>& lines) {
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
}

}  // namespace

HelpOutline OutlineOf(const std::string& helpText) {
  HelpOutline outline;
  const std::vector<std::string> lines = LinesOf(helpText);
  if (lines.empty()) return outline;
  outline.title = lines.front();
  enum class Part { Preface, Usage, Description, Section } part = Part::Preface;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::string heading, rest;
    // No heading is looked for during the usage, so the unindented line that ends it goes to the
    // description even if it has a colon. A blank line after the usage keeps a heading from being
    // lost that way.
    if (part != Part::Usage && SplitHeading(line, heading, rest)) {
      if (part == Part::Preface && heading == "Usage" && rest.empty()) {
        part = Part::Usage;
        continue;
      }
      part = Part::Section;
      outline.sections.push_back({heading, {}});
      if (!rest.empty()) outline.sections.back().lines.push_back(rest);
      continue;
    }
    switch (part) {
      case Part::Preface: break;
      case Part::Usage:
        if (!IsIndented(line)) {
          part = Part::Description;
          if (!line.empty()) outline.description.push_back(line);
          break;
        }
        outline.synopsis.push_back(line.substr(line.find_first_not_of(' ')));
        ReadUsageLine(outline.synopsis.back(), outline);
        break;
      case Part::Description:
        if (!outline.description.empty() || !line.empty()) outline.description.push_back(line);
        break;
      case Part::Section:
        outline.sections.back().lines.push_back(line);
        break;
    }
  }
  // The blank line that separates a part from the next heading was stored with the part above it.
  TrimTrailingBlanks(outline.description);
  for (HelpSection& section : outline.sections) TrimTrailingBlanks(section.lines);
  return outline;
}

std::string PlaceholderOf(const std::string& helpText, const std::string& option) {
  for (const std::string& line : LinesOf(helpText)) {
    const std::vector<std::string> words = WordsOf(line);
    for (size_t i = 0; i + 1 < words.size(); ++i) {
      if (Bare(words[i]) != option) continue;
      const std::string next = Bare(words[i + 1]);
      // A mention in running text, such as "Without --to it looks", does not settle it; the search
      // goes on to later ones.
      if (IsPlaceholder(next)) return next;
    }
  }
  return "";
}

}  // namespace camtune::cli
