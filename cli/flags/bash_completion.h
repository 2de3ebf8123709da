// The bash completion of camtune-cli: its commands, the options each one takes
// and the values of every setting, rendered from the command line's table and
// the option table.
#pragma once

#include <string>

namespace camtune::cli {

std::string BashCompletion();

}  // namespace camtune::cli
