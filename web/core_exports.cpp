/*
 * Backs the browser page's C calls with state kept in function-local statics, each created on
 * first use. Defaults and clicks change one set of choices, which camtune_config_text turns into
 * file text. In the other direction the page fills the read buffer and calls camtune_read, whose
 * stored outcome the later read queries answer from. Frame and option indices are checked against
 * their tables before use, and a bad one gets a neutral answer.
 */
#include "web/core_exports.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "settings/choices.h"
#include "settings/config_file.h"
#include "settings/config_reader.h"
#include "settings/config_text.h"
#include "settings/option_table.h"
#include "settings/starting_choices.h"
#include "text/utf8.h"

namespace {

using namespace camtune;

// Holds the last text handed out, so the caller can copy it before the next.
const char* Handout(std::string_view text) {
  static std::string handout;
  // The copy makes the returned pointer independent of the source text, which may be a temporary.
  // The next call overwrites it, so two results cannot be held at once.
  handout = text;
  return handout.c_str();
}

const char* Handout(std::u16string_view text) { return Handout(ToUtf8(text)); }

bool InRange(int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

int FrameIndex(Setting setting) {
  // The distance from the table's first element is the index, which works only while InfoFor
  // returns a reference into kSettings itself, not to a copy.
  return static_cast<int>(&InfoFor(setting) - kSettings.data());
}

// The page's choices: the page keeps its own set, as the window keeps the store.
Choices& PageChoices() {
  // Holds whatever a default-constructed Choices has until camtune_assign_defaults or
  // camtune_choose changes it.
  static Choices choices;
  return choices;
}

// The bytes of the file to read, and what the last read found.
std::array<char, kConfigReadLimit>& ReadBuffer() {
  static std::array<char, kConfigReadLimit> buffer;
  return buffer;
}

// A successful read fills contents and a failed one problem; before the first read both are empty.
struct LastRead {
  std::optional<ConfigContents> contents;
  std::string problem;
};

LastRead& TheLastRead() {
  static LastRead last;
  return last;
}

// The option a file holds for setting. The file has no line for Update
// Date/Time: its clock line says it, a real time being YES.
const OptionRow* FileValue(const ConfigContents& contents, Setting setting) {
  if (setting == Setting::TimeUpdate) return &TimeUpdateOf(contents);
  for (std::size_t line = 0; line < kFileLineOrder.size(); ++line) {
    // values runs parallel to kFileLineOrder, so a line's position there picks its option.
    if (kFileLineOrder[line] == setting) return contents.values[line];
  }
  return nullptr;  // unreachable: every other setting has its line
}

const OptionRow* ReadValue(int frame) {
  const auto& contents = TheLastRead().contents;
  // Null covers both a bad frame number and the lack of a successfully read file.
  if (!contents || !InRange(frame, kSettings.size())) return nullptr;
  return FileValue(*contents, kSettings[frame].setting);
}

}  // namespace

int camtune_frame_count() { return static_cast<int>(kSettings.size()); }

const char* camtune_frame_label(int frame, int japanese) {
  if (!InRange(frame, kSettings.size())) return Handout(u"");
  const SettingInfo& info = kSettings[frame];
  return Handout(japanese ? info.japaneseLabel : info.englishLabel);
}

int camtune_option_count() { return static_cast<int>(kOptions.size()); }

int camtune_option_frame(int option) {
  // The failure answer is -1 because 0 is a valid frame index.
  return InRange(option, kOptions.size()) ? FrameIndex(kOptions[option].setting) : -1;
}

int camtune_option_control(int option) {
  return InRange(option, kOptions.size()) ? kOptions[option].controlId : 0;
}

int camtune_option_is_default(int option) {
  return InRange(option, kOptions.size()) && kOptions[option].isDefault;
}

const char* camtune_option_label(int option, int japanese) {
  if (!InRange(option, kOptions.size())) return Handout(u"");
  const OptionRow& row = kOptions[option];
  return Handout(japanese ? row.japaneseLabel : row.englishLabel);
}

void camtune_assign_defaults() { PageChoices() = Choices::Defaults(); }

int camtune_choose(int control) {
  const OptionRow* option = FindOption(control);
  // An unknown number leaves the choices as they were.
  if (option == nullptr) return 0;
  PageChoices().Choose(*option);
  return 1;
}

const char* camtune_file_name() { return Handout(kConfigFileName); }

const char* camtune_config_text(int year, int month, int day, int hour, int minute,
                                int second) {
  return Handout(ConfigText(PageChoices(), {year, month, day, hour, minute, second}));
}

int camtune_read_limit() { return static_cast<int>(kConfigReadLimit); }

char* camtune_read_buffer() { return ReadBuffer().data(); }

int camtune_read(int size) {
  LastRead& last = TheLastRead();
  // Cleared first, so that after a failed read the queries cannot answer from an earlier file.
  last = {};
  // InRange excludes its upper bound, so the + 1 admits a completely full buffer: a size of
  // kConfigReadLimit passes, one more does not. Zero passes too and is left to the parser.
  if (!InRange(size, ReadBuffer().size() + 1)) {
    last.problem = "more than " + std::to_string(kConfigReadLimit) + " bytes were given";
    return 0;
  }
  try {
    // contents is assigned only once parsing has returned, so a format error leaves it empty.
    // Other exceptions are not caught here.
    last.contents = ParseConfigText({ReadBuffer().data(), static_cast<std::size_t>(size)});
    return 1;
  } catch (const ConfigFormatError& error) {
    last.problem = error.what();
    return 0;
  }
}

const char* camtune_read_problem() { return Handout(TheLastRead().problem); }

int camtune_read_control(int frame) {
  const OptionRow* value = ReadValue(frame);
  return value ? value->controlId : 0;
}

const char* camtune_read_value_label(int frame) {
  const OptionRow* value = ReadValue(frame);
  return Handout(value ? value->englishLabel : u"");
}

const char* camtune_read_clock() {
  const auto& contents = TheLastRead().contents;
  // Empty text also results when no file was read successfully, so only camtune_read's answer
  // tells that from a fixed clock line.
  return Handout(contents && contents->clock ? ShownTime<std::string>(*contents->clock) : "");
}
