// A path in UTF-8: as a command line in these tests takes it, and as the
// programs spell it in their messages.
#pragma once

#include <filesystem>
#include <string>

namespace camtune::testutil {

std::string Utf8(const std::filesystem::path& path);

}  // namespace camtune::testutil
