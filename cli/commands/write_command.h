// "write": the settings given, the others at their defaults, through the same
// config text and writer as the window.
#pragma once

#include "cli/flags/arguments.h"
#include "cli/commands/context.h"
#include "settings/choices.h"

namespace camtune::cli {

// The settings given over --from's, or over the page's defaults without it.
Choices ChoicesOf(const Request& request);

int WriteConfigFile(const Request& request, const Console& console,
                    const Surroundings& surroundings);

// "write --all": every card mounted now, one line each.
int WriteAllCards(const Request& request, const Console& console,
                  const Surroundings& surroundings);

}  // namespace camtune::cli
