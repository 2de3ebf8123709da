/*
 * Answers each write with an optional cause: empty for success, text for failure. A card is opened
 * as a folder first, and both the write and the optional read-back go through that one object. A
 * file named by path goes through the system's backend with no read-back. Both routes share
 * WriteThrough, which turns the writer's exception into the returned cause.
 */
#include "cli/commands/card_write.h"

#include <memory>

#include "cli/cards/card_folder.h"
#include "cli/system/paths.h"
#include "cli/system/read_start.h"
#include "settings/atomic_write.h"
#include "settings/config_file.h"
#include "settings/shown_text.h"
#include "text/utf8.h"

namespace camtune::cli {
namespace {

std::optional<std::string> WriteThrough(std::unique_ptr<FileBackend> files,
                                        const std::filesystem::path& file,
                                        std::u16string_view text) {
  // Only ConfigFileError becomes a cause; other exceptions pass on to the caller.
  try {
    WriteFileAtomically(*files, file, text);
  } catch (const ConfigFileError& error) {
    return error.what();
  }
  return std::nullopt;
}

// The text is ASCII by construction, so its UTF-8 form is the file's bytes;
// one byte more than that is enough to see a longer file.
std::optional<std::string> ReadsBack(CardFolder& folder, const std::filesystem::path& file,
                                     std::u16string_view text) {
  const std::string expected = ToUtf8(text);
  std::string bytes;
  try {
    bytes = folder.ReadStart(file, expected.size() + 1);
  } catch (const ReadError& error) {
    return "cannot read " + Shown(file) + " back: " + error.what();
  }
  // A truncated file fails here as well as a longer one: 299 or 301 bytes never equal an expected
  // 300.
  if (bytes != expected) return Shown(file) + " reads back different from what was written";
  return std::nullopt;
}

}  // namespace

std::string Described(const Volume& volume) {
  const std::string device = ShownBytes(volume.device);
  return ShownBytes(volume.location) + (device.empty() ? "" : " (" + device + ")");
}

std::filesystem::path ConfigFileOn(const Volume& card) {
  return ConfigPathIn(std::filesystem::path(card.location));
}

std::optional<std::string> WriteCard(const Volume& card, std::u16string_view text, bool verify) {
  std::string cause;
  const std::unique_ptr<CardFolder> folder = OpenCardFolder(card, cause);
  if (!folder) return cause;
  const std::filesystem::path file = ConfigFileOn(card);
  // A failed write returns before the read-back, which could otherwise match an older file with
  // the same text and report success.
  if (std::optional<std::string> failure = WriteThrough(folder->Files(), file, text)) {
    return failure;
  }
  return verify ? ReadsBack(*folder, file, text) : std::nullopt;
}

std::optional<std::string> WriteFile(const std::filesystem::path& file, std::u16string_view text) {
  return WriteThrough(MakeSystemFileBackend(), file, text);
}

}  // namespace camtune::cli
