/*
 * Copies the path's UTF-8 code units into a plain char string.
 */
#include "path_text.h"

namespace camtune::testutil {

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace camtune::testutil
