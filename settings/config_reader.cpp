/*
 * Takes the text apart from front to back: NextLine cuts a line off the remaining view, and
 * ParseClockLine or ParseValueLine checks it before the next one is cut, so the first faulty line
 * is the one reported. What remains after the last line must be empty. A fault leaves as a
 * ConfigFormatError with its line number, to which LineSubject adds the line's meaning.
 */
#include "settings/config_reader.h"

#include <algorithm>
#include <cstdio>

#include "settings/config_text.h"
#include "text/utf8.h"

namespace camtune {
namespace {

constexpr int kLineCount = 1 + static_cast<int>(kFileLineOrder.size());
// The clock line without its line feed: the writer's text is ASCII, one byte a character.
constexpr std::u16string_view kClockNotSet = kFixedClockLine.substr(0, kFixedClockLine.size() - 1);
constexpr std::array<std::string_view, 3> kByteOrderMarks = {"\xEF\xBB\xBF", "\xFF\xFE",
                                                             "\xFE\xFF"};

// The offending text, short and printable whatever bytes it holds.
std::string Quoted(std::string_view text) {
  // Counts input bytes, not output characters: an escaped byte takes four, as in \x0D.
  constexpr size_t kShown = 20;
  std::string quoted = "\"";
  for (const char c : text.substr(0, kShown)) {
    // Where char is signed, a byte such as 0xEF would be negative and print sign-extended as
    // FFFFFFEF.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      quoted += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      quoted += escape;
    }
  }
  return quoted + (text.size() > kShown ? "...\"" : "\"");
}

// True for an empty text too; ParseClockLine compares the length first.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The text must hold digits only. The longest field passed in is the four-digit year, so the sum
// stays far inside int.
int Number(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month must be 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<LocalTime> ParseClockLine(std::string_view line) {
  // With exactly 14 digits assured, the fixed substr positions below stay in range and Number gets
  // nothing but digits.
  if (line.size() != kClockNotSet.size() || !AllDigits(line)) {
    throw ConfigFormatError(1, "expected 14 digits (year to second), found " + Quoted(line));
  }
  // This value is also a valid date, so it must be caught before the fields are read. A clock
  // really set to that second reads as not set as well.
  if (std::equal(line.begin(), line.end(), kClockNotSet.begin(), kClockNotSet.end())) {
    return std::nullopt;
  }
  const LocalTime time{Number(line.substr(0, 4)),  Number(line.substr(4, 2)),
                       Number(line.substr(6, 2)),  Number(line.substr(8, 2)),
                       Number(line.substr(10, 2)), Number(line.substr(12, 2))};
  // The month goes first because DaysInMonth indexes its table with month - 1; month 00 would
  // reach before the start.
  if (time.month < 1 || time.month > 12) {
    throw ConfigFormatError(1, "month " + std::string(line.substr(4, 2)) + " does not exist");
  }
  // For 20230229 the limit is 28, so day 29 is refused; for 20240229 it is 29 and the day passes.
  if (time.day < 1 || time.day > DaysInMonth(time.year, time.month)) {
    throw ConfigFormatError(1, "day " + std::string(line.substr(6, 2)) + " does not exist in " +
                                   std::string(line.substr(0, 4)) + "-" +
                                   std::string(line.substr(4, 2)));
  }
  // Lower bounds need no test, as digits cannot give a negative number. A leap second, 60, is
  // refused.
  if (time.hour > 23 || time.minute > 59 || time.second > 59) {
    throw ConfigFormatError(1, "time " + std::string(line.substr(8, 2)) + ":" +
                                   std::string(line.substr(10, 2)) + ":" +
                                   std::string(line.substr(12, 2)) + " is not a time of day");
  }
  return time;
}

const OptionRow* ParseValueLine(int number, Setting setting, std::string_view line) {
  // The length test also keeps line[0] from being read on an empty line.
  const OptionRow* option = line.size() == 1 ? FindDigit(setting, line[0]) : nullptr;
  if (option == nullptr) {
    std::string digits;
    for (const OptionRow* value : ValuesOf(setting)) {
      digits += (digits.empty() ? "" : ", ") + std::string(1, static_cast<char>(value->digit));
    }
    throw ConfigFormatError(number, "expected one digit of " + digits + ", found " + Quoted(line));
  }
  return option;
}

std::string LineSubject(int line) {
  if (line == 1) return " (clock)";
  if (line > kLineCount) return "";
  return " (" + ToUtf8(InfoFor(kFileLineOrder[line - 2]).englishLabel) + ")";
}

// Cuts the next line off bytes; its line feed must be there.
std::string_view NextLine(std::string_view& bytes, int number) {
  const size_t end = bytes.find('\n');
  if (end == std::string_view::npos) {
    if (!bytes.empty()) throw ConfigFormatError(number, "no line feed at its end");
    throw ConfigFormatError(number, number == 1 ? "missing, the file is empty"
                                                : "missing, a config file has " +
                                                      std::to_string(kLineCount) + " lines");
  }
  const std::string_view line = bytes.substr(0, end);
  bytes.remove_prefix(end + 1);
  // A file saved with CR LF endings would otherwise fail in the line parsers with a less helpful
  // message.
  if (line.find('\r') != std::string_view::npos) {
    throw ConfigFormatError(number, "carriage return found; lines end with a line feed alone");
  }
  return line;
}

}  // namespace

// "line 3 (Loop Recording): ...": the line's meaning helps find it in an editor.
ConfigFormatError::ConfigFormatError(int line, const std::string& problem)
    : std::runtime_error("line " + std::to_string(line) + LineSubject(line) + ": " + problem) {}

ConfigContents ParseConfigText(std::string_view bytes) {
  // Tested before any line is cut, or a mark would show up as a puzzling fault in the clock
  // digits.
  if (std::any_of(kByteOrderMarks.begin(), kByteOrderMarks.end(),
                  [&](auto mark) { return bytes.starts_with(mark); })) {
    throw ConfigFormatError(1, "byte-order mark found; the file is plain ASCII text");
  }
  ConfigContents contents{.clock = ParseClockLine(NextLine(bytes, 1)), .values = {}};
  for (int number = 2; number <= kLineCount; ++number) {
    const Setting setting = kFileLineOrder[number - 2];
    contents.values[number - 2] = ParseValueLine(number, setting, NextLine(bytes, number));
  }
  // Even a single extra line feed counts as text after the last line.
  if (!bytes.empty()) {
    throw ConfigFormatError(kLineCount + 1,
                            "unexpected text after the last line: " + Quoted(bytes));
  }
  return contents;
}

}  // namespace camtune
