// The program behind main: one command line in, an exit status out.
#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/card_events.h"
#include "cli/paths.h"
#include "cli/volumes.h"
#include "settings/config_file.h"

namespace camtune::cli {

enum ExitStatus : int {
  kSuccess = 0,
  kFailure = 1,  // the file could not be written or read, or is malformed; a card failed
  kUsage = 2,    // the command line is wrong, or no single card to write to (none for --all)
};

struct Console {
  std::ostream& out;
  std::ostream& err;
};

// What the program asks of the system, replaceable in tests.
struct Surroundings {
  std::function<LocalTime()> now;
  std::function<std::vector<Volume>()> findCards;
  std::function<std::unique_ptr<CardEvents>(std::string& error)> watchCards{};
};

Surroundings SystemSurroundings();

// args without the program name. Everything written to console is UTF-8. A
// command whose output could not be written fails, whatever it did before.
int Run(std::span<const NativeArg> args, const Console& console,
        const Surroundings& surroundings);

}  // namespace camtune::cli
