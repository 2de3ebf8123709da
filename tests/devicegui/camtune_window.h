// camtune.exe running in an empty working folder of its own, with the steps the
// drive tests share. Failed waits throw, which fails the test with the reason.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gui_driver.h"

namespace camtune::devicegui {

// An empty folder, removed with the object.
class EmptyFolder {
 public:
  explicit EmptyFolder(std::filesystem::path path);
  ~EmptyFolder();
  EmptyFolder(const EmptyFolder&) = delete;
  EmptyFolder& operator=(const EmptyFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class CamtuneWindow {
 public:
  // Starts camtune.exe and waits for its main window.
  CamtuneWindow();

  const std::filesystem::path& WorkFolder() const { return workFolder_.Path(); }
  const gui::LaunchedApp& App() const { return app_; }
  HWND Main() const { return main_; }
  std::wstring StatusText() const;

  // Presses "Create config file" and "Yes", and returns once the writer has
  // finished or is showing its error box.
  void CreateConfigFile() const;

 private:
  EmptyFolder workFolder_;  // outlives the process that works in it
  gui::LaunchedApp app_;
  HWND main_ = nullptr;
};

void Require(bool condition, const char* what);

// The names in a folder, sorted.
std::vector<std::wstring> FolderEntries(const std::filesystem::path& folder);

// The file's size, or nothing when it does not exist.
std::optional<std::uintmax_t> FileSize(const std::filesystem::path& file);

}  // namespace camtune::devicegui
