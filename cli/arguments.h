// The command line, checked in full before anything is read or written.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/option_table.h"

namespace camtune::cli {

enum class Command { Help, Version, Write, Show, Watch };

struct Request {
  Command command = Command::Help;
  std::vector<const OptionRow*> choices{};  // write: the settings given, others keep defaults
  std::optional<std::string> toDir{};       // write: UTF-8, as typed
  bool toStdout = false;                    // write
  std::string file{};                       // show: UTF-8, as typed
  bool allCards = false;                    // write --all
  std::optional<unsigned> count{};          // watch: end after this many cards
};

// A mistake on the command line: what() names the offender and what is allowed.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// args without the program name, UTF-8. Throws UsageError.
Request ParseArguments(std::span<const std::string> args);

}  // namespace camtune::cli
