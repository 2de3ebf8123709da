// camtune-cli(1), rendered from the command line's table with the same lines
// --help prints.
#pragma once

#include <string>
#include <string_view>

namespace camtune::cli {

// roff source for man(7). No date: the page must come out the same on every build.
std::string ManPage(std::string_view version);

}  // namespace camtune::cli
