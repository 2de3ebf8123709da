// Names as messages show them: one line whatever they hold, nothing a terminal
// acts on, and the same text for the same name on every platform.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "settings/shown_text.h"
#include "text/utf8.h"

namespace camtune {
namespace {

struct ShownCase {
  std::string_view name;
  std::string_view bytes;     // the name as UTF-8 bytes (POSIX) ...
  std::u16string_view utf16;  // ... and as UTF-16 (Windows)
  std::string_view shown;
};

const ShownCase kShownCases[] = {
    {"plain text stays", "/media/CAM 1/caf\xC3\xA9", u"/media/CAM 1/caf\u00E9",
     "/media/CAM 1/caf\xC3\xA9"},
    {"a line feed cannot split the line", "/media/a\nVerified /etc", u"/media/a\nVerified /etc",
     "/media/a\\x0AVerified /etc"},
    {"a carriage return cannot rewrite it", "/media/x\rfake", u"/media/x\rfake",
     "/media/x\\x0Dfake"},
    {"ESC sequences reach no terminal", "/media/\x1B[2J\x1B]0;title\x07",
     u"/media/\x1B[2J\x1B]0;title\x07", "/media/\\x1B[2J\\x1B]0;title\\x07"},
    {"tab, U+0001 and DEL", "a\tb\x01" "c\x7F", u"a\tb\x01" "c\x7F", "a\\x09b\\x01c\\x7F"},
    {"U+001F, the last below space", "a\x1F", u"a\x1F", "a\\x1F"},
    {"C1 controls: CSI and NEL", "a\xC2\x9B" "31m\xC2\x85", u"a\u009B31m\u0085", "a\\u009B31m\\u0085"},
    {"U+00A0 is no control", "a\xC2\xA0" "b", u"a\u00A0b", "a\xC2\xA0" "b"},
    {"space and tilde stay", " ~", u" ~", " ~"},
};

void PrintTo(const ShownCase& c, std::ostream* os) {
  *os << c.name;
}

class ShownTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownTextTest, ControlsAreEscapedAlikeFromBytesAndFromUtf16) {
  EXPECT_EQ(ShownBytes(GetParam().bytes), GetParam().shown);
  EXPECT_EQ(ShownUtf16(GetParam().utf16), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Names, ShownTextTest, ::testing::ValuesIn(kShownCases),
                         [](const auto& info) {
                           std::string name;
                           for (const char c : info.param.name) {
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

// What was escaped before stays as it was: bytes that are no UTF-8, and
// unpaired surrogates.
TEST(ShownText, UndecodablePartsStayEscapedAsBefore) {
  EXPECT_EQ(ShownBytes("lat\xE9\n"), "lat\\xE9\\x0A");
  EXPECT_EQ(ShownUtf16(u"a\xD800\n"), "a\\uD800\\x0A");
}

}  // namespace
}  // namespace camtune
