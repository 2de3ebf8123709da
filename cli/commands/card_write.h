// One card written through the atomic writer and read back, as write --all and
// watch do for each card they find.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cards/volumes.h"

namespace camtune::cli {

// "/media/user/CARD (/dev/sdb1)", or the bare location where the system names
// no device.
std::string Described(const Volume& volume);

// Writes text as the config file at the card's root; with verify, reads it
// back and compares it byte for byte. Empty when all went well, else the
// cause, which names the file.
std::optional<std::string> WriteCard(const std::filesystem::path& file, std::u16string_view text,
                                     bool verify);

}  // namespace camtune::cli
