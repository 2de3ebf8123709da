// NvUSB.dll runs its start-up code when loaded, so the program must load it
// only from its own folder, never from the working directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "camtune_run.h"
#include "nvusb_probe.h"
#include "scratch_folder.h"

namespace camtune::gui {
namespace {

namespace fs = std::filesystem;
using testutil::ReadBytes;

constexpr char kMissingLine[] = "Cannot find NvUSB.dll\r\n";

enum class Placement { Nowhere, WorkingFolderOnly, BesideTheProgram };

struct PlacementCase {
  const char* name;
  Placement placement;
  // Also decides the expected output: nothing is printed when the library loads, kMissingLine when
  // it does not.
  bool loaded;
};

fs::path ProbeDll() {
  return WindowsPathFromHost(CAMTUNE_NVUSB_PROBE);
}

class NvUsb : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(NvUsb, LoadsOnlyFromTheProgramsFolder) {
  const Placement placement = GetParam().placement;
  // Declared outside the inner block so that it outlives the program run from it, and stdout.txt
  // can still be read after the exit.
  const testutil::ScratchFolder programFolder;
  fs::path exe = CamtuneExe();
  if (placement == Placement::BesideTheProgram) {
    // Copying the program as well keeps the library out of the build's own folder, where the other
    // two cases need it to be absent.
    fs::copy_file(exe, programFolder.path() / exe.filename());
    exe = programFolder.path() / exe.filename();
    fs::copy_file(ProbeDll(), programFolder.path() / L"NvUSB.dll");
  }
  const fs::path output = programFolder.path() / L"stdout.txt";
  {
    RunOptions options;
    options.exe = exe.wstring();
    options.stdoutPath = output.wstring();
    // The library has to be in the working folder before the program starts, or the program could
    // miss it merely because it came late.
    options.prepareFolder = [placement](const fs::path& folder) {
      if (placement == Placement::WorkingFolderOnly) {
        fs::copy_file(ProbeDll(), folder / L"NvUSB.dll");
      }
    };
    const CamtuneRun run(options);
    // The marker appears beside whichever copy was loaded, so both folders are searched: in
    // WorkingFolderOnly, a load from the working directory would show up in run.Folder().
    const bool loaded = fs::exists(programFolder.path() / kLoadedMarker) ||
                        fs::exists(run.Folder() / kLoadedMarker);
    EXPECT_EQ(loaded, GetParam().loaded);
    // The line reaches the file when the program's C runtime flushes at exit.
    PostClick(run.Main(), IDCANCEL);
    ASSERT_TRUE(run.App().WaitForExit().has_value());
  }
  EXPECT_EQ(ReadBytes(output), GetParam().loaded ? "" : kMissingLine);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, NvUsb,
    ::testing::Values(PlacementCase{"Nowhere", Placement::Nowhere, false},
                      PlacementCase{"WorkingFolderOnly", Placement::WorkingFolderOnly, false},
                      PlacementCase{"BesideTheProgram", Placement::BesideTheProgram, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace camtune::gui
