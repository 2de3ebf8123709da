// GetDriveTypeW's contract for texts that name no root directory.
#pragma once

#include <string_view>

namespace camtune {

inline constexpr unsigned kDriveNoRootDir = 1;  // DRIVE_NO_ROOT_DIR

// A text names a root directory only when it ends in a path separator ("E:\",
// "E:/", "\\server\share\"); the letter alone ("E") or "E:" name none.
bool NamesRootDirectory(std::u16string_view text);

// The platform's answer for `text`, held to the contract: a text that names no
// root directory is answered DRIVE_NO_ROOT_DIR, never "removable". Wine asks
// its mount manager about the first character of such a text and answers the
// drive's own type, which would turn "a root-less text" into "a card reader's
// card" and make the program skip the very volume it is waiting for.
unsigned DriveTypeByContract(std::u16string_view text, unsigned platformAnswer);

}  // namespace camtune
