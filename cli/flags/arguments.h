// The command line, checked in full before anything is read or written.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/flags/flag_table.h"
#include "cli/system/paths.h"
#include "settings/config_reader.h"
#include "settings/option_table.h"

namespace camtune::cli {

struct Request {
  Command command = Command::Help;
  std::vector<const OptionRow*> choices{};  // write: the settings given, over the starting ones
  std::optional<std::filesystem::path> fromFile{};  // write, watch: --from, as typed
  // --from's settings, read before the command runs (Run does it, so that a
  // malformed file stops every command before it writes anything).
  std::optional<ConfigContents> from{};
  std::optional<std::filesystem::path> toDir{};  // write: as typed
  bool toStdout = false;                         // write
  std::vector<std::filesystem::path> files{};    // show: as typed, one unless json
  bool json = false;                             // show --json
  bool allCards = false;                         // write --all
  std::optional<unsigned> count{};               // watch: end after this many cards
};

// A mistake on the command line: what() names the offender and what is allowed.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// args without the program name. Throws UsageError.
Request ParseArguments(std::span<const NativeArg> args);

}  // namespace camtune::cli
