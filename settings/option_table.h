// The general page's options: which control stores which value line where.
//
// This one table is the page's click map, the source of its defaults, and the
// command-line tool's vocabulary. The value line belongs to the control number,
// not to its label: the two page variants label some options differently.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace camtune {

enum class Setting {
  VideoRes,
  LoopRecord,
  PhotoSize,
  Audio,
  AutoPowerOff,
  Frequency,
  StatusLamp,
  TimeUpdate,
};

struct SettingInfo {
  Setting setting;
  int frameId;
  std::u16string_view japaneseLabel;
  std::u16string_view englishLabel;
};

struct OptionRow {
  int controlId;
  Setting setting;
  char16_t digit;  // the value line is this digit and a line feed
  bool isDefault;
  std::u16string_view japaneseLabel;  // empty: the Japanese page lacks the option
  std::u16string_view englishLabel;   // empty: the English-text page lacks it
};

// Frames in page order.
extern const std::array<SettingInfo, 8> kSettings;

// Options in the order of the page's click map.
extern const std::array<OptionRow, 29> kOptions;

// The value lines the config file carries after its clock line, in file order.
// Flicker frequency comes before the status lamp, unlike on the page.
inline constexpr std::array<Setting, 7> kFileLineOrder = {
    Setting::VideoRes,     Setting::LoopRecord, Setting::PhotoSize,  Setting::Audio,
    Setting::AutoPowerOff, Setting::Frequency,  Setting::StatusLamp,
};

const SettingInfo& InfoFor(Setting setting);

// The option with this control number, or nullptr for any other control.
const OptionRow* FindOption(int controlId);

std::u16string ValueLine(const OptionRow& option);

// The options the English-text page offers for a setting, in page order.
std::vector<const OptionRow*> ValuesOf(Setting setting);

// The option with this digit, or nullptr: how a file's line is read back.
const OptionRow* FindDigit(Setting setting, char digit);

}  // namespace camtune
