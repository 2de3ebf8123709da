// A config file as show and --from read it: the first bytes of a regular file,
// then the core's reader, so that both refuse the same files with the same words.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "settings/config_reader.h"

namespace camtune::cli {

// what() names the file and says what is wrong: "cannot read X: ..." or
// "X is not a valid config file: line 3 (Loop Recording): ...".
class UnreadableConfig : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole file is read (a config file is far below the limit) and closed
// before this returns, so the file read may be the one then written. Throws
// UnreadableConfig.
ConfigContents ReadConfigFile(const std::filesystem::path& file);

}  // namespace camtune::cli
