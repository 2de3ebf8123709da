#include "settings/config_file.h"

#include "settings/atomic_write.h"
#include "settings/file_backend.h"
#include "settings/native_path.h"
#include "settings/option_table.h"
#include "settings/padded_digits.h"
#include "settings/settings_store.h"

namespace camtune {
namespace {

// Line 1 when the camera is not to take the time: it keeps its own clock.
constexpr std::u16string_view kFixedClockLine = u"20000101000000\n";

// Line 1's "%Y%m%d%H%M%S", one field after another.
struct ClockField {
  int LocalTime::*value;
  std::size_t width;
};
constexpr ClockField kClockFields[] = {
    {&LocalTime::year, 4}, {&LocalTime::month, 2},  {&LocalTime::day, 2},
    {&LocalTime::hour, 2}, {&LocalTime::minute, 2}, {&LocalTime::second, 2},
};

std::u16string ConfigText(const LocalTime& pressed) {
  std::u16string text = ClockLine(pressed, strTimeUpdate);
  for (const Setting setting : kFileLineOrder) text += SettingField(setting);
  return text;
}

}  // namespace

std::u16string ClockLine(const LocalTime& pressed, std::u16string_view timeUpdate) {
  if (timeUpdate != u"1\n") return std::u16string(kFixedClockLine);
  std::u16string line;
  for (const ClockField& field : kClockFields) {
    AppendPadded(line, static_cast<unsigned>(pressed.*field.value), field.width);
  }
  return line + u'\n';
}

std::u16string ConfigFilePath(char16_t driveLetter) {
  if (driveLetter == 0) return std::u16string(kConfigFileName);
  return std::u16string{driveLetter, u':', u'\\'} + std::u16string(kConfigFileName);
}

void AssembleConfigText(const LocalTime& pressed) {
  strConfigText = ConfigText(pressed);
}

void WriteConfigText(const SystemPath& path, std::u16string_view text) {
  const std::unique_ptr<FileBackend> fs = MakeSystemFileBackend();
  WriteFileAtomically(*fs, path, text);
}

void WriteConfigFile(const LocalTime& pressed) {
  // The store changes only once the file is there: a failed write leaves it as
  // it was, so pressing the button again starts from the same state.
  const std::u16string text = ConfigText(pressed);
  WriteConfigText(NativePath(ConfigFilePath(chDriveLetter)), text);
  strConfigText = text;
}

}  // namespace camtune
