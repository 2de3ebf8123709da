// The command line's words for the values of the page's settings (the options
// that choose them are in the command line's table, flag_table.h).
//
// The values are the English-text page's labels, made easy to type: spaces
// dropped and anything from "(" on left out, so "4 K" is typed 4K and
// "12M(4000x3000)" is typed 12M. The full label is taken too; case does not
// matter, and nothing else is accepted.
#pragma once

#include <string>
#include <string_view>

#include "settings/option_table.h"

namespace camtune::cli {

// "4K" for the option labelled "4 K".
std::string ValueName(const OptionRow& option);

// The option whose value name or label is typed (case aside), or nullptr.
const OptionRow* FindValue(Setting setting, std::string_view typed);

const OptionRow& DefaultOf(Setting setting);

// "4K, 2.7K, 1080P60, 1080P30, 720P"
std::string AllowedValues(Setting setting);

// The frame's label on the English-text page, "Video Resolution".
std::string SettingLabel(Setting setting);

}  // namespace camtune::cli
