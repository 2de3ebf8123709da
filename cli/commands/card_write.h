// One card written through the atomic writer and read back, as write,
// write --all and watch do for each card they find.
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

// The config file at the card's root.
std::filesystem::path ConfigFileOn(const Volume& card);

// Writes text as the config file at the card's root, through the card's own
// folder (card_folder.h); with verify, reads it back through the same folder
// and compares it byte for byte. Empty when all went well, else the cause,
// which names the file.
std::optional<std::string> WriteCard(const Volume& card, std::u16string_view text, bool verify);

// Writes text as file, a path the user named, as the window does.
std::optional<std::string> WriteFile(const std::filesystem::path& file, std::u16string_view text);

}  // namespace camtune::cli
