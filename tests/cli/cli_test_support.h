// Running the command line in-process, with a fixed clock and made-up cards.
#pragma once

#include <string>
#include <vector>

#include "cli/run.h"

namespace camtune::cli::testing {

// A leap day, so that the clock line's every field has two digits to show.
inline constexpr LocalTime kPressed{2024, 2, 29, 23, 59, 59};

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Surroundings WithCards(std::vector<Volume> cards);

Outcome RunCli(const std::vector<std::string>& args,
               const Surroundings& surroundings = WithCards({}));

// "write --video 4K": a case's arguments as a failure message shows them.
std::string Joined(const std::vector<std::string>& args);

}  // namespace camtune::cli::testing
