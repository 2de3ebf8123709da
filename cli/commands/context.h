// What every command is given: where its words go, what it asks of the
// system, and the statuses it ends with. The commands include this, never
// run.h, which sits above them.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cards/card_events.h"
#include "cli/cards/volumes.h"
#include "settings/local_time.h"

namespace camtune::cli {

enum ExitStatus : int {
  kSuccess = 0,
  kFailure = 1,  // the file could not be written or read, or is malformed; a card failed
  kUsage = 2,    // the command line is wrong, or no single card to write to (none for --all)
  kStopped = 3,  // watch was stopped before --count cards were written, and none failed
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

}  // namespace camtune::cli
