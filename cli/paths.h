// Paths typed on the command line (UTF-8 here) and where the file goes in a folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace camtune::cli {

std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8(const std::filesystem::path& path);

// The config file in dir. On Windows "E:" names the root of E:, not the
// folder E: last had as its current one.
std::filesystem::path ConfigPathIn(std::string_view dir);

}  // namespace camtune::cli
