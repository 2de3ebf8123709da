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

// What InterruptibleFileBackend's folder is when inner goes by path.
inline constexpr int kByPath = -1;

// inner (the system's file backend unless a test gives another); on POSIX it
// tells the handlers which temporary file is in the making. folder is the
// descriptor of the open folder inner works in by name (MakeFolderFileBackend),
// and the handler then removes the file by its name there, never by a path
// that may name another folder by then; kByPath when inner goes by path.
std::unique_ptr<FileBackend> InterruptibleFileBackend(
    std::unique_ptr<FileBackend> inner = MakeSystemFileBackend(), int folder = kByPath);

}  // namespace camtune::cli
