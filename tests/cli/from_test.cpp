// --from FILE on every command that writes: the file's settings, the ones given
// over them, the clock rules both ways, a file that will not do (nothing
// written, the card's old file kept), and a card's own file read and written back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "cli/cards/card_events.h"
#include "cli_test_support.h"
#include "path_text.h"
#include "scratch_folder.h"

namespace camtune::cli {
namespace {

using test_support::Outcome;
using test_support::RunCli;
using test_support::WithCards;
using testutil::ReadBytes;
using testutil::ScratchFolder;
using testutil::Utf8;

// Every value away from its default, so that a default creeping in shows.
constexpr std::string_view kGoldenFixed = "20000101000000\n2\n1\n3\n1\n2\n1\n1\n";
constexpr std::string_view kGoldenTimed = "20261214072017\n2\n1\n3\n1\n2\n1\n1\n";
// What the card held before: it must still hold it when nothing is written.
constexpr std::string_view kOnTheCard = "20000101000000\n4\n0\n5\n0\n0\n0\n0\n";

enum class Where { Golden, TheCardsOwn, Missing };

struct FromCase {
  std::string_view name;
  std::optional<std::string_view> file;  // FILE's bytes; none: FILE does not exist
  Where where;
  std::vector<std::string> given;        // settings after --from FILE
  std::string_view written;              // the bytes written; "" when nothing may be
  std::string_view fault;                // part of the message when nothing is written
};

void PrintTo(const FromCase& c, std::ostream* os) {
  *os << c.name;
}

const FromCase kFromCases[] = {
    {"FixedClockLineStays", kGoldenFixed, Where::Golden, {}, kGoldenFixed, ""},
    {"FileTimeBecomesThisWrite", kGoldenTimed, Where::Golden, {},
     "20240229235959\n2\n1\n3\n1\n2\n1\n1\n", ""},
    {"SetClockNoOverAFileTime", kGoldenTimed, Where::Golden, {"--set-clock", "NO"}, kGoldenFixed,
     ""},
    {"SetClockYesOverTheFixedLine", kGoldenFixed, Where::Golden, {"--set-clock", "yes"},
     "20240229235959\n2\n1\n3\n1\n2\n1\n1\n", ""},
    {"GivenSettingsOverrideTheFile", kGoldenFixed, Where::Golden, {"--video", "4K", "--led", "ON"},
     "20000101000000\n0\n1\n3\n1\n2\n1\n0\n", ""},
    {"TheCardsOwnFileChangedInPlace", kGoldenFixed, Where::TheCardsOwn, {"--loop", "10MIN"},
     "20000101000000\n2\n5\n3\n1\n2\n1\n1\n", ""},
    {"MalformedValue", "20000101000000\n9\n1\n3\n1\n2\n1\n1\n", Where::Golden, {"--led", "ON"},
     "", "is not a valid config file: line 2 (Video Resolution): expected one digit"},
    {"MalformedCardsOwnFileKept", "20000101000000\r\n2\n1\n3\n1\n2\n1\n1\n", Where::TheCardsOwn, {},
     "", "line 1 (clock): carriage return"},
    {"EmptyFile", "", Where::Golden, {}, "", "line 1 (clock): missing, the file is empty"},
    {"NoSuchFile", std::nullopt, Where::Missing, {}, "", "cannot read"},
};

// A watch whose one card is mounted after it started; it records whether the
// system was asked to follow the volumes at all.
class OneCardMounted : public CardEvents {
 public:
  explicit OneCardMounted(Volume card) : card_(std::move(card)) {}
  CardListing Cards() override {
    std::vector<Volume> now = mounted_ ? std::vector<Volume>{card_} : std::vector<Volume>{};
    return {now, now};
  }
  bool WaitForChange() override { return !std::exchange(mounted_, true); }
  bool StopAsked() override { return false; }

 private:
  Volume card_;
  bool mounted_ = false;
};

// One way of writing a card: its arguments before --from, the surroundings
// that show it the card, and where its bytes land.
struct Command {
  std::string_view name;
  std::function<Outcome(const std::filesystem::path& card, const std::vector<std::string>& args,
                        bool& watched)>
      run;
  bool toStdout;
};

std::vector<std::string> Then(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

const Command kCommands[] = {
    {"write --to",
     [](const auto& card, const auto& args, bool&) {
       return RunCli(Then({"write", "--to", Utf8(card)}, args));
     },
     false},
    {"write --stdout",
     [](const auto&, const auto& args, bool&) { return RunCli(Then({"write", "--stdout"}, args)); },
     true},
    {"write --all",
     [](const auto& card, const auto& args, bool&) {
       return RunCli(Then({"write", "--all"}, args), WithCards({{Utf8(card), "/dev/sdb1"}}));
     },
     false},
    {"watch --count 1",
     [](const auto& card, const auto& args, bool& watched) {
       Surroundings surroundings = WithCards({});
       surroundings.watchCards = [&card, &watched](std::string&) -> std::unique_ptr<CardEvents> {
         watched = true;
         return std::make_unique<OneCardMounted>(Volume{Utf8(card), "/dev/sdb1", "1"});
       };
       return RunCli(Then({"watch", "--count", "1"}, args), surroundings);
     },
     false},
};

class FromTest : public ::testing::TestWithParam<FromCase> {};

TEST_P(FromTest, EveryCommandStartsFromTheFileOrWritesNothing) {
  const FromCase& c = GetParam();
  for (const Command& command : kCommands) {
    SCOPED_TRACE(command.name);
    const ScratchFolder folder;
    const std::filesystem::path card = folder / "card";
    const std::filesystem::path onCard = card / "KVXconfig.bin";
    testutil::WriteBytes(onCard, kOnTheCard);
    std::filesystem::path file = folder / "golden.bin";
    if (c.where == Where::TheCardsOwn) file = onCard;
    if (c.file) testutil::WriteBytes(file, *c.file);
    const std::string before = ReadBytes(onCard).value_or("");
    bool watched = false;

    const Outcome result = command.run(card, Then({"--from", Utf8(file)}, c.given), watched);

    if (c.written.empty()) {
      EXPECT_EQ(result.status, 1);
      EXPECT_NE(result.err.find("--from: "), std::string::npos) << result.err;
      EXPECT_NE(result.err.find(Utf8(file)), std::string::npos) << result.err;
      EXPECT_NE(result.err.find(c.fault), std::string::npos) << result.err;
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(ReadBytes(onCard), before);
      EXPECT_FALSE(watched) << "a file that will not do must stop watch before it waits";
      continue;
    }
    ASSERT_EQ(result.status, 0) << result.err;
    if (command.toStdout) {
      EXPECT_EQ(result.out, c.written);
      EXPECT_EQ(ReadBytes(onCard), before);
    } else {
      EXPECT_EQ(ReadBytes(onCard), c.written);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, FromTest, ::testing::ValuesIn(kFromCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace camtune::cli
