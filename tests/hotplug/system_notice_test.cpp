// camtune.exe and the notices the system itself sends when a card is mounted
// and unmounted: Wine's mount manager, following the udisks2 stand-in, gives
// the card a letter and tells every window, as Windows does when the camera
// is plugged in.
#include <gtest/gtest.h>

#include <string>

#include "camtune_run.h"
#include "card_control.h"
#include "resource.h"
#include "scratch_folder.h"
#include "unix_drive.h"

namespace camtune::hotplug {
namespace {

constexpr wchar_t kLetter = L'K';
constexpr std::uintmax_t kConfigFileSize = 29;
const std::wstring kStartText = L"Connect failed ,Please reconnect !";
const std::wstring kNoDeviceText = L"No Device ,please connect your product !";

std::wstring DriveShown(wchar_t letter) {
  return letter + (L"//:" + std::wstring(57, L' ') + L"###KVX");
}

std::wstring StatusText(HWND main) {
  return gui::ControlText(main, IDC_STATUS_BOX);
}

// Waits until the status box shows `text`; the notice comes from another
// process, at its own pace.
::testing::AssertionResult StatusBecomes(HWND main, const std::wstring& text) {
  if (gui::WaitUntil([&] { return StatusText(main) == text; })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "the status box shows " << ::testing::PrintToString(StatusText(main));
}

void ExpectConfigFileOnlyIn(const std::filesystem::path& folder,
                            const std::filesystem::path& empty) {
  EXPECT_EQ(testutil::FolderEntries(folder), std::vector<std::string>{"KVXconfig.bin"});
  EXPECT_EQ(testutil::ReadBytes(folder / L"KVXconfig.bin").value_or("").size(), kConfigFileSize);
  EXPECT_TRUE(testutil::FolderEntries(empty).empty());
}

class SystemNotices : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(DriveTypeOfRoot(kLetter), DRIVE_NO_ROOT_DIR) << "K: is in use before the test";
  }

  Card card{"camera"};
};

TEST_F(SystemNotices, PluggedCardIsShownAndWrittenTo) {
  const gui::CamtuneRun window;
  CAMTUNE_PLUG_OR_SKIP(card, kLetter);
  ASSERT_TRUE(StatusBecomes(window.Main(), DriveShown(kLetter)));

  gui::CreateConfigFile(window.Main());
  EXPECT_TRUE(gui::OwnedDialogs(window.Main()).empty()) << "a successful write shows nothing";
  ExpectConfigFileOnlyIn(card.Folder(), window.Folder());
}

TEST_F(SystemNotices, UnplugShowsNoDeviceAndPlugShowsTheLetterAgain) {
  const gui::CamtuneRun window;
  CAMTUNE_PLUG_OR_SKIP(card, kLetter);
  ASSERT_TRUE(StatusBecomes(window.Main(), DriveShown(kLetter)));

  ASSERT_EQ(card.Unplug().kind, Answer::kDone);
  EXPECT_TRUE(StatusBecomes(window.Main(), kNoDeviceText));

  ASSERT_EQ(card.Plug(kLetter).kind, Answer::kDone);
  EXPECT_TRUE(StatusBecomes(window.Main(), DriveShown(kLetter)));
}

TEST_F(SystemNotices, CardPluggedBeforeStartIsNotNoticed) {
  CAMTUNE_PLUG_OR_SKIP(card, kLetter);
  ASSERT_TRUE(gui::WaitUntil([] { return DriveTypeOfRoot(kLetter) != DRIVE_NO_ROOT_DIR; }));

  const gui::CamtuneRun window;
  gui::CreateConfigFile(window.Main());
  EXPECT_EQ(StatusText(window.Main()), kStartText);
  ExpectConfigFileOnlyIn(window.Folder(), card.Folder());
}

// On Windows a camera's card is a removable drive. The program asks about the
// letter alone, which names no root directory, so the answer must never be
// "removable", whatever the platform makes of such a text.
TEST_F(SystemNotices, RemovableCardIsShownAndWrittenTo) {
  RemovableOnArrival removable(kLetter, card.HostFolder(), card.HostDevice());
  ASSERT_TRUE(removable.Listening());
  const gui::CamtuneRun window;
  CAMTUNE_PLUG_OR_SKIP(card, kLetter);
  ASSERT_TRUE(gui::WaitUntil([&] { return removable.Retyped(); }));
  ASSERT_EQ(DriveTypeOfRoot(kLetter), DRIVE_REMOVABLE);

  EXPECT_TRUE(StatusBecomes(window.Main(), DriveShown(kLetter)));
  gui::CreateConfigFile(window.Main());
  ExpectConfigFileOnlyIn(card.Folder(), window.Folder());

  ASSERT_TRUE(removable.HandBack());
  ASSERT_EQ(card.Unplug().kind, Answer::kDone);
  EXPECT_TRUE(StatusBecomes(window.Main(), kNoDeviceText));
}

}  // namespace
}  // namespace camtune::hotplug
