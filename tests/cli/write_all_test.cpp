// write --all: every card found is written, one line each; a card that fails
// does not stop the others.
#include <gtest/gtest.h>

#include "cli/system/paths.h"
#include "cli_test_support.h"
#include "path_text.h"
#include "scratch_folder.h"

namespace camtune::cli {
namespace {

using test_support::RunCli;
using test_support::WithCards;
using testutil::ReadBytes;
using testutil::ScratchFolder;
using testutil::Utf8;

constexpr std::string_view kFixedFile = "20000101000000\n0\n4\n0\n0\n1\n0\n0\n";

TEST(WriteAll, WritesEveryCardAndNamesEachFile) {
  const ScratchFolder first, second, third;

  const auto result = RunCli({"write", "--all", "--set-clock", "NO"},
                             WithCards({{first.utf8(), "/dev/sdb1"},
                                        {second.utf8(), "/dev/sdc1"},
                                        {third.utf8(), ""}}));

  ASSERT_EQ(result.status, 0) << result.err;
  std::string expected;
  for (const ScratchFolder* card : {&first, &second, &third}) {
    EXPECT_EQ(ReadBytes(card->path() / "KVXconfig.bin"), kFixedFile);
    expected += "Wrote " + Utf8(card->path() / "KVXconfig.bin") + "\n";
  }
  EXPECT_EQ(result.out, expected);
  EXPECT_EQ(result.err, "");
}

TEST(WriteAll, AFailedCardIsNamedAndTheOthersAreStillWritten) {
  const ScratchFolder root, last;
  const std::string gone = Utf8(root.path() / "gone");

  const auto result = RunCli({"write", "--all"},
                             WithCards({{gone, "/dev/sdb1"}, {last.utf8(), "/dev/sdc1"}}));

  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("card " + gone + " (/dev/sdb1) failed: "), std::string::npos)
      << result.err;
  EXPECT_EQ(result.out, "Wrote " + Utf8(last.path() / "KVXconfig.bin") + "\n");
  EXPECT_TRUE(ReadBytes(last.path() / "KVXconfig.bin").has_value());
}

TEST(WriteAll, NoCardIsStatusTwo) {
  const auto result = RunCli({"write", "--all"}, WithCards({}));

  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("no removable volume"), std::string::npos) << result.err;
}

#ifndef _WIN32
// A mount point's name is bytes: one that is not UTF-8 is written to, not to a
// folder whose name holds U+FFFD where the odd byte was, and shown escaped.
TEST(WriteAll, MountPointsThatAreNotUtf8AreKeptAsBytes) {
  const ScratchFolder root;
  const auto [latin1, lookalike] = test_support::MakeLookalikeFolders(root.path());

  const auto result =
      RunCli({"write", "--all", "--set-clock", "NO"}, WithCards({{latin1.native(), "/dev/sdb1"}}));

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "Wrote " + root.utf8() + "/lat\\xE9/KVXconfig.bin\n");
  EXPECT_EQ(ReadBytes(latin1 / "KVXconfig.bin"), kFixedFile);
  EXPECT_TRUE(std::filesystem::is_empty(lookalike));
}
#endif

}  // namespace
}  // namespace camtune::cli
