#include "cli/system/paths.h"

#include "settings/config_file.h"
#include "settings/shown_text.h"
#include "text/utf8.h"
#include "text/wide.h"

namespace camtune::cli {
namespace {

// Longer values are cut in messages: a mistyped value is recognised by its start.
constexpr std::size_t kEchoedCharacters = 40;

bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string ArgText(const NativeArg& arg) {
#ifdef _WIN32
  return ToUtf8(FromWide(arg));
#else
  return arg;
#endif
}

std::string Shown(const NativeArg& arg) {
  return ShownPath(std::filesystem::path(arg));
}

std::string Shown(const std::filesystem::path& path) {
  return ShownPath(path);
}

std::string Echoed(const NativeArg& arg) {
  const std::string shown = Shown(arg);
  std::size_t characters = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!StartsCharacter(shown[i])) continue;
    if (characters++ == kEchoedCharacters) return "\"" + shown.substr(0, i) + "...\"";
  }
  return "\"" + shown + "\"";
}

std::filesystem::path ConfigPathIn(const std::filesystem::path& dir) {
  std::filesystem::path folder = dir;
  // Only Windows paths have a root name; a bare one means that drive's root.
  if (folder.has_root_name() && folder == folder.root_name()) {
    folder += std::filesystem::path::preferred_separator;
  }
  return folder / std::u16string(kConfigFileName);
}

}  // namespace camtune::cli
