// show: what a valid file says, and the first fault of each kind of malformed file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "cli/system/paths.h"
#include "cli_test_support.h"
#include "path_text.h"
#include "scratch_folder.h"
#ifndef _WIN32
#include "settings/unique_handle.h"
#endif

namespace camtune::cli {
namespace {

using test_support::RunCli;
using testutil::ScratchFolder;
using testutil::Utf8;

// Runs the show command on small settings files and checks its exit status, printed rows and error
// text. Tests about content hand their bytes to ShowFile, which writes them to a scratch file and
// runs show on it; tests about the path call RunCli themselves. A readable file must give status 0
// and labelled rows, while an unreadable or malformed one must give status 1 and a message that
// names the cause. Similar cases sit in tables, and each entry runs as a separate test under its
// own name.
constexpr std::string_view kValid = "20000101000000\n0\n4\n0\n0\n1\n0\n0\n";

// The scratch folder is a local, so callers get the outcome but must not go back to the file.
test_support::Outcome ShowFile(std::string_view bytes) {
  const ScratchFolder folder;
  const auto file = folder.path() / "KVXconfig.bin";
  testutil::WriteBytes(file, bytes);
  return RunCli({"show", Utf8(file)});
}

TEST(Show, NamesEachSettingAndItsLabelInFileOrder) {
  const auto result = ShowFile("20240229235959\n1\n1\n1\n1\n1\n1\n1\n");

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "Clock             2024-02-29 23:59:59\n"
            "Video Resolution  2.7 K\n"
            "Loop Recording    1MIN\n"
            "Photo Frame Size  8M(3264x2448)\n"
            "Audio Volume      OFF\n"
            "Power Auto Off    1MIN\n"
            "Flicker           60Hz\n"
            "LED Flash         OFF\n");
}

// Two values carry different labels on the two page variants, and a value
// only the English-text page offers has no Japanese label to add.
struct LabelCase {
  std::string_view name;
  std::string_view bytes;
  std::string_view row;
};

const LabelCase kLabelCases[] = {
    {"HighestVideo", "20000101000000\n0\n4\n0\n0\n1\n0\n0\n",
     "Video Resolution  4 K (3.2 K on the Japanese page)\n"},
    {"ThirdAutoOff", "20000101000000\n1\n4\n0\n0\n2\n0\n0\n",
     "Power Auto Off    3MIN (5MIN on the Japanese page)\n"},
    {"FourthAutoOffEnglishOnly", "20000101000000\n1\n4\n0\n0\n3\n0\n0\n",
     "Power Auto Off    5MIN\n"},
    {"SameLabelOnBoth", "20000101000000\n1\n4\n0\n0\n1\n0\n0\n",
     "Video Resolution  2.7 K\n"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Failures then show the case's name, not a dump of its fields.
void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << c.name;
}

class LabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelTest, GivesTheJapanesePagesLabelWhereItDiffers) {
  const auto result = ShowFile(GetParam().bytes);

  ASSERT_EQ(result.status, 0) << result.err;
  // The line feed put in front and the one that ends the row pin a complete line: "5MIN" followed
  // by a bracketed Japanese label would not match.
  EXPECT_NE(result.out.find("\n" + std::string(GetParam().row)), std::string::npos) << result.out;
}

// The name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Values, LabelTest, ::testing::ValuesIn(kLabelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Show, SaysWhenTheClockIsNotSet) {
  const auto result = ShowFile(kValid);

  ASSERT_EQ(result.status, 0) << result.err;
  // The first second of 2000 is a valid clock line, yet it is shown in words and not as a date.
  // Only the first output line is compared.
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')), "Clock             clock not set");
}

TEST(Show, ReportsAFileThatCannotBeRead) {
  const ScratchFolder folder;
  const std::string missing = Utf8(folder.path() / "absent.bin");

  const auto result = RunCli({"show", missing});

  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find(missing), std::string::npos) << result.err;
  EXPECT_TRUE(result.out.empty());
}

// A cause reads the same whichever command meets it: write and show take their
// words from one table.
struct SameCauseCase {
  std::string_view name;
  bool fileInTheWay;  // a file stands where the folder should be; else nothing does
  std::string_view cause;
};

void PrintTo(const SameCauseCase& c, std::ostream* os) {
  *os << c.name;
}

// POSIX has a separate error, ENOTDIR, for a file used as a folder, so the longer wording is
// expected there; on Windows both cases expect the same words.
const SameCauseCase kSameCauseCases[] = {
    {"MissingFolder", false, "the path was not found"},
#ifdef _WIN32
    {"FileWhereTheFolderShouldBe", true, "the path was not found"},
#else
    {"FileWhereTheFolderShouldBe", true,
     "the path was not found: a part of it is a file, not a folder"},
#endif
};

class SameCauseTest : public ::testing::TestWithParam<SameCauseCase> {};

bool EndsWith(std::string_view text, std::string_view end) {
  // The size test must come first: for a shorter text the unsigned subtraction would wrap round
  // and substr would throw.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

TEST_P(SameCauseTest, ShowSaysWhatWriteSays) {
  const ScratchFolder folder;
  const auto absent = folder.path() / "absent";
  if (GetParam().fileInTheWay) testutil::WriteBytes(absent, "");
  const std::string cause(GetParam().cause);

  const auto written = RunCli({"write", "--to", Utf8(absent)});
  // The path goes one level below the one given to write, so both commands fail on the same part
  // of it, "absent".
  const auto shown = RunCli({"show", Utf8(absent / "KVXconfig.bin")});

  EXPECT_EQ(written.status, 1);
  // Write closes its sentence with a full stop and show does not. The leading ": " makes the cause
  // match from its first word.
  EXPECT_TRUE(EndsWith(written.err, ": " + cause + ".\n")) << written.err;
  EXPECT_EQ(shown.status, 1);
  EXPECT_TRUE(EndsWith(shown.err, ": " + cause + "\n")) << shown.err;
}

INSTANTIATE_TEST_SUITE_P(Causes, SameCauseTest, ::testing::ValuesIn(kSameCauseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Not a file: refused with the reason, never read or waited on.
TEST(Show, RefusesWhatIsNotARegularFile) {
  const ScratchFolder folder;
  std::filesystem::create_directory(folder / "K");
  struct Case {
    std::string path;
    std::string_view cause;
  };
  std::vector<Case> cases = {{Utf8(folder / "K"), "it is a folder, not a file"}};
#ifndef _WIN32
  // Reading this device gives end of file at once, so without a check of the file type it would
  // pass for an empty file. The expected cause tells the two apart.
  cases.push_back({"/dev/null", "not a regular file"});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto result = RunCli({"show", c.path});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(c.cause), std::string::npos) << result.err;
    EXPECT_TRUE(result.out.empty());
  }
}

#ifndef _WIN32
// Opening a named pipe for reading waits for a writer; show must not.
TEST(Show, RefusesANamedPipeWithoutWaitingForAWriter) {
  const ScratchFolder folder;
  const std::filesystem::path pipe = folder / "KVXconfig.bin";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

  // The async policy is needed: a deferred task would not start, and wait_for would return at once
  // with a status other than ready.
  auto shown = std::async(std::launch::async, [&] { return RunCli({"show", Utf8(pipe)}); });
  // The future's destructor waits for the task, so leaving the test while show is still blocked
  // would hang the whole run.
  if (shown.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Free the blocked reader, so that the test can end.
    const UniqueFd writer(::open(pipe.c_str(), O_WRONLY));
    FAIL() << "show is waiting on the pipe";
  }
  const auto result = shown.get();
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("not a regular file"), std::string::npos) << result.err;
}
#endif

struct MalformedCase {
  std::string_view name;
  // An owning string, because some cases are joined at run time and a view of the temporary would
  // dangle.
  std::string bytes;
  std::string_view line;     // as the message names it
  std::string_view problem;  // part of the message
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
  *os << c.name;
}

const MalformedCase kMalformedCases[] = {
    {"Empty", "", "line 1 (clock)", "empty"},
    {"SevenLines", "20000101000000\n0\n4\n0\n0\n1\n0\n", "line 8 (LED Flash)", "missing"},
    {"NineLines", std::string(kValid) + "0\n", "line 9", "after the last line"},
    {"TextAfterLastLineFeed", std::string(kValid) + " ", "line 9", "after the last line"},
    {"NoFinalLineFeed", "20000101000000\n0\n4\n0\n0\n1\n0\n0", "line 8 (LED Flash)",
     "no line feed"},
    {"CrLf", "20000101000000\r\n0\r\n4\r\n0\r\n0\r\n1\r\n0\r\n0\r\n", "line 1 (clock)",
     "carriage return"},
    {"CrOnOneLine", "20000101000000\n0\n4\n0\n0\r\n1\n0\n0\n", "line 5 (Audio Volume)",
     "carriage return"},
    {"ByteOrderMark", "\xEF\xBB\xBF" + std::string(kValid), "line 1 (clock)", "byte-order mark"},
    {"VideoDigitTooHigh", "20000101000000\n5\n4\n0\n0\n1\n0\n0\n", "line 2 (Video Resolution)",
     "one digit of 0, 1, 2, 3, 4, found \"5\""},
    {"AutoOffDigitTooHigh", "20000101000000\n0\n4\n0\n0\n4\n0\n0\n", "line 6 (Power Auto Off)",
     "one digit of 0, 1, 2, 3, found \"4\""},
    {"FlickerDigitTooHigh", "20000101000000\n0\n4\n0\n0\n1\n2\n0\n", "line 7 (Flicker)",
     "one digit of 0, 1, found \"2\""},
    {"TwoDigits", "20000101000000\n0\n10\n0\n0\n1\n0\n0\n", "line 3 (Loop Recording)", "\"10\""},
    {"EmptyValueLine", "20000101000000\n0\n4\n\n0\n1\n0\n0\n", "line 4 (Photo Frame Size)",
     "found \"\""},
    {"ShortClock", "2024022923595\n0\n4\n0\n0\n1\n0\n0\n", "line 1 (clock)", "14 digits"},
    {"Month13", "20241301120000\n0\n4\n0\n0\n1\n0\n0\n", "line 1 (clock)", "month 13"},
    {"February29NotLeap", "20230229120000\n0\n4\n0\n0\n1\n0\n0\n", "line 1 (clock)", "day 29"},
    {"Hour24", "20240101240000\n0\n4\n0\n0\n1\n0\n0\n", "line 1 (clock)", "time of day"},
};

class MalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedTest, NamesTheLineAtFault) {
  const auto result = ShowFile(GetParam().bytes);

  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.out.empty()) << result.out;
  EXPECT_NE(result.err.find(std::string(GetParam().line) + ":"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(GetParam().problem), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MalformedTest, ::testing::ValuesIn(kMalformedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace camtune::cli
