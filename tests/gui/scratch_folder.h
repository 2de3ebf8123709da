// A fresh, empty folder for one test, removed with the object.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace camtune::gui {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The file's bytes, or nothing when it does not exist.
std::optional<std::string> ReadBytes(const std::filesystem::path& file);

void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// The names in a folder, sorted.
std::vector<std::wstring> FolderEntries(const std::filesystem::path& folder);

}  // namespace camtune::gui
