// "show --json": a config file as one line of JSON, for scripts that take
// stock of many cards.
//
// {"file":"card/KVXconfig.bin","clock":"2026-12-14T07:20:17","settings":{
//  "video":{"setting":"Video Resolution","value":"4K","label":"4 K",
//  "japaneseLabel":"3.2 K"},...,"set-clock":{...}}}
//
// Each setting is keyed by its option's name without the dashes, and its value
// is the word that option takes, so the settings give back the same file through
// write. The clock is local time in ISO 8601, or null for "clock not set"; a
// label the Japanese page lacks is null. A file that cannot be read gives
// {"file":...,"error":"..."}.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "settings/config_reader.h"

namespace camtune::cli {

// text as a JSON string, quotes included: UTF-8 as it is, control characters
// escaped, and any byte that is not UTF-8 shown as the text \xNN, as every
// message of the program shows it (a JSON string cannot carry the byte itself).
std::string JsonString(std::string_view text);

// One line, its line feed included.
std::string ConfigJson(const std::filesystem::path& file, const ConfigContents& contents);
std::string ErrorJson(const std::filesystem::path& file, std::string_view error);

}  // namespace camtune::cli
