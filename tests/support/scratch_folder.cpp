/*
 * Creates a test folder, reads and writes files as raw bytes, and records a folder's contents for
 * comparison. Snapshot lists one level only and maps each name to the text SnapshotOf gives, so a
 * change inside a subfolder does not show.
 */
#include "scratch_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <utility>

#include "path_text.h"

namespace camtune::testutil {
namespace fs = std::filesystem;

namespace {

std::string NameOf(const fs::directory_entry& entry) {
  return Utf8(entry.path().filename());
}

// A random name, so that test processes running side by side do not meet;
// creating the folder is what claims it, and a name already taken is skipped.
fs::path CreateUniqueFolder(const fs::path& base) {
  std::random_device random;
  for (;;) {
    const fs::path candidate = base / ("camtune-test-" + std::to_string(random()));
    // The result is false only when the folder already exists; other errors throw, so an
    // unwritable base cannot make this loop endless.
    if (fs::create_directory(candidate)) return candidate;
  }
}

// What a folder snapshot keeps of one entry.
std::string SnapshotOf(const fs::directory_entry& entry) {
  // Links are tested first because is_directory follows them and would report a link to a folder
  // as a folder.
  if (entry.is_symlink()) return "<link to " + Utf8(fs::read_symlink(entry.path())) + ">";
  if (entry.is_directory()) return "<folder>";
  std::optional<std::string> bytes = ReadBytes(entry.path());
  if (!bytes) throw std::runtime_error("cannot read " + Utf8(entry.path()));
  return *std::move(bytes);
}

}  // namespace

// The folder is created before canonical runs, which requires an existing path.
ScratchFolder::ScratchFolder()
    : path_(fs::canonical(CreateUniqueFolder(fs::temp_directory_path()))) {}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

std::string ScratchFolder::utf8() const {
  return Utf8(path_);
}

std::optional<std::string> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  // A bare file name has an empty parent path, which cannot be created.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // This also catches a failed open, since writing to a failed stream leaves it failed.
  if (!out) throw std::runtime_error("cannot write " + Utf8(file));
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(NameOf(entry));
  }
  // Directory iteration has no defined order, so sorting makes the lists comparable.
  std::ranges::sort(names);
  return names;
}

FolderSnapshot Snapshot(const fs::path& folder) {
  FolderSnapshot entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    entries[NameOf(entry)] = SnapshotOf(entry);
  }
  return entries;
}

}  // namespace camtune::testutil
