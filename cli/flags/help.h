// What --help and --version print, rendered from the command line's table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/flags/flag_table.h"

namespace camtune::cli {

// The project's version, "1.0.0.1".
std::string_view Version();

std::string HelpText();

// The help's pieces as the lines it prints, without the usage's indent: the
// man page sets the same lines.
std::vector<std::string> UsageLines();        // "camtune-cli show FILE"
std::vector<std::string> DescriptionLines();  // each command's paragraph
// What a section prints below its heading, or after it for one of text.
std::vector<std::string> SectionLines(const HelpSection& section);

// "a\nb" as {"a", "b"}.
std::vector<std::string> LinesOf(std::string_view text);

}  // namespace camtune::cli
