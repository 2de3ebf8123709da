/*
 * Checks the UTF-8 and UTF-16 conversions in both directions, first on valid text that must
 * survive, then on broken input that must turn into U+FFFD instead of failing.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text/utf8.h"

namespace camtune {
namespace {

struct Utf8Case {
  std::u16string_view utf16;
  std::string_view utf8;
};

// Paths in error messages may hold any character of a folder name.
const Utf8Case kRoundTrips[] = {
    {u"C:\\KVXconfig.bin", "C:\\KVXconfig.bin"},
    {u"D:\\写真\\KVXconfig.bin", "D:\\\xE5\x86\x99\xE7\x9C\x9F\\KVXconfig.bin"},
    {u"\u00E9", "\xC3\xA9"},
    {u"\U0001F4F7", "\xF0\x9F\x93\xB7"},  // a surrogate pair
};

TEST(Utf8, ConvertsBothWays) {
  for (const Utf8Case& c : kRoundTrips) {
    EXPECT_EQ(ToUtf8(c.utf16), c.utf8);
    EXPECT_EQ(FromUtf8(c.utf8), c.utf16);
  }
}

TEST(Utf8, BrokenInputBecomesReplacementCharacters) {
  // The lone surrogate becomes EF BF BD. The expected literal is split because \xBD followed
  // directly by b would read as one longer hex escape.
  EXPECT_EQ(ToUtf8(std::u16string{u'a', char16_t(0xD800), u'b'}),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(FromUtf8("a\xC3"), u"a\uFFFD");
  EXPECT_EQ(FromUtf8("\xC0\xAF"), u"\uFFFD");  // overlong '/'
  EXPECT_EQ(FromUtf8("\xFF"
                     "b"),
            u"\uFFFDb");
}

}  // namespace
}  // namespace camtune
