/*
 * Writes the config text to one path and, if asked, reads the file back to compare it byte for
 * byte. A failure comes back as a message for the user, and nullopt means success.
 */
#include "cli/card_write.h"

#include <fstream>
#include <sstream>

#include "cli/paths.h"
#include "settings/config_file.h"
#include "settings/utf8.h"

namespace camtune::cli {
namespace {

// Here nullopt means the file could not be read, the reverse of WriteCard. Binary mode keeps line
// ends untranslated, so the comparison sees the bytes as stored.
std::optional<std::string> ReadBack(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

}  // namespace

std::string Described(const Volume& volume) {
  return volume.location + (volume.device.empty() ? "" : " (" + volume.device + ")");
}

std::optional<std::string> WriteCard(const std::filesystem::path& file, std::u16string_view text,
                                     bool verify) {
  try {
    WriteConfigText(file.u16string(), text);
  } catch (const ConfigFileError& error) {
    return error.what();
  }
  if (!verify) return std::nullopt;
  // The text is ASCII by construction, so its UTF-8 form is the file's bytes.
  const std::optional<std::string> bytes = ReadBack(file);
  if (!bytes) return "cannot read " + Utf8(file) + " back";
  if (*bytes != ToUtf8(text)) return Utf8(file) + " reads back different from what was written";
  return std::nullopt;
}

}  // namespace camtune::cli
