// Failures only Windows can produce: a file held open by another handle that
// shares nothing, and a drive letter that maps to nothing. The C runtime's
// share-deny open and drive list reach the same system calls as the program
// would, without pulling the Win32 headers into this test.
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "path_text.h"
#include "scratch_folder.h"
#include "settings/config_file.h"
#include "settings/settings_store.h"
#include "store_state.h"

namespace camtune {
namespace {

namespace fs = std::filesystem;

constexpr char kOldBytes[] = "20000101000000\n1\n1\n1\n1\n1\n1\n1\n";
constexpr std::u16string_view kNewText = u"20240305070809\n0\n4\n0\n0\n1\n0\n0\n";

// An open handle of another program: shareMode _SH_DENYRW shares nothing,
// _SH_DENYWR shares reading, as editors and viewers do.
class OpenElsewhere {
 public:
  OpenElsewhere(const fs::path& file, int shareMode) {
    _wsopen_s(&fd_, file.c_str(), _O_RDONLY | _O_BINARY, shareMode, _S_IREAD | _S_IWRITE);
  }
  OpenElsewhere(const OpenElsewhere&) = delete;
  OpenElsewhere& operator=(const OpenElsewhere&) = delete;
  ~OpenElsewhere() { Close(); }
  bool is_open() const { return fd_ >= 0; }
  void Close() {
    if (fd_ >= 0) _close(std::exchange(fd_, -1));
  }

 private:
  int fd_ = -1;
};

std::string MessageOfWrite(const std::u16string& path) {
  try {
    WriteConfigText(NativePath(path), kNewText);
  } catch (const ConfigFileError& error) {
    return error.what();
  }
  return "";
}

TEST(WindowsFailures, FileOpenElsewhereKeepsItsBytes) {
  for (const int shareMode : {_SH_DENYRW, _SH_DENYWR}) {
    SCOPED_TRACE(shareMode == _SH_DENYRW ? "sharing nothing" : "sharing reading");
    testutil::ScratchFolder folder;
    const fs::path target = folder / "KVXconfig.bin";
    testutil::WriteBytes(target, kOldBytes);
    std::string message;
    {
      const OpenElsewhere other(target, shareMode);
      ASSERT_TRUE(other.is_open());
      message = MessageOfWrite(target.u16string());
    }
    EXPECT_NE(message.find(testutil::Utf8(target)), std::string::npos) << message;
    EXPECT_NE(message.find("another program is using the file"), std::string::npos) << message;
    EXPECT_EQ(testutil::Snapshot(folder.path()),
              (testutil::FolderSnapshot{{"KVXconfig.bin", kOldBytes}}));
  }
}

// An indexer or another writer holds the file for a moment: the write waits
// for it rather than failing.
TEST(WindowsFailures, FileHeldForAMomentIsReplacedOnceFree) {
  testutil::ScratchFolder folder;
  const fs::path target = folder / "KVXconfig.bin";
  testutil::WriteBytes(target, kOldBytes);
  OpenElsewhere other(target, _SH_DENYWR);
  ASSERT_TRUE(other.is_open());
  std::thread release([&other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.Close();
  });
  const std::string message = MessageOfWrite(target.u16string());
  release.join();
  EXPECT_EQ(message, "");
  EXPECT_EQ(testutil::ReadBytes(target), "20240305070809\n0\n4\n0\n0\n1\n0\n0\n");
}

TEST(WindowsFailures, UnmappedDriveLetterIsNamed) {
  testutil::ResetStoreToDefaults();
  const unsigned long drives = _getdrives();  // bit 0 is A:
  char16_t letter = u'Q';
  while (letter <= u'Y' && (drives & (1ul << (letter - u'A')))) ++letter;
  ASSERT_LE(letter, u'Y') << "no unmapped drive letter from Q: to Y:";

  chDriveLetter = letter;
  strConfigText = u"earlier\n";
  std::string message;
  try {
    WriteConfigFile(LocalTime{2024, 3, 5, 7, 8, 9});
  } catch (const ConfigFileError& error) {
    message = error.what();
  }
  const std::string path = std::string(1, static_cast<char>(letter)) + ":\\KVXconfig.bin";
  EXPECT_NE(message.find("\"" + path + "\""), std::string::npos) << message;
  EXPECT_NE(message.find("no such drive"), std::string::npos) << message;
  EXPECT_EQ(strConfigText, u"earlier\n");
}

}  // namespace
}  // namespace camtune
