// watch's loop on scripted volume changes: which mountings are cards, what is
// written, what is said, and when it ends. The platforms' own waits are
// exercised by the real-mount and Wine tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "cli/system/paths.h"
#include "cli/commands/watch_command.h"
#include "cli/flags/arguments.h"
#include "cli_test_support.h"
#include "path_text.h"
#include "scratch_folder.h"

namespace camtune::cli {
namespace {

using test_support::NativeArgs;
using test_support::WithCards;
using testutil::ReadBytes;
using testutil::ScratchFolder;
using testutil::Utf8;

constexpr std::string_view kFixedFile = "20000101000000\n0\n4\n0\n0\n1\n0\n0\n";

// "A1": card A's folder, mounted for the first time. "X" names a folder that
// is gone before the write.
using Table = std::vector<std::string>;

struct WatchCase {
  std::string_view name;
  Table before;              // mounted when watch starts
  std::vector<Table> steps;  // the volumes after each change, then a stop
  std::optional<unsigned> count;
  std::map<std::string, int> writes;  // card letter -> times written (absent: never)
  size_t waits;                       // changes taken before it ended
  int status;
  std::string_view summary;
};

void PrintTo(const WatchCase& c, std::ostream* os) {
  *os << c.name;
}

const WatchCase kWatchCases[] = {
    {"PresentBeforeStartLeftAlone", {"P1"}, {{"P1", "A1"}}, {}, {{"A", 1}}, 2, 0,
     "1 card written and verified, 0 failed."},
    {"TwoCardsOneAfterTheOther", {}, {{"A1"}, {"A1", "B1"}}, {}, {{"A", 1}, {"B", 1}}, 3, 0,
     "2 cards written and verified, 0 failed."},
    {"TwoCardsInOneChange", {}, {{"A1", "B1"}}, {}, {{"A", 1}, {"B", 1}}, 2, 0,
     "2 cards written and verified, 0 failed."},
    {"MountedAgainCountsAgain", {}, {{"A1"}, {}, {"A2"}}, {}, {{"A", 2}}, 4, 0,
     "2 cards written and verified, 0 failed."},
    {"UnrelatedChangeWritesNothingAgain", {}, {{"A1"}, {"A1"}}, {}, {{"A", 1}}, 3, 0,
     "1 card written and verified, 0 failed."},
    {"CountEndsWithoutWaitingMore", {"P1"}, {{"P1", "A1"}, {"P1", "A1", "B1"}, {"C1"}}, 2u,
     {{"A", 1}, {"B", 1}}, 2, 0, "2 cards written and verified, 0 failed."},
    {"CountReachedMidChangeLeavesTheRest", {}, {{"A1", "B1", "C1"}}, 2u, {{"A", 1}, {"B", 1}}, 1,
     0, "2 cards written and verified, 0 failed."},
    {"FailedCardReportedAndLoopGoesOn", {}, {{"X1"}, {"X1", "A1"}}, 1u, {{"A", 1}}, 2, 1,
     "1 card written and verified, 1 failed."},
    {"StopWithNoCard", {"P1"}, {}, {}, {}, 1, 0, "0 cards written and verified, 0 failed."},
    {"StopBeforeCountIsNotDone", {}, {{"A1"}}, 3u, {{"A", 1}}, 2, 3,
     "1 card written and verified, 0 failed."},
    {"StopBeforeCountAfterAFailureIsAFailure", {}, {{"X1"}, {"X1", "A1"}}, 3u, {{"A", 1}}, 3, 1,
     "1 card written and verified, 1 failed."},
};

// Plays the steps; once they run out, a stop is asked.
class ScriptedCards : public CardEvents {
 public:
  ScriptedCards(std::vector<Volume> before, std::vector<std::vector<Volume>> steps)
      : current_(std::move(before)), steps_(std::move(steps)) {}

  CardListing Cards() override { return {current_, current_}; }
  bool WaitForChange() override {
    ++waits_;
    if (next_ == steps_.size()) return false;
    current_ = steps_[next_++];
    return true;
  }
  bool StopAsked() override { return false; }
  size_t waits() const { return waits_; }

 private:
  std::vector<Volume> current_;
  std::vector<std::vector<Volume>> steps_;
  size_t next_ = 0;
  size_t waits_ = 0;
};

class CardFolders {
 protected:
  // Card letter "A" is a folder in the scratch folder; "X" is one that does not exist.
  std::filesystem::path Folder(char letter) const {
    return root_ / std::string(1, letter);
  }

  std::vector<Volume> Volumes(const Table& table) {
    std::vector<Volume> volumes;
    for (const std::string& name : table) {
      if (name[0] != 'X') std::filesystem::create_directories(Folder(name[0]));
      volumes.push_back({Utf8(Folder(name[0])), "/dev/" + name.substr(0, 1), name});
    }
    return volumes;
  }

  ScratchFolder root_;
};

class WatchTest : public ::testing::TestWithParam<WatchCase>, protected CardFolders {};

Request WatchRequest(std::optional<unsigned> count) {
  std::vector<std::string> args = {"watch", "--set-clock", "NO"};
  if (count) args.insert(args.end(), {"--count", std::to_string(*count)});
  return ParseArguments(NativeArgs(args));
}

TEST_P(WatchTest, WritesEachNewMountingOnce) {
  const WatchCase& c = GetParam();
  std::vector<std::vector<Volume>> steps;
  for (const Table& step : c.steps) steps.push_back(Volumes(step));
  ScriptedCards events(Volumes(c.before), steps);
  std::ostringstream out, err;

  const int status = WatchCards(WatchRequest(c.count), {out, err}, WithCards({}), events);

  EXPECT_EQ(status, c.status) << err.str();
  EXPECT_EQ(events.waits(), c.waits);
  std::vector<std::string> expectedLines;
  for (const char letter : std::string("ABCP")) {
    const auto written = c.writes.find(std::string(1, letter));
    const int times = written == c.writes.end() ? 0 : written->second;
    const std::string file = Utf8(Folder(letter) / "KVXconfig.bin");
    EXPECT_EQ(ReadBytes(file), times > 0 ? std::optional<std::string>(kFixedFile) : std::nullopt)
        << letter;
    for (int time = 0; time < times; ++time) expectedLines.push_back("Verified " + file);
  }
  // Lines come in the order the cards were mounted, each with the count so far.
  std::vector<std::string> shownLines;
  std::istringstream lines(out.str());
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::string ending = " (card " + std::to_string(++number) + ")";
    EXPECT_TRUE(line.ends_with(ending)) << line;
    if (line.ends_with(ending)) line.resize(line.size() - ending.size());
    shownLines.push_back(line);
  }
  std::ranges::sort(shownLines);
  EXPECT_EQ(shownLines, expectedLines) << out.str();
  EXPECT_NE(err.str().find("leaving alone " + std::to_string(c.before.size()) + " removable volume"),
            std::string::npos)
      << err.str();
  EXPECT_TRUE(err.str().ends_with("camtune-cli: " + std::string(c.summary) + "\n")) << err.str();
}

TEST(WatchFailure, NamesTheCardAndTheCause) {
  const ScratchFolder root;
  const std::string gone = Utf8(root.path() / "gone");
  ScriptedCards events({}, {{{gone, "/dev/sdz1", "7"}}});
  std::ostringstream out, err;

  const int status = WatchCards(WatchRequest({}), {out, err}, WithCards({}), events);

  EXPECT_EQ(status, 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("card " + gone + " (/dev/sdz1) failed: "), std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("not found"), std::string::npos) << err.str();
}

#ifndef _WIN32
// Mount points are bytes: an odd one is written to as it is and shown escaped,
// in the line for a verified card and in the one for a failed card alike.
TEST(WatchNames, MountPointsThatAreNotUtf8AreKeptAsBytes) {
  const ScratchFolder root;
  const auto [latin1, lookalike] = test_support::MakeLookalikeFolders(root.path());
  const std::string gone = (root / "gone\xE9").native();
  ScriptedCards events({}, {{{gone, "/dev/sdz1", "1"}, {latin1.native(), "/dev/sdb1", "2"}}});
  std::ostringstream out, err;

  const int status = WatchCards(WatchRequest({}), {out, err}, WithCards({}), events);

  EXPECT_EQ(status, 1);
  EXPECT_EQ(out.str(), "Verified " + root.utf8() + "/lat\\xE9/KVXconfig.bin (card 1)\n");
  EXPECT_NE(err.str().find("card " + root.utf8() + "/gone\\xE9 (/dev/sdz1) failed: "),
            std::string::npos)
      << err.str();
  EXPECT_EQ(ReadBytes(latin1 / "KVXconfig.bin"), kFixedFile);
  EXPECT_TRUE(std::filesystem::is_empty(lookalike));
}
#endif

// Takes whole lines until it has taken its share, then refuses every byte, as
// /dev/full, a closed descriptor or a pipe whose reader went away does.
class OutputThatStops : public std::streambuf {
 public:
  explicit OutputThatStops(int lines) : lines_(lines) {}

 protected:
  int_type overflow(int_type c) override {
    if (lines_ == 0 || traits_type::eq_int_type(c, traits_type::eof())) return traits_type::eof();
    if (c == '\n') --lines_;
    return c;
  }

 private:
  int lines_;
};

struct LostOutputCase {
  std::string_view name;
  int linesTaken;
  std::vector<Table> steps;
  std::string_view written;   // the cards written, by letter
  std::string_view lostLine;  // the card whose line went to stderr instead
};

// Once standard output refuses a line, the card in hand is finished, its
// line goes to stderr, and no further card is written, in that change or later.
const LostOutputCase kLostOutputCases[] = {
    {"FromTheStart", 0, {{"A1", "B1"}, {"A1", "B1", "C1"}}, "A", "A (card 1)"},
    {"AfterOneLine", 1, {{"A1"}, {"A1", "B1", "C1"}, {"A1", "B1", "C1", "P1"}}, "AB", "B (card 2)"},
};

class WatchLostOutput : public ::testing::TestWithParam<LostOutputCase>,
                        protected CardFolders {};

TEST_P(WatchLostOutput, SaysSoAndEndsAfterTheCardInHand) {
  const LostOutputCase& c = GetParam();
  std::vector<std::vector<Volume>> steps;
  for (const Table& step : c.steps) steps.push_back(Volumes(step));
  ScriptedCards events({}, steps);
  OutputThatStops device(c.linesTaken);
  std::ostream out(&device);
  std::ostringstream err;

  const int status = WatchCards(WatchRequest({}), {out, err}, WithCards({}), events);

  EXPECT_EQ(status, 1) << err.str();
  for (const char letter : std::string("ABCP")) {
    const bool written = c.written.find(letter) != std::string_view::npos;
    EXPECT_EQ(ReadBytes(Folder(letter) / "KVXconfig.bin").has_value(), written) << letter;
  }
  const std::string lost =
      Utf8(Folder(c.lostLine[0]) / "KVXconfig.bin") + std::string(c.lostLine.substr(1));
  EXPECT_NE(err.str().find("standard output can no longer be written"), std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find(": Verified " + lost + "\n"), std::string::npos) << err.str();
  const std::string summary = "camtune-cli: " + std::to_string(c.written.size()) +
                              " card" + (c.written.size() == 1 ? "" : "s") +
                              " written and verified, 0 failed.\n";
  EXPECT_TRUE(err.str().ends_with(summary)) << err.str();
}

// Each card's clock line is the moment of its own write, not of the start.
TEST(WatchClock, EachCardGetsTheTimeOfItsWrite) {
  const ScratchFolder first, second;
  ScriptedCards events({}, {{{first.utf8(), "", "1"}}, {{second.utf8(), "", "2"}}});
  int calls = 0;
  Surroundings surroundings = WithCards({});
  surroundings.now = [&calls] { return LocalTime{2026, 12, 14, 10, 0, ++calls}; };
  std::ostringstream out, err;

  const int status =
      WatchCards(ParseArguments(NativeArgs({"watch"})), {out, err}, surroundings, events);

  ASSERT_EQ(status, 0) << err.str();
  EXPECT_EQ(ReadBytes(first.path() / "KVXconfig.bin").value_or("").substr(0, 15),
            "20261214100001\n");
  EXPECT_EQ(ReadBytes(second.path() / "KVXconfig.bin").value_or("").substr(0, 15),
            "20261214100002\n");
}

INSTANTIATE_TEST_SUITE_P(Scripts, WatchTest, ::testing::ValuesIn(kWatchCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Lines, WatchLostOutput, ::testing::ValuesIn(kLostOutputCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace camtune::cli
