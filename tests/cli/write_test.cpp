// write: the exact bytes for every value of every setting, to a folder and to
// standard output, and show reading each file back.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/flags/arguments.h"
#include "cli/system/paths.h"
#include "cli/commands/show_command.h"
#include "cli/flags/vocabulary.h"
#include "cli_test_support.h"
#include "path_text.h"
#include "scratch_folder.h"
#include "settings/config_reader.h"

namespace camtune::cli {
namespace {

using test_support::kPressed;
using test_support::RunCli;
using test_support::RunWithFailingOutput;
using test_support::WithCards;
using testutil::ReadBytes;
using testutil::ScratchFolder;
using testutil::Utf8;

struct WriteCase {
  std::vector<std::string> settings;
  // Clock, then video, loop, photo, audio, auto-off, flicker, LED: flicker
  // comes before the LED in the file.
  std::string_view bytes;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << test_support::Joined(c.settings);
}

const WriteCase kWriteCases[] = {
    {{"--set-clock", "NO"}, "20000101000000\n0\n4\n0\n0\n1\n0\n0\n"},
    {{"--set-clock", "YES"}, "20240229235959\n0\n4\n0\n0\n1\n0\n0\n"},
    {{}, "20240229235959\n0\n4\n0\n0\n1\n0\n0\n"},
    {{"--video", "4K", "--loop", "OFF", "--photo", "12M", "--audio", "ON", "--auto-off", "NO",
      "--led", "ON", "--flicker", "50Hz", "--set-clock", "no"},
     "20000101000000\n0\n0\n0\n0\n0\n0\n0\n"},
    {{"--video", "2.7k", "--loop", "1min", "--photo", "8m", "--audio", "off", "--auto-off", "1min",
      "--led", "off", "--flicker", "60hz", "--set-clock", "NO"},
     "20000101000000\n1\n1\n1\n1\n1\n1\n1\n"},
    {{"--video", "1080P60", "--loop", "2MIN", "--photo", "5M(2560x1920)", "--auto-off", "3MIN",
      "--set-clock", "NO"},
     "20000101000000\n2\n2\n2\n0\n2\n0\n0\n"},
    {{"--video=1080p30", "--loop=3MIN", "--photo=3M", "--auto-off=5MIN", "--set-clock=NO"},
     "20000101000000\n3\n3\n3\n0\n3\n0\n0\n"},
    {{"--video", "720P", "--loop", "5MIN", "--photo", "2M", "--set-clock", "NO"},
     "20000101000000\n4\n4\n4\n0\n1\n0\n0\n"},
    {{"--video", "4 K", "--loop", "10MIN", "--photo", "1M", "--set-clock", "NO"},
     "20000101000000\n0\n5\n5\n0\n1\n0\n0\n"},
    {{"--led", "OFF", "--set-clock", "NO"}, "20000101000000\n0\n4\n0\n0\n1\n0\n1\n"},
    {{"--flicker", "60Hz", "--set-clock", "NO"}, "20000101000000\n0\n4\n0\n0\n1\n1\n0\n"},
};

std::vector<std::string> Command(std::vector<std::string> args,
                                 const std::vector<std::string>& settings) {
  args.insert(args.end(), settings.begin(), settings.end());
  return args;
}

// What write was asked for, as show should describe it.
ConfigContents Requested(const std::vector<std::string>& settings) {
  const Request request = ParseArguments(test_support::NativeArgs(Command({"write"}, settings)));
  ConfigContents contents{.clock = kPressed, .values = {}};
  for (size_t line = 0; line < kFileLineOrder.size(); ++line) {
    contents.values[line] = &DefaultOf(kFileLineOrder[line]);
  }
  for (const OptionRow* option : request.choices) {
    const auto line = std::ranges::find(kFileLineOrder, option->setting);
    if (line != kFileLineOrder.end()) contents.values[line - kFileLineOrder.begin()] = option;
    if (option->setting == Setting::TimeUpdate && option->digit == u'0') contents.clock.reset();
  }
  return contents;
}

class WriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteTest, WritesTheExactBytesIntoTheFolder) {
  const ScratchFolder folder;
  const auto result = RunCli(Command({"write", "--to", folder.utf8()}, GetParam().settings));

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(ReadBytes(folder.path() / "KVXconfig.bin"), GetParam().bytes);
  EXPECT_NE(result.out.find("KVXconfig.bin"), std::string::npos) << result.out;
}

TEST_P(WriteTest, WritesTheSameBytesToStandardOutput) {
  const auto result = RunCli(Command({"write", "--stdout"}, GetParam().settings));

  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, GetParam().bytes);
}

TEST_P(WriteTest, ShowReadsBackWhatWasWritten) {
  const ScratchFolder folder;
  ASSERT_EQ(RunCli(Command({"write", "--to", folder.utf8()}, GetParam().settings)).status, 0);

  const auto shown = RunCli({"show", Utf8(folder.path() / "KVXconfig.bin")});

  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.out, DescribeConfig(Requested(GetParam().settings)));
}

INSTANTIATE_TEST_SUITE_P(EverySettingAndValue, WriteTest, ::testing::ValuesIn(kWriteCases));

TEST(WriteFailure, GivesTheCauseAndThePath) {
  const ScratchFolder folder;
  const std::string missing = Utf8(folder.path() / "no such folder");

  const auto result = RunCli({"write", "--to", missing});

  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("no such folder"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("not found"), std::string::npos) << result.err;
  EXPECT_TRUE(folder.empty());
}

// "write --stdout > /media/card/KVXconfig.bin" on a full card: the output is
// the file, and a failure to write it must not pass for success.
TEST(OutputFailure, EveryCommandFailsWhenItsOutputCannotBeWritten) {
  const ScratchFolder folder;
  ASSERT_EQ(RunCli({"write", "--to", folder.utf8()}).status, 0);
  const std::string file = Utf8(folder / "KVXconfig.bin");
  const std::vector<std::string> commands[] = {
      {"write", "--stdout"}, {"show", file}, {"--help"}, {"--version"},
      {"write", "--to", folder.utf8()}, {"write", "--all"},
  };
  for (const auto& args : commands) {
    SCOPED_TRACE(test_support::Joined(args));
    const auto result = RunWithFailingOutput(args, WithCards({{folder.utf8(), "/dev/sdb1"}}));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("standard output"), std::string::npos) << result.err;
  }
}

#ifdef _WIN32
// NTFS allows names holding an unpaired surrogate; such an argument reaches
// the writer as it is and its message shows it escaped.
TEST(NativeArguments, UnpairedSurrogateIsKept) {
  const ScratchFolder folder;
  const std::wstring odd = (folder / L"missing").native() + L"\\x" + wchar_t{0xD800} + L"y";

  const auto result = test_support::RunNative({L"write", L"--to", odd});

  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("x\\uD800y"), std::string::npos) << result.err;
  EXPECT_TRUE(folder.empty());
}
#else
// Changes the working directory for the test's duration.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;
  ~InFolder() { std::filesystem::current_path(saved_); }

 private:
  const std::filesystem::path saved_ = std::filesystem::current_path();
};

// With its working directory gone, the program cannot tell where a relative
// folder is: it must say so, not write relative to the root.
TEST(WorkingDirectory, RemovedOneFailsWithItsCause) {
  const ScratchFolder folder;
  const std::filesystem::path gone = folder / "gone";
  std::filesystem::create_directory(gone);
  const InFolder inside(gone);
  std::filesystem::remove(gone);

  const auto result = RunCli({"write", "--to", "kvx-test-card-folder"});

  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("the current folder no longer exists"), std::string::npos)
      << result.err;
  EXPECT_FALSE(std::filesystem::exists("/kvx-test-card-folder"));
}

// Linux names are bytes: a folder whose name is not UTF-8 is written to, and
// not confused with one whose name holds U+FFFD where the odd byte was.
TEST(NativeArguments, FolderNamesThatAreNotUtf8AreKeptAsBytes) {
  const ScratchFolder folder;
  const std::filesystem::path latin1 = folder / "lat\xE9";
  const std::filesystem::path lookalike = folder / "lat\xEF\xBF\xBD";
  struct Case {
    std::string_view name;
    std::string to;
    std::filesystem::path workingDirectory;
    std::string_view shown;  // in "Wrote ...", the odd byte escaped
  };
  const Case cases[] = {
      {"--to the folder", latin1.native(), folder.path(), "lat\\xE9/KVXconfig.bin\n"},
      {"--to . inside it", ".", latin1, "Wrote ./KVXconfig.bin\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directory(latin1);
    std::filesystem::create_directory(lookalike);
    {
      const InFolder inside(c.workingDirectory);
      const auto result = test_support::RunNative({"write", "--set-clock", "NO", "--to", c.to});
      ASSERT_EQ(result.status, 0) << result.err;
      EXPECT_TRUE(result.out.ends_with(c.shown)) << result.out;
    }
    EXPECT_EQ(ReadBytes(latin1 / "KVXconfig.bin"), "20000101000000\n0\n4\n0\n0\n1\n0\n0\n");
    EXPECT_TRUE(std::filesystem::is_empty(lookalike));
    std::filesystem::remove_all(latin1);
    std::filesystem::remove_all(lookalike);
  }
}
#endif

TEST(ConfigPath, BareDriveMeansItsRoot) {
#ifdef _WIN32
  EXPECT_EQ(ConfigPathIn("E:").native(), L"E:\\KVXconfig.bin");
#else
  EXPECT_EQ(ConfigPathIn("E:").native(), "E:/KVXconfig.bin");
#endif
  EXPECT_EQ(ConfigPathIn("/media/user/CARD"),
            std::filesystem::path("/media/user/CARD/KVXconfig.bin"));
}

}  // namespace
}  // namespace camtune::cli
