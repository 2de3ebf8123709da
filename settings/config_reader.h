// Reads a config file's bytes back into settings: the inverse of the writer,
// and strict, so that a file the camera might misread is reported, not guessed at.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "settings/local_time.h"
#include "settings/option_table.h"

namespace camtune {

// How much of a file a reader takes: a real config file is 29 bytes, and a
// little more is enough to see that something follows, while a wrong file (a
// video) is never read whole.
inline constexpr std::size_t kConfigReadLimit = 4096;

struct ConfigContents {
  std::optional<LocalTime> clock;  // empty: "20000101000000", the camera keeps its clock
  std::array<const OptionRow*, kFileLineOrder.size()> values;  // in file order
};

// A file that is not exactly what the writer writes. what() names the first
// line at fault (line 9 for text after the eighth) and what is wrong with it.
class ConfigFormatError : public std::runtime_error {
 public:
  ConfigFormatError(int line, const std::string& problem);
};

// Throws ConfigFormatError.
ConfigContents ParseConfigText(std::string_view bytes);

}  // namespace camtune
