/*
 * Gives a test its own folder for the object's lifetime, with helpers that read, write and list
 * files by path.
 */
#include "scratch_folder.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

namespace camtune::gui {

namespace fs = std::filesystem;

namespace {

// The process id keeps test programs running side by side apart, the counter the folders of one:
// camtune-gui-1234-0, then camtune-gui-1234-1.
fs::path UniqueFolderName() {
  static std::atomic<int> counter{0};
  return L"camtune-gui-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
         std::to_wstring(counter++);
}

}  // namespace

ScratchFolder::ScratchFolder() : path_(fs::temp_directory_path() / UniqueFolderName()) {
  // Process ids are reused, so a folder left under this name is cleared first.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // This overload reports errors through its argument, as a destructor must not throw.
  fs::remove_all(path_, ignored);
}

std::optional<std::string> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::wstring> FolderEntries(const fs::path& folder) {
  std::vector<std::wstring> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().wstring());
  }
  // directory_iterator promises no order, so sorting makes the lists comparable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace camtune::gui
