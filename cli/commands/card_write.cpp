#include "cli/commands/card_write.h"

#include "cli/system/interruption.h"
#include "cli/system/paths.h"
#include "cli/system/read_start.h"
#include "settings/atomic_write.h"
#include "settings/config_file.h"
#include "settings/shown_text.h"
#include "text/utf8.h"

namespace camtune::cli {

std::string Described(const Volume& volume) {
  const std::string device = ShownBytes(volume.device);
  return ShownBytes(volume.location) + (device.empty() ? "" : " (" + device + ")");
}

std::optional<std::string> WriteCard(const std::filesystem::path& file, std::u16string_view text,
                                     bool verify) {
  try {
    WriteFileAtomically(*InterruptibleFileBackend(), file, text);
  } catch (const ConfigFileError& error) {
    return error.what();
  }
  if (!verify) return std::nullopt;
  // The text is ASCII by construction, so its UTF-8 form is the file's bytes;
  // one byte more than that is enough to see a longer file.
  const std::string expected = ToUtf8(text);
  std::string bytes;
  try {
    bytes = ReadStart(file, expected.size() + 1);
  } catch (const ReadError& error) {
    return "cannot read " + Shown(file) + " back: " + error.what();
  }
  if (bytes != expected) return Shown(file) + " reads back different from what was written";
  return std::nullopt;
}

}  // namespace camtune::cli
