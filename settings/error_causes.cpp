/*
 * Searches the table from the front, so rows need no order and the first match wins; an unlisted
 * code still gets a text.
 */
#include "settings/error_causes.h"

#include <algorithm>

namespace camtune {

std::string DescribeError(std::span<const ErrorCause> table, int code) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [code](const ErrorCause& cause) { return cause.code == code; });
  if (found != table.end()) return std::string(found->words);
  return "an unexpected error occurred (system error " + std::to_string(code) + ")";
}

}  // namespace camtune
