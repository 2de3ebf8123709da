// Ctrl-C, a closed terminal or a kill while the file is being written: the
// program ends as the signal asks, but first removes its temporary file, so
// that the card holds the old config file or the whole new one and nothing else.
#pragma once

#include <memory>

#include "settings/file_backend.h"

namespace camtune::cli {

// Installs the handlers for SIGINT, SIGTERM and SIGHUP (POSIX; nothing on
// Windows). Call once, before any write.
void RemoveTemporaryFileOnInterruption();

// inner (the system's file backend unless a test gives another); on POSIX it
// tells the handlers which temporary file is in the making.
std::unique_ptr<FileBackend> InterruptibleFileBackend(
    std::unique_ptr<FileBackend> inner = MakeSystemFileBackend());

}  // namespace camtune::cli
