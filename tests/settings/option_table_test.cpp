// The option table against the camera's list of settings, kept here as a
// fixture typed in independently of settings/option_table.cpp: which store
// field and value line each control stands for, and the defaults. The labels
// are held against the page's compiled templates by the resource tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "settings/option_table.h"
#include "settings/settings_store.h"

namespace camtune {
namespace {

// Names a setting by the address of its store variable, so the fixture does not depend on the
// Setting values.
struct ExpectedFrame {
  std::u16string* field;
  int frameId;
};

// The order is free here, because the test looks rows up by field.
const ExpectedFrame kExpectedFrames[] = {
    {&strVideoRes, 1060},
    {&strLoopRecord, 1014},
    {&strPhotoSize, 1031},
    {&strAudio, 1022},
    {&strAutoPowerOff, 1020},
    {&strStatusLamp, 1038},
    {&strFrequency, 1033},
    {&strTimeUpdate, 1007},
};

// valueLine includes the line feed, because a store field holds its value as a finished line.
struct ExpectedOption {
  int controlId;
  std::u16string* field;
  std::u16string_view valueLine;
  bool isDefault;
};

// Control numbers do not follow the digits: 1036 stands for 0 but 1034 for 2, and time update has
// 1003 for 1 and 1002 for 0, so a row cannot be worked out from its neighbours. Exactly one row
// per field is the default.
const ExpectedOption kExpectedOptions[] = {
    {1036, &strVideoRes, u"0\n", true},
    {1037, &strVideoRes, u"1\n", false},
    {1034, &strVideoRes, u"2\n", false},
    {1035, &strVideoRes, u"3\n", false},
    {1058, &strVideoRes, u"4\n", false},
    {1015, &strLoopRecord, u"0\n", false},
    {1017, &strLoopRecord, u"1\n", false},
    {1019, &strLoopRecord, u"2\n", false},
    {1016, &strLoopRecord, u"3\n", false},
    {1018, &strLoopRecord, u"4\n", true},
    {1021, &strLoopRecord, u"5\n", false},
    {1057, &strPhotoSize, u"0\n", true},
    {1056, &strPhotoSize, u"1\n", false},
    {1055, &strPhotoSize, u"2\n", false},
    {1046, &strPhotoSize, u"3\n", false},
    {1048, &strPhotoSize, u"4\n", false},
    {1047, &strPhotoSize, u"5\n", false},
    {1024, &strAudio, u"0\n", true},
    {1023, &strAudio, u"1\n", false},
    {1025, &strAutoPowerOff, u"0\n", false},
    {1026, &strAutoPowerOff, u"1\n", true},
    {1027, &strAutoPowerOff, u"2\n", false},
    {1032, &strAutoPowerOff, u"3\n", false},
    {1039, &strStatusLamp, u"0\n", true},
    {1040, &strStatusLamp, u"1\n", false},
    {1029, &strFrequency, u"0\n", true},
    {1030, &strFrequency, u"1\n", false},
    {1003, &strTimeUpdate, u"1\n", true},
    {1002, &strTimeUpdate, u"0\n", false},
};

TEST(OptionTable, HoldsExactlyTheExpectedControls) {
  std::set<int> actual;
  for (const OptionRow& option : kOptions) actual.insert(option.controlId);
  std::set<int> expected;
  for (const ExpectedOption& option : kExpectedOptions) expected.insert(option.controlId);
  EXPECT_EQ(actual, expected);
  // The set drops duplicates, so equal sets alone would miss a repeated row: 29 distinct numbers
  // against 30 rows fail here.
  EXPECT_EQ(actual.size(), kOptions.size()) << "a control number appears twice";
}

TEST(OptionTable, EachControlStoresItsLineInItsField) {
  for (const ExpectedOption& expected : kExpectedOptions) {
    SCOPED_TRACE(expected.controlId);
    const OptionRow* option = FindOption(expected.controlId);
    // The lines below dereference option, so a missing control must end the test here.
    ASSERT_NE(option, nullptr);
    // Addresses are compared, since several fields can hold the same text, such as u"0\n".
    EXPECT_EQ(&SettingField(option->setting), expected.field);
    EXPECT_EQ(ValueLine(*option), expected.valueLine);
    EXPECT_EQ(option->isDefault, expected.isDefault);
  }
}

TEST(OptionTable, ChoosingAnOptionAssignsItsLine) {
  for (const ExpectedOption& expected : kExpectedOptions) {
    SCOPED_TRACE(expected.controlId);
    *expected.field = u"unset";
    // The field holds "unset" at this point, so a line left by an earlier test cannot pass for the
    // assigned one.
    ChooseOption(*FindOption(expected.controlId));
    EXPECT_EQ(*expected.field, expected.valueLine);
  }
}

TEST(OptionTable, FramesCarryTheirNumbers) {
  // The loop below goes only through kSettings; the size check catches a table with fewer rows
  // than the fixture.
  ASSERT_EQ(kSettings.size(), std::size(kExpectedFrames));
  for (const SettingInfo& info : kSettings) {
    const auto expected =
        std::ranges::find(kExpectedFrames, &SettingField(info.setting), &ExpectedFrame::field);
    // The search gives the end when no row has this field, and frameId must not be read from
    // there.
    ASSERT_NE(expected, std::end(kExpectedFrames));
    EXPECT_EQ(info.frameId, expected->frameId);
  }
}

TEST(OptionTable, UnknownControlHasNoOption) {
  EXPECT_EQ(FindOption(1060), nullptr);  // a frame, not an option
  EXPECT_EQ(FindOption(0), nullptr);
}

TEST(OptionTable, AssignDefaultsGivesTheEightDefaults) {
  // Other tests can leave their last choice in these globals; clearing them first proves that
  // AssignDefaults writes all eight.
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
