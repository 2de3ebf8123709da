// Writing the config file to disk: replacement of an old file, and failures
// that leave the folder exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>
#include <memory>
#include <optional>
#include <string>

#include "path_text.h"
#include "scratch_folder.h"
#include "settings/config_file.h"
#include "settings/file_backend.h"
#include "settings/settings_store.h"
#include "store_state.h"
#include "text/utf8.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace camtune {
namespace {

namespace fs = std::filesystem;
using testutil::ReadBytes;
using testutil::ScratchFolder;
using testutil::Snapshot;
using testutil::Utf8;
using testutil::WriteBytes;

constexpr LocalTime kPressed{2024, 3, 5, 7, 8, 9};
constexpr char kDefaultBytes[] = "20240305070809\n0\n4\n0\n0\n1\n0\n0\n";

// Runs the writer with the working directory inside a scratch folder, so that
// the bare file name lands there.
class WorkingDirectoryWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    testutil::ResetStoreToDefaults();
    fs::current_path(folder_.path());
  }
  void TearDown() override { fs::current_path(saved_); }

  const fs::path saved_ = fs::current_path();
  ScratchFolder folder_;
};

TEST_F(WorkingDirectoryWrite, NoDriveLetterWritesTheDefaultsHere) {
  WriteConfigFile(kPressed);
  EXPECT_EQ(ReadBytes(folder_ / "KVXconfig.bin"), kDefaultBytes);
  EXPECT_EQ(strConfigText, u"20240305070809\n0\n4\n0\n0\n1\n0\n0\n");
  EXPECT_EQ(Snapshot(folder_.path()).size(), 1u);
}

// The message gives the bare name resolved against the working directory, and
// the store keeps the text of the last file that was written.
TEST_F(WorkingDirectoryWrite, FailureNamesTheFullPathAndKeepsTheStore) {
  fs::create_directory(folder_ / "KVXconfig.bin");  // a folder cannot be replaced by a file
  strConfigText = u"earlier\n";
  try {
    WriteConfigFile(kPressed);
    ADD_FAILURE() << "the write succeeded";
  } catch (const ConfigFileError& error) {
    EXPECT_NE(std::string(error.what()).find(Utf8(folder_ / "KVXconfig.bin")), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(strConfigText, u"earlier\n");
}

class ConfigWrite : public ::testing::Test {
 protected:
  fs::path Target() const { return folder_ / "KVXconfig.bin"; }

  ScratchFolder folder_;
};

TEST_F(ConfigWrite, LongerFileIsReplacedCompletely) {
  WriteBytes(folder_ / "KVXconfig.bin", std::string(4096, 'x'));
  WriteConfigText(Target(), u"20000101000000\n1\n2\n3\n4\n5\n6\n7\n");
  EXPECT_EQ(ReadBytes(folder_ / "KVXconfig.bin"), "20000101000000\n1\n2\n3\n4\n5\n6\n7\n");
  EXPECT_EQ(Snapshot(folder_.path()).size(), 1u) << "a temporary file is left";
}

TEST_F(ConfigWrite, SecondWriteReplacesTheFirst) {
  WriteConfigText(Target(), u"20240305070809\n0\n4\n0\n0\n1\n0\n0\n");
  WriteConfigText(Target(), u"20000101000000\n3\n4\n0\n0\n1\n0\n1\n");
  EXPECT_EQ(ReadBytes(folder_ / "KVXconfig.bin"), "20000101000000\n3\n4\n0\n0\n1\n0\n1\n");
  EXPECT_EQ(Snapshot(folder_.path()).size(), 1u);
}

// Another writer's temporary file, held as the writer holds its own.
std::unique_ptr<NewFile> HoldTemporaryFile(const fs::path& path) {
  std::unique_ptr<NewFile> file;
  EXPECT_FALSE(MakeSystemFileBackend()->CreateNew(path, file)) << Utf8(path);
  return file;
}

TEST_F(ConfigWrite, TemporaryFileOfAWriteInProgressIsSkippedAndKept) {
  const auto held = HoldTemporaryFile(folder_ / "KVXCFG~1.TMP");
  WriteConfigText(Target(), u"20000101000000\n0\n4\n0\n0\n1\n0\n0\n");
  EXPECT_EQ(testutil::FolderEntries(folder_.path()),
            (std::vector<std::string>{"KVXCFG~1.TMP", "KVXconfig.bin"}));
  EXPECT_EQ(ReadBytes(folder_ / "KVXconfig.bin"), "20000101000000\n0\n4\n0\n0\n1\n0\n0\n");
}

// Interrupted writes leave their temporary files, last written a while ago;
// once all nine names were used, no later write could be made.
TEST_F(ConfigWrite, LeftoverTemporaryFilesAreRemoved) {
  for (char n = '1'; n <= '9'; ++n) {
    const fs::path leftover = folder_ / (std::string("KVXCFG~") + n + ".TMP");
    WriteBytes(leftover, "20000101000000\n0");
    fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  }
  WriteBytes(folder_ / "KVXCFG~A.TMP", "not a name the writer uses");
  WriteConfigText(Target(), u"20000101000000\n0\n4\n0\n0\n1\n0\n0\n");
  const testutil::FolderSnapshot expected = {
      {"KVXCFG~A.TMP", "not a name the writer uses"},
      {"KVXconfig.bin", "20000101000000\n0\n4\n0\n0\n1\n0\n0\n"},
  };
  EXPECT_EQ(Snapshot(folder_.path()), expected);
}

// Writers racing for one card (several programs, or one pressed repeatedly):
// none deletes another's temporary file, a replace meeting another's waits,
// and the card ends with one whole file and nothing else.
TEST_F(ConfigWrite, ConcurrentWritersAllSucceed) {
  constexpr int kWriters = 4;
  constexpr int kWritesEach = 15;
  const std::u16string texts[] = {u"20000101000000\n0\n4\n0\n0\n1\n0\n0\n",
                                  u"20000101000000\n1\n1\n1\n1\n1\n1\n1\n"};
  std::atomic<int> failures = 0;
  std::string firstFailure;
  std::mutex firstFailureLock;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      for (int i = 0; i < kWritesEach; ++i) {
        try {
          WriteConfigText(Target(), texts[w % 2]);
        } catch (const ConfigFileError& error) {
          if (failures++ == 0) {
            const std::lock_guard<std::mutex> hold(firstFailureLock);
            firstFailure = error.what();
          }
        }
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(failures, 0) << firstFailure;
  EXPECT_EQ(testutil::FolderEntries(folder_.path()), std::vector<std::string>{"KVXconfig.bin"});
  const std::string bytes = ReadBytes(folder_ / "KVXconfig.bin").value_or("");
  EXPECT_TRUE(bytes == ToUtf8(texts[0]) || bytes == ToUtf8(texts[1])) << bytes;
}

#ifndef _WIN32
// Replacing a file keeps its permission bits, read-only ones too (a rename
// replaces a 0444 file as well as any), save that the owner may read it back.
struct ModeCase {
  const char* name;
  std::optional<mode_t> old;  // the old file's mode; none: no old file
  mode_t expected;            // with the umask at 022
};

const ModeCase kModeCases[] = {
    {"no old file: the usual mode", std::nullopt, 0644},
    {"read-only stays read-only", 0444, 0444},
    {"group-writable stays so", 0664, 0664},
    {"private stays private", 0600, 0600},
    {"executable bits stay", 0755, 0755},
    {"the owner may read it back", 0200, 0600},
    {"set-id and sticky bits are not carried", 06755, 0755},
};

TEST(ConfigWriteMode, TheOldFilesModeIsKept) {
  const mode_t savedMask = ::umask(022);
  for (const ModeCase& c : kModeCases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const fs::path target = folder / "KVXconfig.bin";
    if (c.old) {
      WriteBytes(target, "old file\n");
      ASSERT_EQ(::chmod(target.c_str(), *c.old), 0);
    }
    WriteConfigText(target, u"20000101000000\n0\n4\n0\n0\n1\n0\n0\n");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.expected) << std::oct << (info.st_mode & 07777);
    EXPECT_EQ(ReadBytes(target), "20000101000000\n0\n4\n0\n0\n1\n0\n0\n");
  }
  ::umask(savedMask);
}

// A link of that name is replaced, not followed: the file it points to lends
// nothing.
TEST(ConfigWriteMode, ALinkLendsNoMode) {
  const mode_t savedMask = ::umask(022);
  ScratchFolder folder;
  WriteBytes(folder / "elsewhere", "not ours\n");
  ASSERT_EQ(::chmod((folder / "elsewhere").c_str(), 0400), 0);
  fs::create_symlink("elsewhere", folder / "KVXconfig.bin");
  WriteConfigText(folder / "KVXconfig.bin", u"20000101000000\n0\n4\n0\n0\n1\n0\n0\n");
  struct stat info {};
  ASSERT_EQ(::lstat((folder / "KVXconfig.bin").c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  EXPECT_EQ(ReadBytes(folder / "elsewhere"), "not ours\n");
  ::umask(savedMask);
}
#endif

// How a case breaks the write: it prepares the folder and names the target.
struct FailureCase {
  const char* name;
  std::function<fs::path(const ScratchFolder&)> prepare;
  const char* cause;  // words the message must hold
};

const FailureCase kFailureCases[] = {
    {"missing folder",
     [](const ScratchFolder& folder) {
       WriteBytes(folder / "KVXconfig.bin", "old");
       return folder / "missing" / "KVXconfig.bin";
     },
     "the path was not found"},
    {"folder that is a file",
     [](const ScratchFolder& folder) {
       WriteBytes(folder / "card", "a file, not a folder");
       return folder / "card" / "KVXconfig.bin";
     },
     "the path was not found"},
    {"target is a folder",
     [](const ScratchFolder& folder) {
       fs::create_directory(folder / "KVXconfig.bin");
       return folder / "KVXconfig.bin";
     },
     "a folder of that name is in the way"},
#ifndef _WIN32
    {"folder that is a symbolic link loop",
     [](const ScratchFolder& folder) {
       fs::create_directory_symlink("loop", folder / "loop");
       return folder / "loop" / "KVXconfig.bin";
     },
     "symbolic links"},
#endif
};

TEST(ConfigWriteFailure, FolderStaysAsItWasAndMessageNamesCauseAndPath) {
  for (const FailureCase& c : kFailureCases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const fs::path target = c.prepare(folder);
    const testutil::FolderSnapshot before = Snapshot(folder.path());
    try {
      WriteConfigText(target, u"20000101000000\n0\n4\n0\n0\n1\n0\n0\n");
      ADD_FAILURE() << "the write succeeded";
    } catch (const ConfigFileError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(Utf8(target)), std::string::npos) << message;
      EXPECT_NE(message.find(c.cause), std::string::npos) << message;
      EXPECT_EQ(message.find("system error"), std::string::npos) << message;
    }
    EXPECT_EQ(Snapshot(folder.path()), before);
  }
}

}  // namespace
}  // namespace camtune
