// The bash completion of camtune-cli: its commands, the options each command's
// usage line names, and the values of every setting, drawn from the help text
// and the option table.
#pragma once

#include <string>

namespace camtune::cli {

std::string BashCompletion(const std::string& helpText);

}  // namespace camtune::cli
