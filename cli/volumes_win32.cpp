// The Windows side of card discovery: drives the system calls removable.
#include <windows.h>

#include "cli/volumes.h"

namespace camtune::cli {

std::vector<Volume> FindCards() {
  std::vector<Volume> found;
  const DWORD drives = GetLogicalDrives();
  for (int index = 0; index < 26; ++index) {
    if ((drives & (DWORD{1} << index)) == 0) continue;
    const wchar_t letter = static_cast<wchar_t>(L'A' + index);
    const wchar_t root[] = {letter, L':', L'\\', L'\0'};
    if (GetDriveTypeW(root) == DRIVE_REMOVABLE) {
      found.push_back({std::string{static_cast<char>(letter), ':'}, ""});
    }
  }
  return found;
}

}  // namespace camtune::cli
