// camtune-cli(1), drawn from the help text: the same words, the same layout.
#pragma once

#include <string>
#include <string_view>

namespace camtune::cli {

// roff source for man(7). No date: the page must come out the same on every build.
std::string ManPage(const std::string& helpText, std::string_view version);

}  // namespace camtune::cli
