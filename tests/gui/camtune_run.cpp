#include "camtune_run.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "resource.h"

namespace camtune::gui {

std::wstring CamtuneExe() {
  return WindowsPathFromHost(CAMTUNE_EXE);
}

namespace {

LaunchOptions LaunchIn(const std::filesystem::path& folder, const RunOptions& options) {
  if (options.prepareFolder) options.prepareFolder(folder);
  LaunchOptions launch;
  launch.exe = options.exe;
  launch.workDir = folder.wstring();
  launch.args = options.args;
  launch.stdoutPath = options.stdoutPath;
  return launch;
}

// Why no main window was found: the program ended without one (it could not
// make it), or it was still starting when the wait ran out.
std::string MissingMainWindow(const LaunchedApp& app) {
  const std::string what = "camtune's main window did not appear: ";
  if (const auto code = app.WaitForExit(std::chrono::milliseconds(0))) {
    return what + "the program ended with exit code " + std::to_string(*code);
  }
  return what + "the program was still starting after " +
         std::to_string(kLaunchTimeout.count() / 1000) + " s";
}

}  // namespace

bool JapaneseLocaleAsked() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return std::string_view(value).starts_with("ja");
  }
  return false;
}

void Require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

CamtuneRun::CamtuneRun(const RunOptions& options) : app_(LaunchIn(folder_.path(), options)) {
  main_ = app_.WaitForMainWindow();
  if (main_ == nullptr) throw std::runtime_error(MissingMainWindow(app_));
  page_ = FindChildDialog(GetDlgItem(main_, IDC_TAB_SETTINGS));
  Require(page_ != nullptr, "no page inside the tab control");
}

HWND OpenConfirmation(HWND main) {
  // Posted: the button's handler only returns when the confirmation closes.
  PostClick(main, IDOK);
  HWND confirmation = WaitForOwnedDialog(main);
  Require(confirmation != nullptr, "the confirmation did not open");
  return confirmation;
}

void WaitClosed(HWND dialog, HWND opener) {
  Require(WaitForGone(dialog), "the dialog did not close");
  // Once the dialog is gone its modal loop has ended; the opener's handler has
  // finished when the thread next takes a message.
  Sync(opener);
}

void CreateConfigFile(HWND main) {
  HWND confirmation = OpenConfirmation(main);
  PostClick(confirmation, IDOK);
  WaitClosed(confirmation, main);
}

}  // namespace camtune::gui
