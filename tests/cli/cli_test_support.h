// Running the command line in-process, with a fixed clock and made-up cards.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cli/system/paths.h"
#include "cli/run.h"

namespace camtune::cli::test_support {

// A leap day, so that the clock line's every field has two digits to show.
inline constexpr LocalTime kPressed{2024, 2, 29, 23, 59, 59};

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Surroundings WithCards(std::vector<Volume> cards);

// args in UTF-8, handed to the program as the platform would hand them.
Outcome RunCli(const std::vector<std::string>& args,
               const Surroundings& surroundings = WithCards({}));
// args exactly as given: bytes on POSIX, UTF-16 on Windows.
Outcome RunNative(const std::vector<NativeArg>& args,
                  const Surroundings& surroundings = WithCards({}));

// Runs with a standard output that takes nothing, as a full disk or a closed
// descriptor would; out holds nothing.
Outcome RunWithFailingOutput(const std::vector<std::string>& args,
                             const Surroundings& surroundings = WithCards({}));

std::vector<NativeArg> NativeArgs(const std::vector<std::string>& utf8);

#ifndef _WIN32  // Windows names are UTF-16, and any byte string is decoded
// Two folders made in parent whose names differ only where one holds a byte
// that is not UTF-8 (Latin-1 "é") and the other U+FFFD, what a lossy decoding
// of the first would give: a write meant for one must never land in the other.
struct LookalikeFolders {
  std::filesystem::path latin1;
  std::filesystem::path lookalike;
};
LookalikeFolders MakeLookalikeFolders(const std::filesystem::path& parent);
#endif

// "write --video 4K": a case's arguments as a failure message shows them.
std::string Joined(const std::vector<std::string>& args);

}  // namespace camtune::cli::test_support
