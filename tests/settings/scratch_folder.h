// Test folders and file contents for the config file tests.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace camtune::testutil {

// A new empty folder under the system's temporary folder, removed with all it
// holds when the test ends.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

// Every entry of a folder by name: a file's bytes, or "<folder>" for a folder.
// Equal snapshots mean nothing was added, removed or changed.
using FolderSnapshot = std::map<std::string, std::string>;
FolderSnapshot Snapshot(const std::filesystem::path& folder);

// The UTF-8 form the error messages use.
std::string Utf8(const std::filesystem::path& path);

}  // namespace camtune::testutil
