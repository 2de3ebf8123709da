/*
 * Keeps the current choices in global strings, which are empty until AssignDefaults or
 * ChooseOption fills them. SettingField maps a setting to its string, and the other functions go
 * through it. StoreChoices gathers the lines into one set.
 */
#include "settings/settings_store.h"

std::u16string strVideoRes;
std::u16string strLoopRecord;
std::u16string strPhotoSize;
std::u16string strAudio;
std::u16string strAutoPowerOff;
std::u16string strFrequency;
std::u16string strStatusLamp;
std::u16string strTimeUpdate;

char16_t chDriveLetter = 0;

// Here 57 is a repeat count, giving 3 + 57 + 6 = 66 characters.
const std::u16string strDeviceMarker = u"//:" + std::u16string(57, u' ') + u"###KVX";

std::u16string strConfigText;

namespace camtune {

std::u16string& SettingField(Setting setting) {
  // With no default label, compilers can warn when a new enumerator lacks a case.
  switch (setting) {
    case Setting::VideoRes: return strVideoRes;
    case Setting::LoopRecord: return strLoopRecord;
    case Setting::PhotoSize: return strPhotoSize;
    case Setting::Audio: return strAudio;
    case Setting::AutoPowerOff: return strAutoPowerOff;
    case Setting::Frequency: return strFrequency;
    case Setting::StatusLamp: return strStatusLamp;
    case Setting::TimeUpdate: return strTimeUpdate;
  }
  return strTimeUpdate;  // unreachable: every enumerator is listed above
}

void ChooseOption(const OptionRow& option) {
  SettingField(option.setting) = ValueLine(option);
}

void AssignDefaults() {
  const Choices defaults = Choices::Defaults();
  // A setting without an entry in kSettings would keep its old line.
  for (const SettingInfo& info : kSettings) SettingField(info.setting) = defaults.Line(info.setting);
}

Choices StoreChoices() {
  Choices choices;
  for (const SettingInfo& info : kSettings) choices.SetLine(info.setting, SettingField(info.setting));
  return choices;
}

}  // namespace camtune
