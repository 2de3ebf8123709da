// camtune-cli.exe under Wine, with cards the system itself announces: the
// udisks2 stand-in of the hot-plug session plugs them, Wine's mount manager
// gives them letters and broadcasts the volume notices, as Windows does.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "card_control.h"
#include "gui_driver.h"
#include "scratch_folder.h"
#include "unix_drive.h"

namespace camtune::cli {
namespace {

using gui::LaunchedApp;
using gui::WaitUntil;
using hotplug::Card;
using hotplug::RemovableOnArrival;

constexpr std::string_view kFixedFile = "20000101000000\n0\n4\n0\n0\n1\n0\n0\n";

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Holds(const std::filesystem::path& file, std::string_view text) {
  return FileText(file).find(text) != std::string::npos;
}

std::wstring CliExe() {
  return gui::WindowsPathFromHost(CAMTUNE_CLI_EXE);
}

// A card plugged in as on Windows: announced by the system, reading removable.
class RemovableCard {
 public:
  RemovableCard(const std::string& name, wchar_t letter) : card_(name), letter_(letter) {}
  ~RemovableCard() { Unplug(); }

  hotplug::Answer Plug() {
    retype_ = std::make_unique<RemovableOnArrival>(letter_, card_.HostFolder(), card_.HostDevice());
    // Its window comes up on a thread of its own: a card announced before it
    // listens would never be re-typed.
    if (!WaitUntil([&] { return retype_->Listening(); })) {
      return {hotplug::Answer::kFailed, "the window that re-types the card did not come up"};
    }
    hotplug::Answer answer = card_.Plug(letter_);
    if (answer.kind == hotplug::Answer::kDone && !WaitUntil([&] { return retype_->Retyped(); })) {
      answer = {hotplug::Answer::kFailed, "the card's letter was not made removable"};
    }
    return answer;
  }

  void Unplug() {
    if (!retype_) return;
    retype_->HandBack();
    card_.Unplug();
    retype_.reset();
  }

  std::filesystem::path File() const { return card_.Folder() / "KVXconfig.bin"; }
  // How camtune-cli names the file on this card.
  std::string Shown() const { return std::string{static_cast<char>(letter_)} + ":\\KVXconfig.bin"; }

 private:
  Card card_;
  wchar_t letter_;
  std::unique_ptr<RemovableOnArrival> retype_;
};

#define PLUG_OR_SKIP(card)                                                            \
  do {                                                                                \
    const hotplug::Answer answer_ = (card).Plug();                                    \
    if (answer_.kind == hotplug::Answer::kUnavailable) GTEST_SKIP() << answer_.text;  \
    ASSERT_EQ(answer_.kind, hotplug::Answer::kDone) << answer_.text;                  \
  } while (false)

TEST(WatchUnderWine, WritesEachCardTheSystemAnnouncesAndLeavesEarlierOnesAlone) {
  const testutil::ScratchFolder work;
  const std::filesystem::path output = work / "output.txt";
  RemovableCard present("watchpresent", L'P'), first("watchfirst", L'Q'),
      second("watchsecond", L'R');
  PLUG_OR_SKIP(present);

  LaunchedApp cli({.exe = CliExe(),
                   .workDir = {},
                   .args = {L"watch", L"--set-clock", L"NO", L"--count", L"2"},
                   .env = {},
                   .stdoutPath = output.wstring()});
  ASSERT_TRUE(WaitUntil([&] { return Holds(output, "leaving alone 1 removable volume"); }))
      << FileText(output);
  PLUG_OR_SKIP(first);
  ASSERT_TRUE(WaitUntil([&] { return Holds(output, "(card 1)"); })) << FileText(output);
  first.Unplug();
  PLUG_OR_SKIP(second);

  ASSERT_EQ(cli.WaitForExit(), std::optional<DWORD>(0)) << FileText(output);
  const std::string text = FileText(output);
  EXPECT_NE(text.find("Verified " + first.Shown() + " (card 1)"), std::string::npos) << text;
  EXPECT_NE(text.find("Verified " + second.Shown() + " (card 2)"), std::string::npos) << text;
  EXPECT_NE(text.find("2 cards written and verified, 0 failed."), std::string::npos) << text;
  EXPECT_EQ(testutil::ReadBytes(second.File()), kFixedFile);
  EXPECT_FALSE(testutil::ReadBytes(present.File()).has_value());
}

// A card reader's empty slot is a removable drive with no medium: no card.
TEST(CardsUnderWine, AnEmptySlotIsNoCard) {
  const testutil::ScratchFolder work;
  const std::filesystem::path output = work / "output.txt";
  ASSERT_TRUE(hotplug::DefineUnixDrive(L'S', DRIVE_REMOVABLE, "/nonexistent/camtune-empty-slot", ""));
  ASSERT_EQ(hotplug::DriveTypeOfRoot(L'S'), static_cast<UINT>(DRIVE_REMOVABLE));

  LaunchedApp cli({.exe = CliExe(),
                   .workDir = {},
                   .args = {L"write", L"--all"},
                   .env = {},
                   .stdoutPath = output.wstring()});
  const std::optional<DWORD> status = cli.WaitForExit();
  hotplug::RemoveUnixDrive(L'S');

  EXPECT_EQ(status, std::optional<DWORD>(2)) << FileText(output);
  EXPECT_NE(FileText(output).find("no removable volume"), std::string::npos) << FileText(output);
}

}  // namespace
}  // namespace camtune::cli
