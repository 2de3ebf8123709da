// Mistakes on the command line: exit status 2, the offender and what is
// allowed named, nothing written. Also --help and --version.
#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "scratch_folder.h"

namespace camtune::cli {
namespace {

using test_support::RunCli;
using test_support::WithCards;
using testutil::ScratchFolder;

// One command line and the pieces of text its error message must contain. args leaves out the
// program's name, so an empty list is the program run bare.
struct ArgumentErrorCase {
  std::vector<std::string> args;
  std::vector<std::string_view> mentions;
};

// GoogleTest finds this by its name and the argument's type, and shows a failing row as the words
// typed rather than as a dump of the struct's bytes.
void PrintTo(const ArgumentErrorCase& c, std::ostream* os) {
  *os << test_support::Joined(c.args);
}

// Every mention is looked for as a substring and in no set order. One with escaped quotes also
// pins the quoting: \"8K\" matches only if the message puts the value between quotes. A list of
// allowed values may be cut short, as "12M, 8M" is in the 12M(8000x6000) row, but a part that is
// given must match in order and separators. Both spellings of an option appear, "--audio loud" as
// two words and "--audio=loud" as one, since each reaches its value in a different way.
const ArgumentErrorCase kArgumentErrors[] = {
    {{}, {"no command", "write, watch, show, --help or --version"}},
    {{"frobnicate"}, {"\"frobnicate\"", "write, watch, show, --help or --version"}},
    {{"write", "--video", "8K"}, {"\"8K\"", "--video", "4K, 2.7K, 1080P60, 1080P30, 720P"}},
    {{"write", "--loop"}, {"--loop needs a value", "OFF, 1MIN, 2MIN, 3MIN, 5MIN, 10MIN"}},
    {{"write", "--photo", "16M"}, {"\"16M\"", "12M, 8M, 5M, 3M, 2M, 1M"}},
    {{"write", "--audio=loud"}, {"\"loud\"", "--audio", "ON, OFF"}},
    {{"write", "--auto-off", "2MIN"}, {"\"2MIN\"", "NO, 1MIN, 3MIN, 5MIN"}},
    {{"write", "--led", "BLINK"}, {"\"BLINK\"", "--led", "ON, OFF"}},
    {{"write", "--flicker", "50"}, {"\"50\"", "50Hz, 60Hz"}},
    {{"write", "--set-clock", "maybe"}, {"\"maybe\"", "--set-clock", "YES, NO"}},
    {{"write", "--colour", "red"},
     {"\"--colour\"",
      "--video, --loop, --photo, --audio, --auto-off, --led, --flicker, "
      "--set-clock, --to, --stdout"}},
    {{"write", "4K"}, {"\"4K\"", "--video 4K"}},
    {{"write", "--video", "4K", "--video", "720P"}, {"--video is given more than once"}},
    {{"write", "--to", "a", "--to", "b"}, {"--to is given more than once"}},
    {{"write", "--to"}, {"--to needs a value"}},
    {{"write", "--to", "card", "--stdout"}, {"--to and --stdout"}},
    {{"write", "--stdout=yes"}, {"--stdout takes no value"}},
    {{"write", "--all=yes"}, {"--all takes no value"}},
    {{"write", "--all", "--all"}, {"--all is given more than once"}},
    {{"write", "--all", "--to", "card"}, {"--all", "--to"}},
    {{"write", "--stdout", "--all"}, {"--all", "--stdout"}},
    {{"write", "--count", "2"}, {"\"--count\"", "--to, --stdout, --all"}},
    {{"watch", "--count"}, {"--count needs a value"}},
    {{"watch", "--count", "0"}, {"\"0\"", "1 or more"}},
    {{"watch", "--count=2x"}, {"\"2x\""}},
    {{"watch", "--count", "-1"}, {"\"-1\""}},
    {{"watch", "--count", "1", "--count", "2"}, {"--count is given more than once"}},
    {{"watch", "--to", "card"}, {"\"--to\"", "for watch", "--set-clock, --count"}},
    {{"watch", "--all"}, {"\"--all\"", "for watch"}},
    {{"watch", "4K"}, {"\"4K\"", "for watch"}},
    {{"watch", "--video", "8K"}, {"\"8K\"", "4K, 2.7K, 1080P60, 1080P30, 720P"}},
    {{"write", "--stdout", "--stdout"}, {"--stdout is given more than once"}},
    // A value is the short form or the whole label, nothing in between.
    {{"write", "--photo", "12M(8000x6000)"}, {"\"12M(8000x6000)\"", "12M, 8M"}},
    {{"write", "--video", "4 k(anything"}, {"\"4 k(anything\"", "--video"}},
    {{"write", "--video", "4K "}, {"\"4K \"", "--video"}},
    // An option's value is never the next option.
    {{"write", "--to", "--help"}, {"--to needs a value"}},
    {{"write", "--video", "--led", "OFF"}, {"--video needs a value"}},
    {{"write", "--stdout", "--help"}, {"\"--help\"", "--to, --stdout"}},
    {{"write", "--help"}, {"\"--help\"", "--to, --stdout"}},
    {{"--help", "write"}, {"--help takes no arguments"}},
    {{"watch", "--count", "--video", "4K"}, {"--count needs a value"}},
    {{"watch", "--help"}, {"\"--help\"", "for watch"}},
    {{"show"}, {"FILE"}},
    {{"show", "a.bin", "b.bin"}, {"\"b.bin\""}},
    {{"show", "--verbose"}, {"\"--verbose\"", "--json"}},
    {{"show", "--json"}, {"show needs the FILE"}},
    {{"show", "--json=yes", "a.bin"}, {"--json takes no value"}},
    {{"show", "--json", "a.bin", "--json"}, {"--json is given more than once"}},
    {{"show", "a.bin", "--from", "b.bin"}, {"\"--from\"", "for show"}},
    {{"write", "--from"}, {"--from needs a value"}},
    {{"write", "--from="}, {"--from needs a file, it is empty"}},
    {{"write", "--from", "--to", "card"}, {"--from needs a value"}},
    {{"watch", "--from", "a.bin", "--from=b.bin"}, {"--from is given more than once"}},
    {{"write", "--json"}, {"\"--json\"", "for write", "--from"}},
    {{"--version", "extra"}, {"--version takes no arguments"}},
};

// Holds no state of its own; TEST_P needs a named class to tie the rows to.
class ArgumentErrorTest : public ::testing::TestWithParam<ArgumentErrorCase> {};

// Runs once for each row of the table, with a fresh card folder each time, so no row can see what
// another left behind.
TEST_P(ArgumentErrorTest, NamesTheOffenderAndWritesNothing) {
  // A card is there to be written to, so that nothing written shows.
  const ScratchFolder card;
  // The scratch folder plays the mount point, and /dev/sdb1 is only the device name shown with it.
  // With a single card present, a plain write that got past its arguments would succeed here, so a
  // mistake let through cannot pass unnoticed.
  const auto result = RunCli(GetParam().args, WithCards({{card.utf8(), "/dev/sdb1"}}));

  // 2 is kept for a command that cannot be carried out as given; a --from file that cannot be read
  // or is not valid ends with 1 instead.
  EXPECT_EQ(result.status, 2);
  // Standard output is also where --stdout sends the config, so the rows with that option would
  // show a write here and not on the card.
  EXPECT_TRUE(result.out.empty()) << result.out;
  for (const std::string_view mention : GetParam().mentions) {
    // EXPECT rather than ASSERT, so that one run reports every missing mention of a row.
    EXPECT_NE(result.err.find(mention), std::string::npos) << "missing " << mention << " in\n"
                                                           << result.err;
  }
  // Looks at the folder itself, so a write that was followed by an error message fails too.
  EXPECT_TRUE(card.empty());
}

// The tests are numbered by their place in the table, from
// Table/ArgumentErrorTest.NamesTheOffenderAndWritesNothing/0 on, so a row put in the middle shifts
// the numbers after it.
INSTANTIATE_TEST_SUITE_P(Table, ArgumentErrorTest, ::testing::ValuesIn(kArgumentErrors));

TEST(ArgumentErrors, LongValuesAreCutWhenEchoed) {
  // 100,002 characters, beginning with a recognisable 8K.
  const std::string value = "8K" + std::string(100'000, 'x');

  const auto result = RunCli({"write", "--video", value});

  EXPECT_EQ(result.status, 2);
  // The echo keeps the first 40 characters, 8K and 38 of the x, and puts the dots inside the
  // closing quote. A failure prints only the start of the message, which could otherwise run to
  // 100,000 characters.
  EXPECT_NE(result.err.find("\"8K" + std::string(38, 'x') + "...\""), std::string::npos)
      << result.err.substr(0, 300);
  // Leaves room for the rest of the message but not for a second, uncut copy of the value
  // elsewhere in it.
  EXPECT_LT(result.err.size(), 400u);
}

TEST(Help, ListsEverySettingWithItsValuesAndDefault) {
  const auto result = RunCli({"--help"});

  // Stops here on failure, as each entry below would otherwise fail as well.
  ASSERT_EQ(result.status, 0);
  // Each entry spans two whole lines, line feeds included, so a value added after 720P breaks the
  // match. The spacing counts too: the text of both lines starts after 22 characters. A new
  // setting has to be added here by hand; its absence from this list fails nothing.
  const std::string_view expected[] = {
      "  --video VALUE       Video Resolution, default 4K\n"
      "                      4K, 2.7K, 1080P60, 1080P30, 720P\n",
      "  --loop VALUE        Loop Recording, default 5MIN\n"
      "                      OFF, 1MIN, 2MIN, 3MIN, 5MIN, 10MIN\n",
      "  --photo VALUE       Photo Frame Size, default 12M\n"
      "                      12M, 8M, 5M, 3M, 2M, 1M\n",
      "  --audio VALUE       Audio Volume, default ON\n"
      "                      ON, OFF\n",
      "  --auto-off VALUE    Power Auto Off, default 1MIN\n"
      "                      NO, 1MIN, 3MIN, 5MIN\n",
      "  --led VALUE         LED Flash, default ON\n"
      "                      ON, OFF\n",
      "  --flicker VALUE     Flicker, default 50Hz\n"
      "                      50Hz, 60Hz\n",
      "  --set-clock VALUE   Update Date/Time, default YES\n"
      "                      YES, NO\n",
  };
  for (const std::string_view entry : expected) {
    EXPECT_NE(result.out.find(entry), std::string::npos) << entry;
  }
}

TEST(Version, IsTheProjectVersion) {
  const auto result = RunCli({"--version"});

  EXPECT_EQ(result.status, 0);
  // CAMTUNE_VERSION has to be a string literal, as the compiler joins it to its neighbours. The
  // whole output is compared, so an extra line would fail.
  EXPECT_EQ(result.out, "camtune-cli " CAMTUNE_VERSION "\n");
}

}  // namespace
}  // namespace camtune::cli
