/*
 * Ties each control to a setting and a one-digit value through two constant tables that are
 * searched from front to back. A click goes from control number through FindOption to ValueLine,
 * which makes the text to store. A line read back from a file takes the other way, from setting
 * and digit through FindDigit, which searches the list ValuesOf builds. The option pointers handed
 * out point into kOptions, so they stay valid for the whole run and callers free nothing.
 */
#include "settings/option_table.h"

// The control numbers the page templates use: plain #defines, so the portable
// core takes them from the same header as the resource compiler.
#include "res/resource.h"

namespace camtune {

// StatusLamp stands before Frequency here but after it in the enum, so an enum value must not be
// used as an index; InfoFor compares instead.
const std::array<SettingInfo, 8> kSettings = {{
    {Setting::VideoRes, IDC_FRAME_VIDEO, u"ビデオ解像度", u"Video Resolution"},
    {Setting::LoopRecord, IDC_FRAME_LOOP, u"繰返録画", u"Loop Recording"},
    {Setting::PhotoSize, IDC_FRAME_PHOTO, u"写真解像度", u"Photo Frame Size"},
    {Setting::Audio, IDC_FRAME_AUDIO, u"音声", u"Audio Volume"},
    {Setting::AutoPowerOff, IDC_FRAME_AUTO_OFF, u"自動パワーオフ", u"Power Auto Off"},
    {Setting::StatusLamp, IDC_FRAME_LED, u"ステータスランプ", u"LED Flash"},
    {Setting::Frequency, IDC_FRAME_FLICKER, u"周波数", u"Flicker"},
    {Setting::TimeUpdate, IDC_FRAME_TIME_UPDATE, u"タイムスタンプ更新", u"Update Date/Time"},
}};

// Exactly one row per setting is the default. Neither position nor label gives the digit:
// TimeUpdate lists YES (1) before NO (0), and 5MIN of AutoPowerOff is 2 on the Japanese page but 3
// on the English-text one.
const std::array<OptionRow, 29> kOptions = {{
    {IDC_VIDEO_HIGHEST, Setting::VideoRes, u'0', true, u"3.2 K", u"4 K"},
    {IDC_VIDEO_2_7K, Setting::VideoRes, u'1', false, u"2.7 K", u"2.7 K"},
    {IDC_VIDEO_1080P60, Setting::VideoRes, u'2', false, u"1080P60", u"1080P60"},
    {IDC_VIDEO_1080P30, Setting::VideoRes, u'3', false, u"1080P30", u"1080P30"},
    {IDC_VIDEO_720P, Setting::VideoRes, u'4', false, u"", u"720P"},
    {IDC_LOOP_OFF, Setting::LoopRecord, u'0', false, u"OFF", u"OFF"},
    {IDC_LOOP_1MIN, Setting::LoopRecord, u'1', false, u"1MIN", u"1MIN"},
    {IDC_LOOP_2MIN, Setting::LoopRecord, u'2', false, u"2MIN", u"2MIN"},
    {IDC_LOOP_3MIN, Setting::LoopRecord, u'3', false, u"3MIN", u"3MIN"},
    {IDC_LOOP_5MIN, Setting::LoopRecord, u'4', true, u"5MIN", u"5MIN"},
    {IDC_LOOP_10MIN, Setting::LoopRecord, u'5', false, u"10MIN", u"10MIN"},
    {IDC_AUDIO_ON, Setting::Audio, u'0', true, u"ON", u"ON"},
    {IDC_AUDIO_OFF, Setting::Audio, u'1', false, u"OFF", u"OFF"},
    {IDC_PHOTO_12M, Setting::PhotoSize, u'0', true, u"12M(4000x3000)", u"12M(4000x3000)"},
    {IDC_PHOTO_8M, Setting::PhotoSize, u'1', false, u"8M(3264x2448)", u"8M(3264x2448)"},
    {IDC_PHOTO_5M, Setting::PhotoSize, u'2', false, u"5M(2560x1920)", u"5M(2560x1920)"},
    {IDC_PHOTO_3M, Setting::PhotoSize, u'3', false, u"3M(2048x1536)", u"3M(2048x1536)"},
    {IDC_PHOTO_2M, Setting::PhotoSize, u'4', false, u"2M(1920x1080)", u"2M(1920x1080)"},
    {IDC_PHOTO_1M, Setting::PhotoSize, u'5', false, u"1M(1280x960)", u"1M(1280x960)"},
    {IDC_TIME_UPDATE_YES, Setting::TimeUpdate, u'1', true, u"YES", u"YES"},
    {IDC_TIME_UPDATE_NO, Setting::TimeUpdate, u'0', false, u"NO", u"NO"},
    {IDC_FLICKER_50HZ, Setting::Frequency, u'0', true, u"50Hz", u"50Hz"},
    {IDC_FLICKER_60HZ, Setting::Frequency, u'1', false, u"60Hz", u"60Hz"},
    {IDC_AUTO_OFF_NO, Setting::AutoPowerOff, u'0', false, u"NO", u"NO"},
    {IDC_AUTO_OFF_1MIN, Setting::AutoPowerOff, u'1', true, u"1MIN", u"1MIN"},
    {IDC_AUTO_OFF_THIRD, Setting::AutoPowerOff, u'2', false, u"5MIN", u"3MIN"},
    {IDC_AUTO_OFF_FOURTH, Setting::AutoPowerOff, u'3', false, u"", u"5MIN"},
    {IDC_LED_ON, Setting::StatusLamp, u'0', true, u"ON", u"ON"},
    {IDC_LED_OFF, Setting::StatusLamp, u'1', false, u"OFF", u"OFF"},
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

// The braces build the string from two characters, so digit '4' gives "4" and a line feed.
// Parentheses would pick the count-and-character constructor and give 52 line feeds, 52 being the
// code of '4'.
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
  // Going through ValuesOf leaves out options without an English label. AutoPowerOff with '3'
  // finds the 5MIN row, while '7' matches nothing. The result outlives this temporary list because
  // it points into the table.
  for (const OptionRow* option : ValuesOf(setting)) {
    if (option->digit == static_cast<char16_t>(digit)) return option;
  }
  return nullptr;
}

}  // namespace camtune
