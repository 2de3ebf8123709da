// Ctrl-C, a closed terminal or a kill during a slow write: the program ends as
// the signal asks, and the card holds the old file and no temporary file.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>

#include "cli/cards/card_events.h"
#include "cli/system/interruption.h"
#include "scratch_folder.h"
#include "settings/atomic_write.h"
#include "settings/unique_handle.h"

namespace camtune::cli {
namespace {

namespace fs = std::filesystem;

constexpr char kOldBytes[] = "20000101000000\n1\n1\n1\n1\n1\n1\n1\n";
constexpr int kWaitMs = 10'000;

// A card that takes its time to flush: the flush says it has begun on a pipe,
// then waits far longer than the test.
class SlowFlushFile : public ForwardingNewFile {
 public:
  SlowFlushFile(std::unique_ptr<NewFile> real, int began)
      : ForwardingNewFile(std::move(real)), began_(began) {}
  IoResult Flush() override {
    const char byte = 1;
    (void)!::write(began_, &byte, 1);
    ::sleep(60);
    return ForwardingNewFile::Flush();
  }

 private:
  int began_;
};

class SlowFlushBackend : public ForwardingFileBackend {
 public:
  explicit SlowFlushBackend(int began, std::unique_ptr<FileBackend> inner = MakeSystemFileBackend())
      : ForwardingFileBackend(std::move(inner)), began_(began) {}
  IoResult CreateNew(const SystemPath& path, std::unique_ptr<NewFile>& file) override {
    std::unique_ptr<NewFile> real;
    if (IoResult error = inner().CreateNew(path, real)) return error;
    file = std::make_unique<SlowFlushFile>(std::move(real), began_);
    return {};
  }

 private:
  int began_;
};

// The write, in a child process that the signal may end.
[[noreturn]] void WriteInChild(const fs::path& target, int signal, int began) {
  ::signal(signal, SIG_DFL);  // as from a terminal, whatever this test was started with
  RemoveTemporaryFileOnInterruption();
  try {
    WriteFileAtomically(*InterruptibleFileBackend(std::make_unique<SlowFlushBackend>(began)),
                        target, u"20240305070809\n0\n4\n0\n0\n1\n0\n0\n");
  } catch (...) {
  }
  ::_exit(0);
}

bool WaitForByte(int fd) {
  pollfd ready{fd, POLLIN, 0};
  char byte = 0;
  return ::poll(&ready, 1, kWaitMs) == 1 && ::read(fd, &byte, 1) == 1;
}

TEST(Interruption, EndingSignalRemovesTheTemporaryFileAndEndsTheProgram) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(::strsignal(signal));
    const testutil::ScratchFolder folder;
    const fs::path target = folder / "KVXconfig.bin";
    testutil::WriteBytes(target, kOldBytes);
    int began[2];
    ASSERT_EQ(::pipe(began), 0);
    const UniqueFd beganRead(began[0]), beganWrite(began[1]);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteInChild(target, signal, began[1]);
    const bool flushing = WaitForByte(began[0]);
    ::kill(child, flushing ? signal : SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    ASSERT_TRUE(flushing) << "the write never reached its flush";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
    EXPECT_EQ(testutil::Snapshot(folder.path()),
              (testutil::FolderSnapshot{{"KVXconfig.bin", kOldBytes}}));
  }
}

// A card written through its open folder: while it is written, its place
// comes to name another folder (a card swapped, a lazy unmount), whose own
// temporary file of that name belongs to another write. The handler removes
// the file it made, in the folder it made it in, and nothing at the place.
[[noreturn]] void WriteInOpenFolderInChild(const fs::path& place, int began) {
  ::signal(SIGTERM, SIG_DFL);
  RemoveTemporaryFileOnInterruption();
  const UniqueFd folder(::open(place.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  try {
    auto files =
        std::make_unique<SlowFlushBackend>(began, MakeFolderFileBackend(folder.get(), place));
    WriteFileAtomically(*InterruptibleFileBackend(std::move(files), folder.get()),
                        place / "KVXconfig.bin", u"20240305070809\n0\n4\n0\n0\n1\n0\n0\n");
  } catch (...) {
  }
  ::_exit(0);
}

TEST(Interruption, RemovesTheTemporaryFileInTheFolderItWasMadeInNotByItsPath) {
  const testutil::ScratchFolder scratch;
  const fs::path place = scratch / "card";
  const fs::path moved = scratch / "pulled";
  fs::create_directory(place);
  testutil::WriteBytes(place / "KVXconfig.bin", kOldBytes);
  int began[2];
  ASSERT_EQ(::pipe(began), 0);
  const UniqueFd beganRead(began[0]), beganWrite(began[1]);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) WriteInOpenFolderInChild(place, began[1]);
  const bool flushing = WaitForByte(began[0]);
  if (flushing) {
    fs::rename(place, moved);
    fs::create_directory(place);
    testutil::WriteBytes(place / "KVXCFG~1.TMP", "another write's\n");
  }
  ::kill(child, flushing ? SIGTERM : SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);

  ASSERT_TRUE(flushing) << "the write never reached its flush";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
  EXPECT_EQ(testutil::Snapshot(moved), (testutil::FolderSnapshot{{"KVXconfig.bin", kOldBytes}}));
  EXPECT_EQ(testutil::Snapshot(place),
            (testutil::FolderSnapshot{{"KVXCFG~1.TMP", "another write's\n"}}));
}

// While watch follows the volumes it takes the ending signals itself, between
// cards: the writer's handlers, installed for the whole program, must not end
// it then; once the watch is over they are in force again.
[[noreturn]] void WatchInChild(int signal, int stopped) {
  ::signal(signal, SIG_DFL);
  RemoveTemporaryFileOnInterruption();
  std::string error;
  std::unique_ptr<CardEvents> events = WatchSystemCards(error);
  if (!events) ::_exit(2);
  ::kill(::getpid(), signal);
  const char byte = events->WaitForChange() ? 'c' : 's';
  events.reset();
  (void)!::write(stopped, &byte, 1);
  ::kill(::getpid(), signal);
  ::_exit(0);
}

TEST(Interruption, WatchTakesTheSignalsAndHandsThemBackWhenItEnds) {
  std::string error;
  if (!WatchSystemCards(error)) GTEST_SKIP() << "no volume watch on this system: " << error;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(::strsignal(signal));
    int stopped[2];
    ASSERT_EQ(::pipe(stopped), 0);
    UniqueFd stoppedRead(stopped[0]), stoppedWrite(stopped[1]);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) WatchInChild(signal, stopped[1]);
    // Only the child holds the writing end now: if it dies, the reading end sees the end.
    stoppedWrite.Close();
    pollfd ready{stopped[0], POLLIN, 0};
    char byte = 0;
    const bool answered = ::poll(&ready, 1, kWaitMs) == 1 && ::read(stopped[0], &byte, 1) == 1;
    if (!answered) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    ASSERT_TRUE(answered) << "the watch ended without a word, status " << status;
    EXPECT_EQ(byte, 's') << "the signal did not reach the watch as a stop";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
  }
}

}  // namespace
}  // namespace camtune::cli
