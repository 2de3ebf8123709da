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

#include <string>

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

// An open handle with share mode 0, as another program holding the file.
class ExclusiveOpen {
 public:
  explicit ExclusiveOpen(const fs::path& file) {
    _wsopen_s(&fd_, file.c_str(), _O_RDWR | _O_BINARY, _SH_DENYRW, _S_IREAD | _S_IWRITE);
  }
  ExclusiveOpen(const ExclusiveOpen&) = delete;
  ExclusiveOpen& operator=(const ExclusiveOpen&) = delete;
  ~ExclusiveOpen() {
    if (fd_ >= 0) _close(fd_);
  }
  bool is_open() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

std::string MessageOfWrite(const std::u16string& path) {
  try {
    WriteConfigText(path, kNewText);
  } catch (const ConfigFileError& error) {
    return error.what();
  }
  return "";
}

TEST(WindowsFailures, FileOpenElsewhereKeepsItsBytes) {
  testutil::ScratchFolder folder;
  const fs::path target = folder / "KVXconfig.bin";
  testutil::WriteBytes(target, kOldBytes);
  std::string message;
  {
    const ExclusiveOpen other(target);
    ASSERT_TRUE(other.is_open());
    message = MessageOfWrite(target.u16string());
  }
  EXPECT_NE(message.find(testutil::Utf8(target)), std::string::npos) << message;
  EXPECT_NE(message.find("sharing violation"), std::string::npos) << message;
  EXPECT_EQ(testutil::Snapshot(folder.path()),
            (testutil::FolderSnapshot{{"KVXconfig.bin", kOldBytes}}));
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
