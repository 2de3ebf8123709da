// Whether a path names a folder, as Windows sees it. The writer, card discovery
// and reading a file all ask this one question the same way. Windows only.
#pragma once

#include <windows.h>

namespace camtune {

// False when nothing is there, or when the system cannot tell.
inline bool IsFolder(const wchar_t* path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace camtune
