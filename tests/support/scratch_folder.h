// Test folders and the bytes of the files in them.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace camtune::testutil {

// A new empty folder under the system's temporary folder, removed with all it
// holds when the test ends. Its name is unique across test processes running
// side by side.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  // Absolute and free of symbolic links: the form programs report paths in.
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
  // The path in UTF-8, as a command line takes it.
  std::string utf8() const;
  // Nothing has been written into it.
  bool empty() const { return std::filesystem::is_empty(path_); }

 private:
  std::filesystem::path path_;
};

// The file's bytes, or nothing when it cannot be opened (it does not exist).
std::optional<std::string> ReadBytes(const std::filesystem::path& file);

// Replaces the file's bytes, creating the folders on its way; throws when the
// file cannot be written.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

// The names in a folder (UTF-8), sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

// Every entry of a folder by name: a file's bytes, "<folder>" for a folder, or
// "<link to TARGET>" for a symbolic link (not followed).
// Equal snapshots mean nothing was added, removed or changed.
using FolderSnapshot = std::map<std::string, std::string>;
FolderSnapshot Snapshot(const std::filesystem::path& folder);

}  // namespace camtune::testutil
