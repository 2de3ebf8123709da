// "watch": writes and verifies every card mounted after it started, until
// --count cards are done or the user stops it.
#pragma once

#include "cli/flags/arguments.h"
#include "cli/cards/card_events.h"
#include "cli/commands/context.h"

namespace camtune::cli {

int WatchForCards(const Request& request, const Console& console, const Surroundings& surroundings);

// The loop itself, on cards that events reports.
int WatchCards(const Request& request, const Console& console, const Surroundings& surroundings,
               CardEvents& events);

}  // namespace camtune::cli
