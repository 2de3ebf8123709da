// Turning a system error code into the words a user reads in the error box.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace camtune {

struct ErrorCause {
  int code;
  std::string_view words;  // completes "Cannot write the config file "...": "
};

// The words the table gives for code, or a generic text carrying the number.
std::string DescribeError(std::span<const ErrorCause> table, int code);

}  // namespace camtune
