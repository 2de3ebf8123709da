#include "settings/option_table.h"

namespace camtune {

const std::array<SettingInfo, 8> kSettings = {{
    {Setting::VideoRes, 1060, u"ビデオ解像度", u"Video Resolution"},
    {Setting::LoopRecord, 1014, u"繰返録画", u"Loop Recording"},
    {Setting::PhotoSize, 1031, u"写真解像度", u"Photo Frame Size"},
    {Setting::Audio, 1022, u"音声", u"Audio Volume"},
    {Setting::AutoPowerOff, 1020, u"自動パワーオフ", u"Power Auto Off"},
    {Setting::StatusLamp, 1038, u"ステータスランプ", u"LED Flash"},
    {Setting::Frequency, 1033, u"周波数", u"Flicker"},
    {Setting::TimeUpdate, 1007, u"タイムスタンプ更新", u"Update Date/Time"},
}};

const std::array<OptionRow, 29> kOptions = {{
    {1036, Setting::VideoRes, u'0', true, u"3.2 K", u"4 K"},
    {1037, Setting::VideoRes, u'1', false, u"2.7 K", u"2.7 K"},
    {1034, Setting::VideoRes, u'2', false, u"1080P60", u"1080P60"},
    {1035, Setting::VideoRes, u'3', false, u"1080P30", u"1080P30"},
    {1058, Setting::VideoRes, u'4', false, u"", u"720P"},
    {1015, Setting::LoopRecord, u'0', false, u"OFF", u"OFF"},
    {1017, Setting::LoopRecord, u'1', false, u"1MIN", u"1MIN"},
    {1019, Setting::LoopRecord, u'2', false, u"2MIN", u"2MIN"},
    {1016, Setting::LoopRecord, u'3', false, u"3MIN", u"3MIN"},
    {1018, Setting::LoopRecord, u'4', true, u"5MIN", u"5MIN"},
    {1021, Setting::LoopRecord, u'5', false, u"10MIN", u"10MIN"},
    {1024, Setting::Audio, u'0', true, u"ON", u"ON"},
    {1023, Setting::Audio, u'1', false, u"OFF", u"OFF"},
    {1057, Setting::PhotoSize, u'0', true, u"12M(4000x3000)", u"12M(4000x3000)"},
    {1056, Setting::PhotoSize, u'1', false, u"8M(3264x2448)", u"8M(3264x2448)"},
    {1055, Setting::PhotoSize, u'2', false, u"5M(2560x1920)", u"5M(2560x1920)"},
    {1046, Setting::PhotoSize, u'3', false, u"3M(2048x1536)", u"3M(2048x1536)"},
    {1048, Setting::PhotoSize, u'4', false, u"2M(1920x1080)", u"2M(1920x1080)"},
    {1047, Setting::PhotoSize, u'5', false, u"1M(1280x960)", u"1M(1280x960)"},
    {1003, Setting::TimeUpdate, u'1', true, u"YES", u"YES"},
    {1002, Setting::TimeUpdate, u'0', false, u"NO", u"NO"},
    {1029, Setting::Frequency, u'0', true, u"50Hz", u"50Hz"},
    {1030, Setting::Frequency, u'1', false, u"60Hz", u"60Hz"},
    {1025, Setting::AutoPowerOff, u'0', false, u"NO", u"NO"},
    {1026, Setting::AutoPowerOff, u'1', true, u"1MIN", u"1MIN"},
    {1027, Setting::AutoPowerOff, u'2', false, u"5MIN", u"3MIN"},
    {1032, Setting::AutoPowerOff, u'3', false, u"", u"5MIN"},
    {1039, Setting::StatusLamp, u'0', true, u"ON", u"ON"},
    {1040, Setting::StatusLamp, u'1', false, u"OFF", u"OFF"},
}};

const SettingInfo& InfoFor(Setting setting) {
  for (const SettingInfo& info : kSettings) {
    if (info.setting == setting) return info;
  }
  return kSettings.front();  // unreachable: every setting has a frame
}

const OptionRow* FindOption(int controlId) {
  for (const OptionRow& option : kOptions) {
    if (option.controlId == controlId) return &option;
  }
  return nullptr;
}

std::u16string ValueLine(const OptionRow& option) {
  return {option.digit, u'\n'};
}

std::vector<const OptionRow*> ValuesOf(Setting setting) {
  std::vector<const OptionRow*> values;
  for (const OptionRow& option : kOptions) {
    if (option.setting == setting && !option.englishLabel.empty()) values.push_back(&option);
  }
  return values;
}

const OptionRow* FindDigit(Setting setting, char digit) {
  for (const OptionRow* option : ValuesOf(setting)) {
    if (option->digit == static_cast<char16_t>(digit)) return option;
  }
  return nullptr;
}

}  // namespace camtune
