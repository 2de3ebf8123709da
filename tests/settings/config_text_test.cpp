// The text of the config file: its clock line, its path and the joined lines.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "settings/choices.h"
#include "settings/config_file.h"
#include "settings/config_text.h"
#include "settings/option_table.h"
#include "settings/settings_store.h"
#include "text/utf8.h"
#include "store_state.h"

namespace camtune {
namespace {

constexpr std::u16string_view kFixedClock = u"20000101000000\n";

// Month, day and hour below ten show the leading zeros.
constexpr LocalTime kMarchFifth{2024, 3, 5, 7, 8, 9};
constexpr LocalTime kNewYearsEve{2023, 12, 31, 0, 0, 0};

struct ClockCase {
  std::u16string_view timeUpdate;
  LocalTime pressed;
  std::u16string_view expected;
};

const ClockCase kClockCases[] = {
    {u"1\n", kMarchFifth, u"20240305070809\n"}, {u"1\n", kNewYearsEve, u"20231231000000\n"},
    {u"0\n", kMarchFifth, kFixedClock},         {u"", kMarchFifth, kFixedClock},
    {u"1", kMarchFifth, kFixedClock},           {u"1\r\n", kMarchFifth, kFixedClock},
    {u" 1\n", kMarchFifth, kFixedClock},        {u"1\n\n", kMarchFifth, kFixedClock},
    {u"\uFF11\n", kMarchFifth, kFixedClock},  // a full-width one
};

TEST(ClockLine, TimeOnlyForExactlyOneAndLineFeed) {
  for (const ClockCase& c : kClockCases) {
    SCOPED_TRACE(::testing::PrintToString(std::u16string(c.timeUpdate)));
    EXPECT_EQ(ClockLine(c.pressed, c.timeUpdate), c.expected);
  }
}

TEST(ConfigFilePath, RootOfTheRecordedDriveOrTheBareName) {
  EXPECT_EQ(ConfigFilePath(u'E'), u"E:\\KVXconfig.bin");
  EXPECT_EQ(ConfigFilePath(u'Z'), u"Z:\\KVXconfig.bin");
  EXPECT_EQ(ConfigFilePath(0), u"KVXconfig.bin");
}

class ConfigText : public ::testing::Test {
 protected:
  void SetUp() override { testutil::ResetStoreToDefaults(); }
};

TEST_F(ConfigText, DefaultsGiveTwentyNineBytes) {
  AssembleConfigText(kMarchFifth);
  EXPECT_EQ(strConfigText, u"20240305070809\n0\n4\n0\n0\n1\n0\n0\n");
  EXPECT_EQ(strConfigText.size(), 29u);
}

TEST_F(ConfigText, DefaultsWithoutTimeUpdate) {
  strTimeUpdate = u"0\n";
  AssembleConfigText(kMarchFifth);
  EXPECT_EQ(strConfigText, u"20000101000000\n0\n4\n0\n0\n1\n0\n0\n");
}

// Each line distinct, so any line out of place shows; frequency comes before
// the status lamp.
TEST_F(ConfigText, LinesInFileOrder) {
  strVideoRes = u"1\n";
  strLoopRecord = u"2\n";
  strPhotoSize = u"3\n";
  strAudio = u"4\n";
  strAutoPowerOff = u"5\n";
  strFrequency = u"6\n";
  strStatusLamp = u"7\n";
  strTimeUpdate = u"0\n";
  AssembleConfigText(kMarchFifth);
  EXPECT_EQ(strConfigText, u"20000101000000\n1\n2\n3\n4\n5\n6\n7\n");
}

// The text for a set of choices, without the store: each case names the clicks
// made on top of the defaults. Each setting changed alone shows its line.
struct ChoicesCase {
  std::string_view name;
  std::vector<int> clicks;
  LocalTime clock;
  std::u16string_view expected;
};

const ChoicesCase kChoicesCases[] = {
    {"Defaults", {}, kMarchFifth, u"20240305070809\n0\n4\n0\n0\n1\n0\n0\n"},
    {"NoClock", {1002}, kMarchFifth, u"20000101000000\n0\n4\n0\n0\n1\n0\n0\n"},
    {"Video", {1035}, kNewYearsEve, u"20231231000000\n3\n4\n0\n0\n1\n0\n0\n"},
    {"Loop", {1015}, kMarchFifth, u"20240305070809\n0\n0\n0\n0\n1\n0\n0\n"},
    {"Photo", {1047}, kMarchFifth, u"20240305070809\n0\n4\n5\n0\n1\n0\n0\n"},
    {"Audio", {1023}, kMarchFifth, u"20240305070809\n0\n4\n0\n1\n1\n0\n0\n"},
    {"AutoOff", {1032}, kMarchFifth, u"20240305070809\n0\n4\n0\n0\n3\n0\n0\n"},
    {"Flicker", {1030}, kMarchFifth, u"20240305070809\n0\n4\n0\n0\n1\n1\n0\n"},
    {"Lamp", {1040}, kMarchFifth, u"20240305070809\n0\n4\n0\n0\n1\n0\n1\n"},
    {"LastClickWins", {1034, 1058, 1003}, kMarchFifth,
     u"20240305070809\n4\n4\n0\n0\n1\n0\n0\n"},
};

TEST(ConfigTextOfChoices, ClockLineThenValueLinesInFileOrder) {
  for (const ChoicesCase& c : kChoicesCases) {
    SCOPED_TRACE(c.name);
    Choices choices = Choices::Defaults();
    for (const int control : c.clicks) choices.Choose(*FindOption(control));
    EXPECT_EQ(camtune::ConfigText(choices, c.clock), c.expected);
  }
}

// Nothing chosen: the fixed clock line and no value lines, as from an empty store.
TEST(ConfigTextOfChoices, NothingChosenGivesTheFixedClockLineAlone) {
  EXPECT_EQ(camtune::ConfigText(Choices(), kMarchFifth), kFixedClock);
}

// The command line and the page share the process with the store: their text
// must neither read nor change it.
TEST_F(ConfigText, TextOfChoicesLeavesTheStoreAlone) {
  strVideoRes = u"3\n";
  strConfigText = u"earlier\n";
  Choices choices = Choices::Defaults();
  choices.Choose(*FindOption(1040));
  EXPECT_EQ(camtune::ConfigText(choices, kMarchFifth), u"20240305070809\n0\n4\n0\n0\n1\n0\n1\n");
  EXPECT_EQ(strVideoRes, u"3\n");
  EXPECT_EQ(strStatusLamp, u"0\n");
  EXPECT_EQ(strConfigText, u"earlier\n");
}

// The window's text is the text of the store's choices.
TEST_F(ConfigText, StoreChoicesHoldTheStoresLines) {
  strPhotoSize = u"5\n";
  strTimeUpdate = u"0\n";
  const Choices choices = StoreChoices();
  for (const SettingInfo& info : kSettings) {
    SCOPED_TRACE(ToUtf8(info.englishLabel));
    EXPECT_EQ(choices.Line(info.setting), SettingField(info.setting));
  }
  AssembleConfigText(kMarchFifth);
  EXPECT_EQ(strConfigText, camtune::ConfigText(choices, kMarchFifth));
}

TEST(Choices, DefaultsAreWhatTheStoreGetsAtStart) {
  testutil::ResetStoreToDefaults();
  const Choices defaults = Choices::Defaults();
  for (const SettingInfo& info : kSettings) {
    SCOPED_TRACE(ToUtf8(info.englishLabel));
    EXPECT_EQ(defaults.Line(info.setting), SettingField(info.setting));
    EXPECT_FALSE(defaults.Line(info.setting).empty());
  }
}

// The local clock differs from UTC by a whole number of quarter hours, at most
// fourteen hours; a wrong field (month counted from 0, year from 1900, hours
// from the wrong zone) breaks one of the two.
TEST(CurrentLocalTime, IsUtcShiftedByAZoneOffset) {
  using namespace std::chrono;
  const auto utc = floor<seconds>(system_clock::now());
  const LocalTime local = CurrentLocalTime();
  const auto localAsUtc = sys_days{year{local.year} / local.month / local.day} + hours{local.hour} +
                          minutes{local.minute} + seconds{local.second};
  const seconds offset = localAsUtc - utc;
  EXPECT_LE(abs(offset), hours{14} + seconds{5});
  const seconds pastQuarter = (offset + hours{15}) % minutes{15};
  EXPECT_TRUE(pastQuarter <= seconds{5} || pastQuarter >= minutes{15} - seconds{5})
      << "offset " << offset.count() << " s";
}

}  // namespace
}  // namespace camtune
