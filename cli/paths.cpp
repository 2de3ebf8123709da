#include "cli/paths.h"

#include "settings/config_file.h"

namespace camtune::cli {

std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::filesystem::path ConfigPathIn(std::string_view dir) {
  std::filesystem::path folder = PathFromUtf8(dir);
  // Only Windows paths have a root name; a bare one means that drive's root.
  if (folder.has_root_name() && folder == folder.root_name()) {
    folder += std::filesystem::path::preferred_separator;
  }
  return folder / std::u16string(kConfigFileName);
}

}  // namespace camtune::cli
