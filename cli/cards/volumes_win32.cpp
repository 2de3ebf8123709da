// The Windows side of card discovery: drives the system calls removable that
// hold a medium. A card reader's empty slot is a removable drive too, but no
// card.
#include <windows.h>

#include <cstdio>
#include <optional>

#include "cli/cards/volumes.h"
#include "settings/folder_win32.h"
#include "text/utf8.h"
#include "text/wide.h"

namespace camtune::cli {
namespace {

// Long enough for "\\?\Volume{GUID}\" and its terminator.
constexpr DWORD kVolumeNameLength = 64;

// The volume GUID path that names the medium whatever letter it has; empty
// where the system gives none: such a card is written through its letter.
std::string VolumeName(const wchar_t* root) {
  wchar_t name[kVolumeNameLength] = {};
  if (!GetVolumeNameForVolumeMountPointW(root, name, kVolumeNameLength)) return {};
  return ToUtf8(FromWide(name));
}

// The medium's serial number, or nothing for an empty slot; volume gets its
// GUID path.
std::optional<DWORD> MediumSerial(const wchar_t* root, std::string& volume) {
  // Asking an empty slot would otherwise put up the system's "insert a disk" box.
  DWORD previousMode = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
  DWORD serial = 0;
  // Windows already fails the volume query for an empty slot; Wine answers it
  // from the drive's definition even when the folder behind the letter is gone.
  const BOOL present =
      GetVolumeInformationW(root, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0) &&
      IsFolder(root);
  if (present) volume = VolumeName(root);
  SetThreadErrorMode(previousMode, nullptr);
  if (!present) return std::nullopt;
  return serial;
}

// "E:1A2B3C4D": the letter and the medium, so that another card in the same
// slot is a new mounting.
std::string Mounting(wchar_t letter, DWORD serial) {
  char text[16];
  std::snprintf(text, sizeof text, "%c:%08lX", static_cast<char>(letter),
                static_cast<unsigned long>(serial));
  return text;
}

}  // namespace

std::vector<Volume> FindCards() {
  std::vector<Volume> found;
  const DWORD drives = GetLogicalDrives();
  for (int index = 0; index < 26; ++index) {
    if ((drives & (DWORD{1} << index)) == 0) continue;
    const wchar_t letter = static_cast<wchar_t>(L'A' + index);
    const wchar_t root[] = {letter, L':', L'\\', L'\0'};
    if (GetDriveTypeW(root) != DRIVE_REMOVABLE) continue;
    std::string volume;
    if (const std::optional<DWORD> serial = MediumSerial(root, volume)) {
      found.push_back(
          {std::string{static_cast<char>(letter), ':'}, "", Mounting(letter, *serial), volume});
    }
  }
  return found;
}

}  // namespace camtune::cli
