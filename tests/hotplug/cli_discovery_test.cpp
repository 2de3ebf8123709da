// camtune-cli.exe looking for the camera's card by itself: the removable
// drives of the system, here made by the mount manager's define-drive request
// (on Windows a card reader's card reads removable).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card_control.h"
#include "gui_driver.h"
#include "scratch_folder.h"
#include "unix_drive.h"

namespace camtune::hotplug {
namespace {

constexpr DWORD kDone = 0;
// Expected both when no removable drive is found and when there are several.
constexpr DWORD kNotExactlyOneCard = 2;

// A drive letter defined as removable for one test, removed after.
class RemovableDrive {
 public:
  RemovableDrive(wchar_t letter, const std::string& name) : letter_(letter), card_(name) {
    // The card is not plugged here. It lends only its folder, and the letter is defined directly,
    // with no device path.
    defined_ = DefineUnixDrive(letter, DRIVE_REMOVABLE, card_.HostFolder(), "");
  }
  ~RemovableDrive() {
    // Runs before card_ is destroyed, so the letter is removed before its folder is deleted.
    if (defined_) RemoveUnixDrive(letter_);
  }
  // Asks the system as well, since an accepted request does not yet show that the drive reads as
  // removable.
  bool Defined() const { return defined_ && DriveTypeOfRoot(letter_) == DRIVE_REMOVABLE; }
  const std::filesystem::path& Folder() const { return card_.Folder(); }

 private:
  wchar_t letter_;
  Card card_;
  bool defined_ = false;
};

struct CliRun {
  std::optional<DWORD> exitCode;
  std::string output;  // standard output and error together
};

CliRun RunCliWrite(const testutil::ScratchFolder& workDir) {
  // Kept apart from workDir, so that the captured output does not break the check that workDir
  // stays empty.
  const testutil::ScratchFolder outputFolder;
  gui::LaunchOptions options;
  options.exe = gui::WindowsPathFromHost(CAMTUNE_CLI_EXE);
  options.workDir = workDir.path().wstring();
  options.args = {L"write", L"--set-clock", L"NO"};
  options.stdoutPath = (outputFolder / L"output.txt").wstring();
  CliRun run;
  {
    // The block ends the app object before its output file is read.
    const gui::LaunchedApp cli(options);
    run.exitCode = cli.WaitForExit();
  }
  // A missing output file counts as empty text, so the search for the expected texts then fails.
  run.output = testutil::ReadBytes(outputFolder / L"output.txt").value_or("");
  return run;
}

struct DiscoveryCase {
  const char* name;
  std::vector<wchar_t> letters;
  DWORD exitCode;
  std::vector<std::string> said;  // texts the output holds
};

class CardDiscovery : public ::testing::TestWithParam<DiscoveryCase> {};

// Defines the case's drives, runs the tool once without naming a drive, then checks exit code,
// output and folders. A lone drive must receive the file; with two, neither may.
TEST_P(CardDiscovery, WritesToTheOneRemovableDriveOnly) {
  const DiscoveryCase& expected = GetParam();
  std::vector<std::unique_ptr<RemovableDrive>> drives;
  for (const wchar_t letter : expected.letters) {
    // Held by pointer because the Card inside can be neither copied nor moved. Letter K gives the
    // card the name "driveK".
    drives.push_back(
        std::make_unique<RemovableDrive>(letter, std::string("drive") + static_cast<char>(letter)));
    ASSERT_TRUE(drives.back()->Defined()) << "the mount manager did not define the drive";
  }
  const testutil::ScratchFolder workDir;

  const CliRun run = RunCliWrite(workDir);
  // exitCode is optional, so a run that yields no code fails here too.
  EXPECT_EQ(run.exitCode, expected.exitCode) << run.output;
  for (const std::string& text : expected.said)
    EXPECT_NE(run.output.find(text), std::string::npos) << run.output;
  EXPECT_TRUE(workDir.empty());
  for (const auto& drive : drives) {
    const auto entries = testutil::FolderEntries(drive->Folder());
    if (expected.exitCode == kDone) {
      EXPECT_EQ(entries, std::vector<std::string>{"KVXconfig.bin"});
    } else {
      EXPECT_TRUE(entries.empty());
    }
  }
}

// In the case "none" both loops over the drives do nothing, which leaves the exit code, the output
// and workDir to check.
INSTANTIATE_TEST_SUITE_P(
    RemovableDrives, CardDiscovery,
    ::testing::Values(
        DiscoveryCase{"one", {L'K'}, kDone, {"Card found at K:", "Wrote K:\\KVXconfig.bin"}},
        DiscoveryCase{"none", {}, kNotExactlyOneCard, {"no removable volume found"}},
        DiscoveryCase{"two",
                      {L'K', L'L'},
                      kNotExactlyOneCard,
                      {"several removable volumes found", "  K:", "  L:"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace camtune::hotplug
