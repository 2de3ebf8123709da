// The option table against the camera's list of settings, kept here as a
// fixture typed in independently of settings/option_table.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "settings/option_table.h"
#include "settings/settings_store.h"

namespace camtune {
namespace {

struct ExpectedFrame {
  std::u16string* field;
  int frameId;
  std::u16string_view japanese;
  std::u16string_view english;
};

const ExpectedFrame kExpectedFrames[] = {
    {&strVideoRes, 1060, u"ビデオ解像度", u"Video Resolution"},
    {&strLoopRecord, 1014, u"繰返録画", u"Loop Recording"},
    {&strPhotoSize, 1031, u"写真解像度", u"Photo Frame Size"},
    {&strAudio, 1022, u"音声", u"Audio Volume"},
    {&strAutoPowerOff, 1020, u"自動パワーオフ", u"Power Auto Off"},
    {&strStatusLamp, 1038, u"ステータスランプ", u"LED Flash"},
    {&strFrequency, 1033, u"周波数", u"Flicker"},
    {&strTimeUpdate, 1007, u"タイムスタンプ更新", u"Update Date/Time"},
};

enum class Variants { Both, EnglishOnly };

struct ExpectedOption {
  int controlId;
  std::u16string* field;
  std::u16string_view valueLine;
  bool isDefault;
  Variants variants;
  std::u16string_view japanese;  // empty where the Japanese page lacks the option
  std::u16string_view english;
};

constexpr Variants kBoth = Variants::Both;
constexpr Variants kEnglishOnly = Variants::EnglishOnly;

const ExpectedOption kExpectedOptions[] = {
    {1036, &strVideoRes, u"0\n", true, kBoth, u"3.2 K", u"4 K"},
    {1037, &strVideoRes, u"1\n", false, kBoth, u"2.7 K", u"2.7 K"},
    {1034, &strVideoRes, u"2\n", false, kBoth, u"1080P60", u"1080P60"},
    {1035, &strVideoRes, u"3\n", false, kBoth, u"1080P30", u"1080P30"},
    {1058, &strVideoRes, u"4\n", false, kEnglishOnly, u"", u"720P"},
    {1015, &strLoopRecord, u"0\n", false, kBoth, u"OFF", u"OFF"},
    {1017, &strLoopRecord, u"1\n", false, kBoth, u"1MIN", u"1MIN"},
    {1019, &strLoopRecord, u"2\n", false, kBoth, u"2MIN", u"2MIN"},
    {1016, &strLoopRecord, u"3\n", false, kBoth, u"3MIN", u"3MIN"},
    {1018, &strLoopRecord, u"4\n", true, kBoth, u"5MIN", u"5MIN"},
    {1021, &strLoopRecord, u"5\n", false, kBoth, u"10MIN", u"10MIN"},
    {1057, &strPhotoSize, u"0\n", true, kBoth, u"12M(4000x3000)", u"12M(4000x3000)"},
    {1056, &strPhotoSize, u"1\n", false, kBoth, u"8M(3264x2448)", u"8M(3264x2448)"},
    {1055, &strPhotoSize, u"2\n", false, kBoth, u"5M(2560x1920)", u"5M(2560x1920)"},
    {1046, &strPhotoSize, u"3\n", false, kBoth, u"3M(2048x1536)", u"3M(2048x1536)"},
    {1048, &strPhotoSize, u"4\n", false, kBoth, u"2M(1920x1080)", u"2M(1920x1080)"},
    {1047, &strPhotoSize, u"5\n", false, kBoth, u"1M(1280x960)", u"1M(1280x960)"},
    {1024, &strAudio, u"0\n", true, kBoth, u"ON", u"ON"},
    {1023, &strAudio, u"1\n", false, kBoth, u"OFF", u"OFF"},
    {1025, &strAutoPowerOff, u"0\n", false, kBoth, u"NO", u"NO"},
    {1026, &strAutoPowerOff, u"1\n", true, kBoth, u"1MIN", u"1MIN"},
    {1027, &strAutoPowerOff, u"2\n", false, kBoth, u"5MIN", u"3MIN"},
    {1032, &strAutoPowerOff, u"3\n", false, kEnglishOnly, u"", u"5MIN"},
    {1039, &strStatusLamp, u"0\n", true, kBoth, u"ON", u"ON"},
    {1040, &strStatusLamp, u"1\n", false, kBoth, u"OFF", u"OFF"},
    {1029, &strFrequency, u"0\n", true, kBoth, u"50Hz", u"50Hz"},
    {1030, &strFrequency, u"1\n", false, kBoth, u"60Hz", u"60Hz"},
    {1003, &strTimeUpdate, u"1\n", true, kBoth, u"YES", u"YES"},
    {1002, &strTimeUpdate, u"0\n", false, kBoth, u"NO", u"NO"},
};

TEST(OptionTable, HoldsExactlyTheExpectedControls) {
  std::set<int> actual;
  for (const OptionRow& option : kOptions) actual.insert(option.controlId);
  std::set<int> expected;
  for (const ExpectedOption& option : kExpectedOptions) expected.insert(option.controlId);
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(actual.size(), kOptions.size()) << "a control number appears twice";
}

TEST(OptionTable, EachControlStoresItsLineInItsField) {
  for (const ExpectedOption& expected : kExpectedOptions) {
    SCOPED_TRACE(expected.controlId);
    const OptionRow* option = FindOption(expected.controlId);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(&SettingField(option->setting), expected.field);
    EXPECT_EQ(ValueLine(*option), expected.valueLine);
    EXPECT_EQ(option->isDefault, expected.isDefault);
    EXPECT_EQ(option->japaneseLabel.empty(), expected.variants == Variants::EnglishOnly);
    EXPECT_EQ(option->japaneseLabel, expected.japanese);
    EXPECT_EQ(option->englishLabel, expected.english);
  }
}

TEST(OptionTable, ChoosingAnOptionAssignsItsLine) {
  for (const ExpectedOption& expected : kExpectedOptions) {
    SCOPED_TRACE(expected.controlId);
    *expected.field = u"unset";
    ChooseOption(*FindOption(expected.controlId));
    EXPECT_EQ(*expected.field, expected.valueLine);
  }
}

TEST(OptionTable, FramesCarryTheirNumbersAndLabels) {
  ASSERT_EQ(kSettings.size(), std::size(kExpectedFrames));
  for (const SettingInfo& info : kSettings) {
    const auto expected =
        std::ranges::find(kExpectedFrames, &SettingField(info.setting), &ExpectedFrame::field);
    ASSERT_NE(expected, std::end(kExpectedFrames));
    EXPECT_EQ(info.frameId, expected->frameId);
    EXPECT_EQ(info.japaneseLabel, expected->japanese);
    EXPECT_EQ(info.englishLabel, expected->english);
  }
}

TEST(OptionTable, UnknownControlHasNoOption) {
  EXPECT_EQ(FindOption(1060), nullptr);  // a frame, not an option
  EXPECT_EQ(FindOption(0), nullptr);
}

TEST(OptionTable, AssignDefaultsGivesTheEightDefaults) {
  for (const ExpectedFrame& frame : kExpectedFrames) *frame.field = u"";
  AssignDefaults();
  EXPECT_EQ(strVideoRes, u"0\n");
  EXPECT_EQ(strLoopRecord, u"4\n");
  EXPECT_EQ(strPhotoSize, u"0\n");
  EXPECT_EQ(strAudio, u"0\n");
  EXPECT_EQ(strAutoPowerOff, u"1\n");
  EXPECT_EQ(strFrequency, u"0\n");
  EXPECT_EQ(strStatusLamp, u"0\n");
  EXPECT_EQ(strTimeUpdate, u"1\n");
}

}  // namespace
}  // namespace camtune
