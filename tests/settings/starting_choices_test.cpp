// The merge every front end uses: a file's settings (or the defaults), the
// choices given over them, and the clock from --set-clock, else from the file.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/config_text.h"
#include "settings/option_table.h"
#include "settings/starting_choices.h"
#include "text/utf8.h"

namespace camtune {
namespace {

// The last second of a leap day; ConfigText writes it as 20240229235959, which tells the clock
// from the fixed 20000101000000 line.
constexpr LocalTime kNow{2024, 2, 29, 23, 59, 59};

struct Given {
  Setting setting;
  char digit;
};

struct MergeCase {
  std::string_view name;
  std::optional<std::string_view> file;  // none: start from the defaults
  std::vector<Given> given;
  std::string_view text;  // what ConfigText makes of the merge at kNow
};

void PrintTo(const MergeCase& c, std::ostream* os) {
  *os << c.name;
}

// After the time, the lines run video, loop, photo, audio, power off, frequency, status lamp. So
// StatusLamp 1 over the defaults changes the last line, and Frequency 0 sets the one before it.
// Time update has no line of its own: 0 gives 20000101000000, 1 gives kNow.
const MergeCase kMergeCases[] = {
    {"NoFileIsTheDefaults", std::nullopt, {}, "20240229235959\n0\n4\n0\n0\n1\n0\n0\n"},
    {"NoFileGivenOverDefaults", std::nullopt, {{Setting::StatusLamp, '1'}},
     "20240229235959\n0\n4\n0\n0\n1\n0\n1\n"},
    {"FileFixedLineKeepsIt", "20000101000000\n4\n5\n5\n1\n3\n1\n1\n", {},
     "20000101000000\n4\n5\n5\n1\n3\n1\n1\n"},
    {"FileTimeIsNow", "20261214072017\n4\n5\n5\n1\n3\n1\n1\n", {},
     "20240229235959\n4\n5\n5\n1\n3\n1\n1\n"},
    {"GivenClockNoOverFileTime", "20261214072017\n4\n5\n5\n1\n3\n1\n1\n",
     {{Setting::TimeUpdate, '0'}}, "20000101000000\n4\n5\n5\n1\n3\n1\n1\n"},
    {"GivenClockYesOverFixedLine", "20000101000000\n4\n5\n5\n1\n3\n1\n1\n",
     {{Setting::TimeUpdate, '1'}}, "20240229235959\n4\n5\n5\n1\n3\n1\n1\n"},
    {"GivenValuesWin", "20000101000000\n4\n5\n5\n1\n3\n1\n1\n",
     {{Setting::VideoRes, '0'}, {Setting::Frequency, '0'}}, "20000101000000\n0\n5\n5\n1\n3\n0\n1\n"},
};

class MergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, FileThenGivenThenClock) {
  const MergeCase& c = GetParam();
  // Declared out here because StartingChoices gets a pointer into it; it stays empty in the cases
  // without a file.
  std::optional<ConfigContents> file;
  if (c.file) file = ParseConfigText(*c.file);
  std::vector<const OptionRow*> given;
  // Turns the setting and digit into the table's row, the form StartingChoices takes.
  for (const Given& g : c.given) given.push_back(FindDigit(g.setting, g.digit));

  // A null pointer, not an empty ConfigContents, means start from the defaults.
  const Choices choices = StartingChoices(file ? &*file : nullptr, given);

  EXPECT_EQ(ToUtf8(ConfigText(choices, kNow)), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeTest, ::testing::ValuesIn(kMergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace camtune
