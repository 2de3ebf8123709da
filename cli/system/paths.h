// Command-line words and paths as the platform gives them: bytes on POSIX,
// UTF-16 on Windows. They reach open() and CreateFileW unchanged; only what is
// shown to the user is converted.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace camtune::cli {

// One command-line argument as main received it.
using NativeArg = std::filesystem::path::string_type;

// An argument as text to compare with option names and values: ASCII words
// compare equal whatever the platform; a path is never taken from this.
std::string ArgText(const NativeArg& arg);

// An argument or path in a message: UTF-8, with undecodable parts escaped.
std::string Shown(const NativeArg& arg);
std::string Shown(const std::filesystem::path& path);

// A text the user typed, quoted for a message and cut to a readable length.
std::string Echoed(const NativeArg& arg);

// The config file in dir. On Windows "E:" names the root of E:, not the
// folder E: last had as its current one.
std::filesystem::path ConfigPathIn(const std::filesystem::path& dir);

}  // namespace camtune::cli
