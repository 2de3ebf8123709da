// Running the command line in-process, with a fixed clock and made-up cards,
// and a scratch folder per test.
#pragma once

#include <filesystem>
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

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// An empty folder, removed with everything in it at the end of the test.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string utf8() const;
  bool empty() const { return std::filesystem::is_empty(path_); }

 private:
  std::filesystem::path path_;
};

}  // namespace camtune::cli::testing
