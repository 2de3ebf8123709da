#include "cli/commands/config_read.h"

#include "cli/system/paths.h"
#include "cli/system/read_start.h"

namespace camtune::cli {
namespace {

// A real config file is 29 bytes; reading a little more is enough to see that
// something follows, and keeps a wrong FILE (a video) from being read whole.
constexpr std::size_t kReadLimit = 4096;

}  // namespace

ConfigContents ReadConfigFile(const std::filesystem::path& file) {
  std::string bytes;
  try {
    bytes = ReadStart(file, kReadLimit);
  } catch (const ReadError& error) {
    throw UnreadableConfig("cannot read " + Shown(file) + ": " + error.what());
  }
  try {
    return ParseConfigText(bytes);
  } catch (const ConfigFormatError& error) {
    throw UnreadableConfig(Shown(file) + " is not a valid config file: " + error.what());
  }
}

}  // namespace camtune::cli
