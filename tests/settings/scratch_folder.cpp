/*
 * Gives tests a real folder of their own with byte-exact file access. A ScratchFolder claims a
 * fresh directory and deletes it when destroyed. Snapshot builds on ReadBytes to capture one
 * folder level for comparison.
 */
#include "scratch_folder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "settings/utf8.h"

namespace camtune::testutil {
namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::random_device random;
  const fs::path base = fs::temp_directory_path();
  for (;;) {
    path_ = base / ("camtune-test-" + std::to_string(random()));
    // False means the name is already taken, so another number is tried; other errors throw and
    // end the loop.
    if (fs::create_directory(path_)) break;
  }
  // The form the writer reports: no symbolic links, absolute.
  path_ = fs::canonical(path_);
}

ScratchFolder::~ScratchFolder() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string ReadBytes(const fs::path& file) {
  // Binary mode keeps line endings as they are on Windows.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

FolderSnapshot Snapshot(const fs::path& folder) {
  FolderSnapshot entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = Utf8(entry.path().filename());
    entries[name] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
  }
  return entries;
}

std::string Utf8(const fs::path& path) {
  return ToUtf8(path.u16string());
}

}  // namespace camtune::testutil
