// The reader against the writer: every text the writer gives reads back as the
// choices and the clock it was made from, and a file off by one byte is refused.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "settings/choices.h"
#include "settings/config_reader.h"
#include "settings/config_text.h"
#include "settings/option_table.h"
#include "text/utf8.h"

namespace camtune {
namespace {

constexpr LocalTime kLeapDay{2024, 2, 29, 23, 59, 59};

// The writer gives UTF-16 text while the reader takes bytes, so the text is converted as a file
// would hold it.
std::string Written(const Choices& choices, const LocalTime& clock) {
  return ToUtf8(ConfigText(choices, clock));
}

// Each option chosen alone on top of the defaults, with and without the clock.
TEST(ConfigReader, ReadsBackEveryOptionTheWriterWrites) {
  for (const OptionRow& option : kOptions) {
    SCOPED_TRACE(option.controlId);
    Choices choices = Choices::Defaults();
    choices.Choose(option);
    const ConfigContents contents = ParseConfigText(Written(choices, kLeapDay));
    // Index 0 is the file's second line, since the clock takes the first; kFileLineOrder gives the
    // setting expected at each index.
    for (std::size_t line = 0; line < kFileLineOrder.size(); ++line) {
      const Setting setting = kFileLineOrder[line];
      // Fatal, because the next checks dereference the pointer.
      ASSERT_NE(contents.values[line], nullptr);
      EXPECT_EQ(contents.values[line]->setting, setting);
      EXPECT_EQ(ValueLine(*contents.values[line]), choices.Line(setting));
    }
    // With time update off the writer puts the fixed clock 20000101000000, which must read back as
    // no clock at all.
    const bool clockSet = choices.Line(Setting::TimeUpdate) == u"1\n";
    ASSERT_EQ(contents.clock.has_value(), clockSet);
    if (clockSet) {
      EXPECT_EQ(contents.clock->year, kLeapDay.year);
      EXPECT_EQ(contents.clock->day, kLeapDay.day);
      EXPECT_EQ(contents.clock->second, kLeapDay.second);
    }
  }
}

struct FaultCase {
  std::string_view name;
  std::string bytes;
  std::string_view message;
};

const std::string kDefaults = "20000101000000\n0\n4\n0\n0\n1\n0\n0\n";

const FaultCase kFaultCases[] = {
    {"ClockOneShort", "2000010100000\n0\n4\n0\n0\n1\n0\n0\n",
     "line 1 (clock): expected 14 digits (year to second), found \"2000010100000\""},
    {"ClockOneLong", "200001010000000\n0\n4\n0\n0\n1\n0\n0\n",
     "line 1 (clock): expected 14 digits (year to second), found \"200001010000000\""},
    {"FixedClockWithoutLineFeed", "20000101000000", "line 1 (clock): no line feed at its end"},
    {"LastLineMissing", kDefaults.substr(0, kDefaults.size() - 2),
     "line 8 (LED Flash): missing, a config file has 8 lines"},
    {"OneByteMore", kDefaults + "0",
     "line 9: unexpected text after the last line: \"0\""},
};

TEST(ConfigReader, RefusesAFileOffByOneByte) {
  // The unaltered text must parse first, so that each refusal below comes from the case's own
  // change.
  EXPECT_FALSE(ParseConfigText(kDefaults).clock.has_value());
  for (const FaultCase& c : kFaultCases) {
    SCOPED_TRACE(c.name);
    try {
      ParseConfigText(c.bytes);
      ADD_FAILURE() << "read without complaint";
    } catch (const ConfigFormatError& error) {
      EXPECT_EQ(std::string_view(error.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace camtune
