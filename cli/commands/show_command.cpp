/*
 * Prints a config file as a two-column table for people. ShowConfigFile reads a limited number of
 * bytes, parses them and hands the result to DescribeConfig, which makes one row per value. Read
 * and format errors end here as a message on the error stream and a failure status, so neither
 * reaches the caller.
 */
#include "cli/commands/show_command.h"

#include "cli/system/paths.h"
#include "cli/system/read_start.h"
#include "cli/flags/vocabulary.h"
#include "text/utf8.h"

namespace camtune::cli {
namespace {

constexpr std::string_view kClockLabel = "Clock";
constexpr size_t kLabelColumn = 18;

std::string Row(std::string_view label, std::string_view value) {
  std::string row(label);
  // Pads "Clock" with 13 spaces to reach 18, but would also cut a longer label, so labels must
  // stay below 18 bytes to keep a gap before the value.
  row.resize(kLabelColumn, ' ');
  return row + std::string(value) + "\n";
}

// The English-text page's label, and the Japanese page's where that one
// labels the same value otherwise: nothing says which page the camera follows.
std::string ValueText(const OptionRow& option) {
  std::string text = ToUtf8(option.englishLabel);
  const std::u16string_view japanese = option.japaneseLabel;
  // With labels "4 K" and "3.2 K" the text is "4 K (3.2 K on the Japanese page)"; an empty or
  // equal Japanese label adds nothing.
  if (!japanese.empty() && japanese != option.englishLabel) {
    text += " (" + ToUtf8(japanese) + " on the Japanese page)";
  }
  return text;
}

}  // namespace

std::string DescribeConfig(const ConfigContents& contents) {
  std::string text =
      Row(kClockLabel, contents.clock ? ShownTime<std::string>(*contents.clock) : "clock not set");
  for (const OptionRow* option : contents.values) {
    text += Row(SettingLabel(option->setting), ValueText(*option));
  }
  return text;
}

int ShowConfigFile(const std::filesystem::path& file, const Console& console) {
  try {
    // The whole table is built before any of it is printed, so a file that fails leaves standard
    // output untouched.
    console.out << DescribeConfig(ParseConfigText(ReadStart(file, kConfigReadLimit)));
    return kSuccess;
  } catch (const ReadError& error) {
    console.err << "camtune-cli: cannot read " << Shown(file) << ": " << error.what() << "\n";
  } catch (const ConfigFormatError& error) {
    console.err << "camtune-cli: " << Shown(file) << " is not a valid config file: " << error.what()
                << "\n";
  }
  return kFailure;
}

}  // namespace camtune::cli
