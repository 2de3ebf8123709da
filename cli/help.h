// What --help and --version print, drawn from the option table.
#pragma once

#include <string>
#include <string_view>

namespace camtune::cli {

// The project's version, "1.0.0.1".
std::string_view Version();

std::string HelpText();

}  // namespace camtune::cli
