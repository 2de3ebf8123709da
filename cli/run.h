// The program behind main: one command line in, an exit status out.
#pragma once

#include <span>

#include "cli/commands/context.h"
#include "cli/system/paths.h"

namespace camtune::cli {

// The system's clock, cards and volume notices.
Surroundings SystemSurroundings();

// args without the program name. Everything written to console is UTF-8. A
// command whose output could not be written fails, whatever it did before.
int Run(std::span<const NativeArg> args, const Console& console,
        const Surroundings& surroundings);

}  // namespace camtune::cli
