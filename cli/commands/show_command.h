// "show FILE": a config file's settings, as the page names them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "settings/config_reader.h"
#include "cli/commands/context.h"

namespace camtune::cli {

// One line per setting in file order, the clock first.
std::string DescribeConfig(const ConfigContents& contents);

int ShowConfigFile(const std::filesystem::path& file, const Console& console);

// "show --json": one line of JSON a file (config_json.h).
int ShowConfigJson(const std::vector<std::filesystem::path>& files, const Console& console);

}  // namespace camtune::cli
