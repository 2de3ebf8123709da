// A card's root folder, opened once and checked to be that card's own mount:
// the write, its clean-up and the read-back all go through it, so a card
// pulled, covered or swapped for another under the same name fails instead of
// sending the file to whatever that place shows now (the computer's own disk
// behind an empty mount point, another card).
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "cli/cards/volumes.h"
#include "settings/file_backend.h"

namespace camtune::cli {

class CardFolder {
 public:
  virtual ~CardFolder() = default;

  // The files of the folder, named by paths in card.location (the config
  // file and the temporary files beside it). On POSIX a temporary file in
  // the making is removed if a signal ends the program (cli/system/interruption.h).
  virtual std::unique_ptr<FileBackend> Files() = 0;

  // The first bytes of file, a path in card.location; throws ReadError.
  virtual std::string ReadStart(const std::filesystem::path& file, std::size_t limit) = 0;
};

// card's root folder; nullptr and the cause when the card is gone or another
// volume is where it was. A volume the system gave no identity (a folder)
// is opened as it is. Built per platform: card_folder_linux.cpp,
// card_folder_win32.cpp, card_folder_other.cpp.
std::unique_ptr<CardFolder> OpenCardFolder(const Volume& card, std::string& cause);

}  // namespace camtune::cli
