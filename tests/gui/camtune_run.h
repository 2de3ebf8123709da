// camtune.exe started for one test in a fresh working folder of its own, and
// the steps every GUI test shares. Failed waits throw, which fails the test
// with the reason.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gui_driver.h"
#include "scratch_folder.h"

namespace camtune::gui {

// The camtune.exe this build made.
std::wstring CamtuneExe();

struct RunOptions {
  std::wstring exe = CamtuneExe();
  std::vector<std::wstring> args;
  std::wstring stdoutPath;
  // Runs on the empty working folder before the program starts.
  std::function<void(const std::filesystem::path& folder)> prepareFolder;
};

class CamtuneRun {
 public:
  // Starts the program and waits for its main window.
  explicit CamtuneRun(const RunOptions& options = {});

  const std::filesystem::path& Folder() const { return folder_.path(); }
  std::filesystem::path ConfigPath() const { return Folder() / L"KVXconfig.bin"; }
  const LaunchedApp& App() const { return app_; }
  HWND Main() const { return main_; }
  // The general page, the dialog inside the tab control.
  HWND Page() const { return page_; }

 private:
  testutil::ScratchFolder folder_;  // outlives the process that works in it
  LaunchedApp app_;
  HWND main_ = nullptr;
  HWND page_ = nullptr;
};

// Whether this test program was started in a Japanese locale (LC_ALL,
// LC_MESSAGES or LANG, the first one set), which under Wine makes Japanese
// the user-interface language of the programs it starts.
bool JapaneseLocaleAsked();

// Throws std::runtime_error with `what` unless `condition` holds.
void Require(bool condition, const char* what);

// Presses "Create config file" and returns the confirmation it opens.
HWND OpenConfirmation(HWND main);

// Waits until the dialog has closed and its opener's handler has finished.
void WaitClosed(HWND dialog, HWND opener);

// Presses "Create config file", then "Yes", and waits until the writer is done.
void CreateConfigFile(HWND main);

}  // namespace camtune::gui
