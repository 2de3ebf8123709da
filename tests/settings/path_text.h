// A path as the config file writer spells it in its error messages.
#pragma once

#include <filesystem>
#include <string>

#include "text/utf8.h"

namespace camtune::testutil {

inline std::string Utf8(const std::filesystem::path& path) {
  return ToUtf8(path.u16string());
}

}  // namespace camtune::testutil
