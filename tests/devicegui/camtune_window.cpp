/*
 * Runs camtune.exe in a temporary folder and presses its buttons for the tests. The folder is made
 * before the program starts and removed after its LaunchedApp is destroyed. Steps that wait for a
 * window pass the outcome to Require, which throws.
 */
#include "camtune_window.h"

#include <algorithm>
#include <stdexcept>

#include "resource.h"

namespace camtune::devicegui {

namespace fs = std::filesystem;

namespace {

// The process id keeps test processes running side by side apart, the counter the windows within
// one: process 1234 gets names ending in 1234-0, then 1234-1.
fs::path FreshWorkFolderPath() {
  static int counter = 0;
  return fs::temp_directory_path() /
         (L"camtune-devicegui-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(counter++));
}

gui::LaunchOptions LaunchIn(const fs::path& folder) {
  gui::LaunchOptions options;
  options.exe = gui::WindowsPathFromHost(CAMTUNE_EXE);
  options.workDir = folder.wstring();
  return options;
}

}  // namespace

EmptyFolder::EmptyFolder(fs::path path) : path_(std::move(path)) {
  // Process ids are reused, so an earlier run may have left a folder of this name.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

EmptyFolder::~EmptyFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

CamtuneWindow::CamtuneWindow()
    : workFolder_(FreshWorkFolderPath()), app_(LaunchIn(workFolder_.Path())) {
  main_ = app_.WaitForMainWindow();
  // Throwing here still destroys app_ and then workFolder_, as both are already built.
  Require(main_ != nullptr, "camtune's main window did not appear");
}

std::wstring CamtuneWindow::StatusText() const {
  return gui::ControlText(main_, IDC_STATUS_BOX);
}

void CamtuneWindow::CreateConfigFile() const {
  // Posted: the button's handler returns only when the confirmation closes.
  gui::PostClick(main_, IDOK);
  const HWND confirmation = gui::WaitForOwnedDialog(main_);
  Require(confirmation != nullptr, "the confirmation did not open");
  gui::PostClick(confirmation, IDOK);
  Require(gui::WaitForGone(confirmation), "the confirmation did not close");
  // The thread takes the next message once the writer is done or its error
  // box is up.
  gui::Sync(main_);
}

void Require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

std::vector<std::wstring> FolderEntries(const fs::path& folder) {
  std::vector<std::wstring> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().wstring());
  }
  // directory_iterator gives no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::uintmax_t> FileSize(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  return size;
}

}  // namespace camtune::devicegui
