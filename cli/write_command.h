// "write": the settings given, the others at their defaults, through the same
// store, clock line and writer as the window.
#pragma once

#include "cli/arguments.h"
#include "cli/run.h"

namespace camtune::cli {

// The store is what the window writes from; unset settings take the page's defaults.
void ChooseSettings(const Request& request);

int WriteConfigFile(const Request& request, const Console& console,
                    const Surroundings& surroundings);

// "write --all": every card mounted now, one line each.
int WriteAllCards(const Request& request, const Console& console,
                  const Surroundings& surroundings);

}  // namespace camtune::cli
