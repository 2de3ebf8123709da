// "write": the settings given, the others at their defaults, through the same
// store, clock line and writer as the window.
#pragma once

#include "cli/arguments.h"
#include "cli/run.h"

namespace camtune::cli {

int WriteConfigFile(const Request& request, const Console& console,
                    const Surroundings& surroundings);

}  // namespace camtune::cli
