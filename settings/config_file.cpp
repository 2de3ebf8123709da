#include "settings/config_file.h"

#include "settings/atomic_write.h"
#include "settings/file_backend.h"
#include "settings/native_path.h"
#include "settings/settings_store.h"

namespace camtune {

std::u16string ConfigFilePath(char16_t driveLetter) {
  if (driveLetter == 0) return std::u16string(kConfigFileName);
  return std::u16string{driveLetter, u':', u'\\'} + std::u16string(kConfigFileName);
}

void AssembleConfigText(const LocalTime& pressed) {
  strConfigText = ConfigText(StoreChoices(), pressed);
}

void WriteConfigText(const SystemPath& path, std::u16string_view text) {
  const std::unique_ptr<FileBackend> fs = MakeSystemFileBackend();
  WriteFileAtomically(*fs, path, text);
}

void WriteConfigFile(const LocalTime& pressed) {
  // The store changes only once the file is there: a failed write leaves it as
  // it was, so pressing the button again starts from the same state.
  const std::u16string text = ConfigText(StoreChoices(), pressed);
  WriteConfigText(NativePath(ConfigFilePath(chDriveLetter)), text);
  strConfigText = text;
}

}  // namespace camtune
