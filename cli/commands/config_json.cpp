/*
 * Builds the JSON by joining strings, with no JSON library, so whatever text comes from outside
 * must pass through JsonString to stay well formed. ConfigJson walks kSettingFlags, which fixes
 * the order of the keys, and looks up the file's value for each flag. ErrorJson starts with the
 * same "file" key, so a script can match either kind of line to its file.
 */
#include "cli/commands/config_json.h"

#include <algorithm>
#include <cstdio>

#include "cli/flags/flag_table.h"
#include "cli/flags/vocabulary.h"
#include "cli/system/paths.h"
#include "settings/shown_text.h"
#include "settings/starting_choices.h"
#include "text/utf8.h"

namespace camtune::cli {
namespace {

std::string Escaped(char c) {
  switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
  }
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte != 0x7F) return std::string(1, c);
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(byte));
  return escape;
}

std::string LabelJson(std::u16string_view label) {
  return label.empty() ? "null" : JsonString(ToUtf8(label));
}

// "2026-12-14T07:20:17": ISO 8601 has a T where the shown form has a space.
std::string ClockJson(const ConfigContents& contents) {
  if (!contents.clock) return "null";
  std::string shown = ShownTime<std::string>(*contents.clock);
  std::ranges::replace(shown, ' ', 'T');
  return JsonString(shown);
}

// The file's value of a setting; Update Date/Time is read from the clock line.
const OptionRow& ValueIn(const ConfigContents& contents, Setting setting) {
  if (setting == Setting::TimeUpdate) return TimeUpdateOf(contents);
  // The result of find is dereferenced unchecked, so contents.values must hold a row for each
  // flag's setting other than TimeUpdate.
  return **std::ranges::find(contents.values, setting, &OptionRow::setting);
}

std::string SettingJson(const SettingFlag& flag, const OptionRow& option) {
  // Drops the two dashes, so "--video" gives the key "video".
  return JsonString(flag.name.substr(2)) + ":{\"setting\":" + JsonString(SettingLabel(flag.setting)) +
         ",\"value\":" + JsonString(ValueName(option)) + ",\"label\":" +
         LabelJson(option.englishLabel) + ",\"japaneseLabel\":" + LabelJson(option.japaneseLabel) +
         "}";
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  // ShownBytes must run first: the backslash it puts in for a bad byte is then doubled, so \xFF is
  // written as \\xFF and a parser gives back \xFF.
  for (const char c : ShownBytes(text)) json += Escaped(c);
  return json + "\"";
}

std::string ConfigJson(const std::filesystem::path& file, const ConfigContents& contents) {
  std::string settings;
  for (const SettingFlag& flag : kSettingFlags) {
    if (!settings.empty()) settings += ",";
    settings += SettingJson(flag, ValueIn(contents, flag.setting));
  }
  return "{\"file\":" + JsonString(Shown(file)) + ",\"clock\":" + ClockJson(contents) +
         ",\"settings\":{" + settings + "}}\n";
}

std::string ErrorJson(const std::filesystem::path& file, std::string_view error) {
  return "{\"file\":" + JsonString(Shown(file)) + ",\"error\":" + JsonString(error) + "}\n";
}

}  // namespace camtune::cli
