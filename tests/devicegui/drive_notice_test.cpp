// Volume notices sent to the running camtune.exe: the letter of an arriving
// volume decides where "Create config file" writes, a removal only changes the
// status box, and a letter that names nothing ends in one error box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "camtune_run.h"
#include "device_notice.h"
#include "scratch_folder.h"

namespace camtune::devicegui {
namespace {

namespace fs = std::filesystem;

// K: is mapped to the card folder by the test's fixture; Q: to nothing.
constexpr wchar_t kCardLetter = L'K';
constexpr wchar_t kUnmappedLetter = L'Q';
constexpr int kMessageBoxIcon = 1088;
constexpr std::uintmax_t kConfigFileSize = 29;
const std::wstring kNoDeviceText = L"No Device ,please connect your product !";

std::wstring DriveShown(wchar_t letter) {
  return letter + (L"//:" + std::wstring(57, L' ') + L"###KVX");
}

fs::path CardFolder() {
  return gui::WindowsPathFromHost(CAMTUNE_CARD_FOLDER);
}

UINT DriveTypeOfRoot(wchar_t letter) {
  const wchar_t root[] = {letter, L':', L'\\', L'\0'};
  return GetDriveTypeW(root);
}

class DriveNotices : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(DriveTypeOfRoot(kCardLetter), DRIVE_NO_ROOT_DIR)
        << "K: is not mapped; the devicegui_card fixture maps it to " << CAMTUNE_CARD_FOLDER;
    ASSERT_EQ(DriveTypeOfRoot(kUnmappedLetter), DRIVE_NO_ROOT_DIR) << "Q: must map to nothing";
    for (const auto& entry : fs::directory_iterator(CardFolder())) fs::remove_all(entry);
  }

  // Sends a notice about one volume and expects the window to answer TRUE.
  void Notify(WPARAM event, wchar_t letter) const {
    const DEV_BROADCAST_VOLUME record = VolumeRecord(letter);
    EXPECT_EQ(SendNotice(window.Main(), event, &record), TRUE);
  }

  void ExpectConfigFileOnCardOnly() const {
    EXPECT_EQ(testutil::FolderEntries(CardFolder()), std::vector<std::string>{"KVXconfig.bin"});
    EXPECT_EQ(testutil::ReadBytes(CardFolder() / L"KVXconfig.bin").value_or("").size(),
              kConfigFileSize);
    EXPECT_TRUE(testutil::FolderEntries(window.Folder()).empty());
  }

  const gui::CamtuneRun window;
};

TEST_F(DriveNotices, ArrivalSendsTheFileToTheVolumeRoot) {
  Notify(DBT_DEVICEARRIVAL, kCardLetter);
  EXPECT_EQ(StatusText(window.Main()), DriveShown(kCardLetter));

  gui::CreateConfigFile(window.Main());
  EXPECT_TRUE(gui::OwnedDialogs(window.Main()).empty()) << "a successful write shows nothing";
  ExpectConfigFileOnCardOnly();
}

TEST_F(DriveNotices, RemovalShowsNoDeviceAndKeepsTheLetter) {
  Notify(DBT_DEVICEARRIVAL, kCardLetter);
  Notify(DBT_DEVICEREMOVECOMPLETE, kCardLetter);
  EXPECT_EQ(StatusText(window.Main()), kNoDeviceText);

  // The letter stays recorded: the write still goes to K:, which here is still there.
  gui::CreateConfigFile(window.Main());
  ExpectConfigFileOnCardOnly();
}

TEST_F(DriveNotices, LetterNamingNothingEndsInOneErrorBox) {
  Notify(DBT_DEVICEARRIVAL, kUnmappedLetter);
  EXPECT_EQ(StatusText(window.Main()), DriveShown(kUnmappedLetter));

  gui::CreateConfigFile(window.Main());
  const HWND box = gui::WaitForOwnedDialog(window.Main());
  ASSERT_NE(box, nullptr) << "no error box";
  gui::Sync(window.Main());
  EXPECT_EQ(gui::OwnedDialogs(window.Main()).size(), 1u);
  EXPECT_NE(GetDlgItem(box, kMessageBoxIcon), nullptr) << "the box shows no icon";
  EXPECT_TRUE(testutil::FolderEntries(window.Folder()).empty());
  EXPECT_TRUE(testutil::FolderEntries(CardFolder()).empty());

  gui::Click(box, IDOK);
  ASSERT_TRUE(gui::WaitForGone(box));
  // Still usable: the next card is followed and written to.
  Notify(DBT_DEVICEARRIVAL, kCardLetter);
  EXPECT_EQ(StatusText(window.Main()), DriveShown(kCardLetter));
  gui::CreateConfigFile(window.Main());
  ExpectConfigFileOnCardOnly();
}

}  // namespace
}  // namespace camtune::devicegui
