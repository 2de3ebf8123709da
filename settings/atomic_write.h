// Replacing a file's contents so that it is either the old file or the
// complete new one, never a truncated or partial mix.
#pragma once

#include <string>
#include <string_view>

#include "settings/file_backend.h"

namespace camtune {

// Converts text to the ANSI code page and writes it to a temporary file beside
// path, flushes it, then replaces path with it. On any failure the temporary
// file is removed, path keeps its old bytes, and ConfigFileError names the
// cause and the full path. Temporary files of earlier writes that were cut
// short are removed first.
void WriteFileAtomically(FileBackend& fs, const SystemPath& path,
                         std::u16string_view text);

}  // namespace camtune
