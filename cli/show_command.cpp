#include "cli/show_command.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "cli/paths.h"
#include "cli/vocabulary.h"
#include "settings/utf8.h"

namespace camtune::cli {
namespace {

constexpr std::string_view kClockLabel = "Clock";
constexpr size_t kLabelColumn = 18;

// A real config file is 29 bytes; reading a little more is enough to see that
// something follows, and keeps a wrong FILE (a device, a video) from being read whole.
constexpr std::streamsize kReadLimit = 4096;

std::string Row(std::string_view label, std::string_view value) {
  std::string row(label);
  row.resize(kLabelColumn, ' ');
  return row + std::string(value) + "\n";
}

std::string DateAndTime(const LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day,
                time.hour, time.minute, time.second);
  return text;
}

// Throws std::system_error naming the cause.
std::string ReadStart(const std::string& file) {
  std::ifstream stream(PathFromUtf8(file), std::ios::binary);
  if (!stream) throw std::system_error(errno, std::generic_category());
  std::string bytes(kReadLimit, '\0');
  stream.read(bytes.data(), kReadLimit);
  if (stream.bad()) throw std::system_error(errno, std::generic_category());
  bytes.resize(static_cast<size_t>(stream.gcount()));
  return bytes;
}

// The English-text page's label, and the Japanese page's where that one
// labels the same value otherwise: nothing says which page the camera follows.
std::string ValueText(const OptionRow& option) {
  std::string text = ToUtf8(option.englishLabel);
  const std::u16string_view japanese = option.japaneseLabel;
  if (!japanese.empty() && japanese != option.englishLabel) {
    text += " (" + ToUtf8(japanese) + " on the Japanese page)";
  }
  return text;
}

}  // namespace

std::string DescribeConfig(const ConfigContents& contents) {
  std::string text =
      Row(kClockLabel, contents.clock ? DateAndTime(*contents.clock) : "clock not set");
  for (const OptionRow* option : contents.values) {
    text += Row(SettingLabel(option->setting), ValueText(*option));
  }
  return text;
}

int ShowConfigFile(const std::string& file, const Console& console) {
  try {
    console.out << DescribeConfig(ParseConfigText(ReadStart(file)));
    return kSuccess;
  } catch (const std::system_error& error) {
    console.err << "camtune-cli: cannot read " << file << ": " << error.code().message() << "\n";
  } catch (const ConfigFormatError& error) {
    console.err << "camtune-cli: " << file << " is not a valid config file: " << error.what()
                << "\n";
  }
  return kFailure;
}

}  // namespace camtune::cli
