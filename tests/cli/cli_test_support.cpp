#include "cli_test_support.h"

#include <fstream>
#include <random>
#include <sstream>

#include "cli/paths.h"

namespace camtune::cli::testing {

Surroundings WithCards(std::vector<Volume> cards) {
  return {[] { return kPressed; }, [cards] { return cards; }};
}

Outcome RunCli(const std::vector<std::string>& args, const Surroundings& surroundings) {
  std::ostringstream out, err;
  const int status = Run(args, {out, err}, surroundings);
  return {status, out.str(), err.str()};
}

std::string Joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += (text.empty() ? "" : " ") + arg;
  return text;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

ScratchFolder::ScratchFolder() {
  std::random_device random;
  do {
    path_ =
        std::filesystem::temp_directory_path() / ("camtune-cli-test-" + std::to_string(random()));
  } while (!std::filesystem::create_directory(path_));
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::utf8() const {
  return Utf8(path_);
}

}  // namespace camtune::cli::testing
