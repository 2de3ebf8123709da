// Writing the config file to disk: replacement of an old file, and failures
// that leave the folder exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "path_text.h"
#include "scratch_folder.h"
#include "settings/config_file.h"
#include "settings/settings_store.h"
#include "store_state.h"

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
  std::u16string Target() const { return (folder_ / "KVXconfig.bin").u16string(); }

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

TEST_F(ConfigWrite, TemporaryNameInUseIsSkippedAndKept) {
  WriteBytes(folder_ / "KVXCFG~1.TMP", "someone's file");
  WriteConfigText(Target(), u"20000101000000\n0\n4\n0\n0\n1\n0\n0\n");
  const testutil::FolderSnapshot expected = {
      {"KVXCFG~1.TMP", "someone's file"},
      {"KVXconfig.bin", "20000101000000\n0\n4\n0\n0\n1\n0\n0\n"},
  };
  EXPECT_EQ(Snapshot(folder_.path()), expected);
}

// How a case breaks the write: it prepares the folder and names the target.
struct FailureCase {
  const char* name;
  std::function<fs::path(const ScratchFolder&)> prepare;
  const char* cause;  // words the message must hold; nullptr where systems word it apart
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
     nullptr},
    {"every temporary name taken",
     [](const ScratchFolder& folder) {
       WriteBytes(folder / "KVXconfig.bin", "old file\n");
       for (char n = '1'; n <= '9'; ++n) {
         WriteBytes(folder / (std::string("KVXCFG~") + n + ".TMP"), "user file");
       }
       return folder / "KVXconfig.bin";
     },
     "KVXCFG~9.TMP all exist"},
};

TEST(ConfigWriteFailure, FolderStaysAsItWasAndMessageNamesCauseAndPath) {
  for (const FailureCase& c : kFailureCases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const fs::path target = c.prepare(folder);
    const testutil::FolderSnapshot before = Snapshot(folder.path());
    try {
      WriteConfigText(target.u16string(), u"20000101000000\n0\n4\n0\n0\n1\n0\n0\n");
      ADD_FAILURE() << "the write succeeded";
    } catch (const ConfigFileError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(Utf8(target)), std::string::npos) << message;
      if (c.cause) {
        EXPECT_NE(message.find(c.cause), std::string::npos) << message;
      }
      EXPECT_EQ(message.find("system error"), std::string::npos) << message;
    }
    EXPECT_EQ(Snapshot(folder.path()), before);
  }
}

}  // namespace
}  // namespace camtune
