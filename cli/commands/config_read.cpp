/*
 * Reads and parses in two separate steps, so that each failure gets its own wording, yet callers
 * have a single exception type to catch, with the file already named in it.
 */
#include "cli/commands/config_read.h"

#include "cli/system/paths.h"
#include "cli/system/read_start.h"

namespace camtune::cli {

ConfigContents ReadConfigFile(const std::filesystem::path& file) {
  std::string bytes;
  try {
    bytes = ReadStart(file, kConfigReadLimit);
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
