// Every temporary name taken: the writer waits for writes still running to
// free one, and fails at once where no wait would help. The pauses are played
// through at once on the real files, and a write in another process is
// stood for by a temporary file held as the writer holds its own.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "path_text.h"
#include "scratch_folder.h"
#include "settings/atomic_write.h"
#include "settings/config_file.h"
#include "settings/file_backend.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace camtune {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using testutil::ReadBytes;
using testutil::ScratchFolder;

constexpr char16_t kText[] = u"20000101000000\n0\n4\n0\n0\n1\n0\n0\n";
constexpr char kBytes[] = "20000101000000\n0\n4\n0\n0\n1\n0\n0\n";

fs::path TempName(const fs::path& folder, int n) {
  return folder / ("KVXCFG~" + std::to_string(n) + ".TMP");
}

// The real backend, but a pause takes no time: it is added up, and the write
// that the case ends at that pause ends then.
class InstantPauses : public ForwardingFileBackend {
 public:
  explicit InstantPauses(std::function<void(int pause)> atPause)
      : ForwardingFileBackend(MakeSystemFileBackend()), atPause_(std::move(atPause)) {}

  void Pause(milliseconds length) override {
    waited_ += length;
    atPause_(++pauses_);
  }
  milliseconds waited() const { return waited_; }
  int pauses() const { return pauses_; }

 private:
  std::function<void(int)> atPause_;
  milliseconds waited_{0};
  int pauses_ = 0;
};

// What takes each of the nine names.
enum class Taker { RunningWrite, Folder, Link, Pipe };

struct WaitCase {
  std::string_view name;
  std::vector<Taker> takers;  // for KVXCFG~1.TMP on
  int writeEndsAtPause;       // the pause at which the first running write ends; 0: none ends
  bool written;
  bool waits;                 // whether any pause is made
  std::string_view words;     // the message holds them (when nothing is written)
};

constexpr Taker R = Taker::RunningWrite, D = Taker::Folder, L = Taker::Link, P = Taker::Pipe;

const WaitCase kWaitCases[] = {
    {"RunningWritesFreeANameAndTheWriterGoesOn", {R, R, R, R, R, R, R, R, R}, 3, true, true, ""},
    {"FoldersAndOneRunningWriteWaitForTheWrite", {D, D, D, D, R, D, D, D, D}, 1, true, true, ""},
    {"RunningWritesThatDoNotEndFailAfterTheBound",
     {R, R, R, R, R, R, R, R, R},
     0,
     false,
     true,
     "KVXCFG~1.TMP, KVXCFG~2.TMP, KVXCFG~3.TMP, KVXCFG~4.TMP, KVXCFG~5.TMP, KVXCFG~6.TMP, "
     "KVXCFG~7.TMP, KVXCFG~8.TMP, KVXCFG~9.TMP are held by writes still running after a wait "
     "of 5 s. Once no other write is running, they can be deleted"},
    {"FoldersFailAtOnceSayingSo",
     {D, D, D, D, D, D, D, D, D},
     0,
     false,
     false,
     "way: KVXCFG~1.TMP, KVXCFG~2.TMP, KVXCFG~3.TMP, KVXCFG~4.TMP, KVXCFG~5.TMP, KVXCFG~6.TMP, "
     "KVXCFG~7.TMP, KVXCFG~8.TMP, KVXCFG~9.TMP are folders. Once"},
#ifndef _WIN32
    {"LinksPipesAndAFolderFailAtOnceNamingEach",
     {L, L, L, L, P, P, P, P, D},
     0,
     false,
     false,
     "way: KVXCFG~9.TMP is a folder; KVXCFG~1.TMP, KVXCFG~2.TMP, KVXCFG~3.TMP, KVXCFG~4.TMP, "
     "KVXCFG~5.TMP, KVXCFG~6.TMP, KVXCFG~7.TMP, KVXCFG~8.TMP are neither files nor folders"},
#endif
};

void PrintTo(const WaitCase& c, std::ostream* os) {
  *os << c.name;
}

class TempNameWait : public ::testing::TestWithParam<WaitCase> {
 protected:
  // Takes the names as the case says; the running writes are held here.
  void TakeNames(const std::vector<Taker>& takers) {
    for (int n = 1; n <= static_cast<int>(takers.size()); ++n) {
      const fs::path name = TempName(folder_.path(), n);
      switch (takers[static_cast<std::size_t>(n - 1)]) {
        case Taker::RunningWrite: {
          std::unique_ptr<NewFile> file;
          ASSERT_FALSE(MakeSystemFileBackend()->CreateNew(name, file));
          running_.push_back({name, std::move(file)});
          break;
        }
        case Taker::Folder: fs::create_directory(name); break;
#ifndef _WIN32
        case Taker::Link: fs::create_symlink("KVXconfig.bin", name); break;
        case Taker::Pipe: ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0); break;
#else
        case Taker::Link:
        case Taker::Pipe: FAIL() << "no such case on Windows"; break;
#endif
      }
    }
  }

  // The first running write ends as a write does: its file goes.
  void EndARunningWrite() {
    ASSERT_FALSE(running_.empty());
    running_.front().file.reset();
    fs::remove(running_.front().name);
  }

  struct Running {
    fs::path name;
    std::unique_ptr<NewFile> file;
  };

  ScratchFolder folder_;
  std::vector<Running> running_;
};

TEST_P(TempNameWait, WaitsOnlyForRunningWritesAndSaysWhatHoldsTheNames) {
  const WaitCase& c = GetParam();
  const fs::path target = folder_ / "KVXconfig.bin";
  testutil::WriteBytes(target, "old file\n");
  TakeNames(c.takers);
  InstantPauses backend([&](int pause) {
    if (pause == c.writeEndsAtPause) EndARunningWrite();
  });
  // Names only: a snapshot of the bytes would block reading a pipe.
  const std::vector<std::string> before = testutil::FolderEntries(folder_.path());

  std::string message;
  try {
    WriteFileAtomically(backend, target, kText);
  } catch (const ConfigFileError& error) {
    message = error.what();
  }

  if (c.written) {
    EXPECT_EQ(message, "");
    EXPECT_EQ(ReadBytes(target), kBytes);
    EXPECT_EQ(backend.pauses(), c.writeEndsAtPause);
  } else {
    EXPECT_NE(message.find(std::string(c.words)), std::string::npos) << message;
    EXPECT_EQ(testutil::FolderEntries(folder_.path()), before);
    EXPECT_EQ(ReadBytes(target), "old file\n");
  }
  EXPECT_EQ(backend.waited() > milliseconds(0), c.waits);
  // Bounded, and in pauses that grow rather than a spin: a few dozen at most.
  EXPECT_LE(backend.waited(), milliseconds(5100));
  EXPECT_LE(backend.pauses(), 60);
  if (!c.written && c.waits) {
    EXPECT_GE(backend.waited(), milliseconds(5000));
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, TempNameWait, ::testing::ValuesIn(kWaitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace camtune
