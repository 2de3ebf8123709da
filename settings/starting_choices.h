// The choices a write starts from and the ones given over them: a config file's
// settings (or the page's defaults when there is none), then each choice the
// user made. The command line's --from and the page's opened file follow the
// same rules through this one function.
#pragma once

#include <span>

#include "settings/choices.h"
#include "settings/config_reader.h"

namespace camtune {

// Update Date/Time as the file's clock line has it: YES for a real time, NO for
// the fixed line.
const OptionRow& TimeUpdateOf(const ConfigContents& file);

// Every setting at the file's value. Update Date/Time follows the file's clock
// line: a real time means YES (the write puts its own moment there), the fixed
// line means NO (the camera keeps its clock).
Choices ChoicesFrom(const ConfigContents& file);

// file's choices, or the defaults without one, then given in order: a given
// Update Date/Time decides the clock whatever the file held.
Choices StartingChoices(const ConfigContents* file, std::span<const OptionRow* const> given);

}  // namespace camtune
