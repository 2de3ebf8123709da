// A file that cannot be written: one stop-icon message box naming the file,
// the window carries on, and once the obstacle is gone the next try works.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "camtune_run.h"
#include "resource.h"
#include "scratch_folder.h"

namespace camtune::gui {
namespace {

namespace fs = std::filesystem;
using testutil::FolderEntries;
using testutil::ReadBytes;

constexpr int kMessageBoxIcon = 1088;
constexpr int kMessageBoxText = 0xFFFF;

// Something in the way of KVXconfig.bin, removed when the object goes.
class Obstacle {
 public:
  // Virtual, because the test deletes the obstacle through a pointer to this base.
  virtual ~Obstacle() = default;
};

class FolderInTheWay : public Obstacle {
 public:
  // A folder that already has the file's name keeps a file from being created there.
  explicit FolderInTheWay(fs::path path) : path_(std::move(path)) { fs::create_directory(path_); }
  ~FolderInTheWay() override { fs::remove(path_); }

 private:
  fs::path path_;
};

// Held open with no sharing, as another program might hold it.
class FileHeldOpen : public Obstacle {
 public:
  // CREATE_ALWAYS makes an empty file, and share mode 0 turns away other opens while the handle
  // lives. The file itself stays after the handle closes, so the next try has to write over it.
  explicit FileHeldOpen(const fs::path& path)
      : file_(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {
    Require(static_cast<bool>(file_), "cannot hold the file open");
  }

 private:
  UniqueHandle file_;
};

// place is called in the test body, not when the case is listed, so the obstacle appears only once
// the program's folder is known.
struct FailureCase {
  const char* name;
  std::unique_ptr<Obstacle> (*place)(const fs::path& configPath);
};

class WriteFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WriteFailure, ShowsOneStopBoxAndTheNextTryWorks) {
  const CamtuneRun run;
  // With this option the expected file starts with a fixed stamp, so its whole content can be
  // compared at the end.
  Click(run.Page(), IDC_TIME_UPDATE_NO);
  auto obstacle = GetParam().place(run.ConfigPath());

  HWND confirmation = OpenConfirmation(run.Main());
  // Posted, since handling this click leads to a message box that stays open until the test closes
  // it.
  PostClick(confirmation, IDOK);
  ASSERT_TRUE(WaitForGone(confirmation));
  HWND box = WaitForOwnedDialog(run.Main());
  ASSERT_NE(box, nullptr) << "no message box";
  Sync(run.Main());
  EXPECT_EQ(OwnedDialogs(run.Main()).size(), 1u);
  EXPECT_NE(GetDlgItem(box, kMessageBoxIcon), nullptr) << "the box has no icon";
  EXPECT_NE(ControlText(box, kMessageBoxText).find(L"KVXconfig.bin"), std::wstring::npos)
      << "the box does not name the file";
  // Either obstacle is itself an entry of this name, so one entry is right and a leftover
  // temporary file would show as a second.
  EXPECT_EQ(FolderEntries(run.Folder()), std::vector<std::string>{"KVXconfig.bin"})
      << "a failed write must leave nothing behind";

  Click(box, IDOK);
  WaitClosed(box, run.Main());
  EXPECT_TRUE(OwnedDialogs(run.Main()).empty());
  // Must come before the second try, which would otherwise meet the same obstacle.
  obstacle.reset();

  CreateConfigFile(run.Main());
  // 29 bytes: 14 digits and a newline, then seven lines of one digit and a newline.
  EXPECT_EQ(ReadBytes(run.ConfigPath()), "20000101000000\n0\n4\n0\n0\n1\n0\n0\n");
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, WriteFailure,
    ::testing::Values(FailureCase{"FolderOfThatName",
                                  [](const fs::path& path) -> std::unique_ptr<Obstacle> {
                                    return std::make_unique<FolderInTheWay>(path);
                                  }},
                      FailureCase{"FileHeldOpen",
                                  [](const fs::path& path) -> std::unique_ptr<Obstacle> {
                                    return std::make_unique<FileHeldOpen>(path);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace camtune::gui
