// write without --to: exactly one card is written to and named; none or
// several get nothing written, a list and a request for --to.
#include <gtest/gtest.h>

#include "cli/system/paths.h"
#include "cli_test_support.h"
#include "path_text.h"
#include "scratch_folder.h"

namespace camtune::cli {
namespace {

using test_support::RunCli;
using test_support::WithCards;
using testutil::ScratchFolder;
using testutil::Utf8;

// --set-clock NO gives the fixed clock line, which makes the expected bytes independent of the
// time.
TEST(CardChoice, WritesToTheOnlyCardAndSaysWhere) {
  const ScratchFolder card;

  const auto result =
      RunCli({"write", "--set-clock", "NO"}, WithCards({{card.utf8(), "/dev/sdb1"}}));

  ASSERT_EQ(result.status, 0) << result.err;
  // After the clock line come the defaults, one digit a line, each the value's place in its list
  // counted from 0: Loop Recording's 5MIN is fifth of OFF, 1MIN, 2MIN, 3MIN, 5MIN, so 4, and Power
  // Auto Off's 1MIN is second, so 1. A missing file compares unequal.
  EXPECT_EQ(testutil::ReadBytes(card.path() / "KVXconfig.bin"),
            "20000101000000\n0\n4\n0\n0\n1\n0\n0\n");
  EXPECT_EQ(result.out, "Card found at " + card.utf8() + " (/dev/sdb1)\nWrote " +
                            Utf8(card.path() / "KVXconfig.bin") + "\n");
}

TEST(CardChoice, WithNoCardAsksForTo) {
  const auto result = RunCli({"write"}, WithCards({}));

  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(result.out.empty());
  EXPECT_NE(result.err.find("no removable volume"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("--to"), std::string::npos) << result.err;
}

TEST(CardChoice, WithSeveralCardsListsThemAndWritesNothing) {
  const ScratchFolder first, second;

  const auto result =
      RunCli({"write"}, WithCards({{first.utf8(), "/dev/sdb1"}, {second.utf8(), "/dev/sdc"}}));

  // The same status as a mistake in the arguments, since the cure is also to give another command
  // line.
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(result.out.empty());
  // The leading spaces and the line feed pin each card to an indented line of its own.
  EXPECT_NE(result.err.find("  " + first.utf8() + " (/dev/sdb1)\n"), std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("  " + second.utf8() + " (/dev/sdc)\n"), std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("--to"), std::string::npos) << result.err;
  EXPECT_TRUE(first.empty());
  EXPECT_TRUE(second.empty());
}

// The chosen folder is not among the cards found, so --to is not limited to them.
TEST(CardChoice, ToWinsOverTheCardsFound) {
  const ScratchFolder card, chosen;

  const auto result =
      RunCli({"write", "--to", chosen.utf8()}, WithCards({{card.utf8(), "/dev/sdb1"}}));

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(card.empty());
  EXPECT_TRUE(std::filesystem::exists(chosen.path() / "KVXconfig.bin"));
}

}  // namespace
}  // namespace camtune::cli
