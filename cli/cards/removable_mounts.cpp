#include "cli/cards/removable_mounts.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace camtune::cli {
namespace {

namespace fs = std::filesystem;

// The mount table writes space, tab, newline and backslash in names as a
// backslash and three octal digits: a card labelled "NO NAME" is "NO\040NAME".
std::string Unescaped(std::string_view field) {
  std::string text;
  for (size_t i = 0; i < field.size(); ++i) {
    const std::string_view octal = field.substr(i + 1, 3);
    if (field[i] == '\\' && octal.size() == 3 &&
        octal.find_first_not_of("01234567") == std::string_view::npos) {
      text += static_cast<char>((octal[0] - '0') * 64 + (octal[1] - '0') * 8 + (octal[2] - '0'));
      i += 3;
    } else {
      text += field[i];
    }
  }
  return text;
}

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool SaysRemovable(const fs::path& attribute) {
  return ReadText(attribute).starts_with('1');
}

// A whole disk has the attribute; a partition does not, but sits as a folder
// inside its disk's folder (sdb1 inside sdb), which works for every naming
// scheme (sdb1, mmcblk0p1, nvme0n1p1).
bool IsRemovable(const fs::path& blocks, const std::string& name) {
  std::error_code error;
  const fs::path own = blocks / name / "removable";
  if (fs::exists(own, error)) return SaysRemovable(own);
  for (const fs::directory_entry& disk : fs::directory_iterator(blocks, error)) {
    const fs::path partition = disk.path() / name;
    if (fs::is_directory(partition, error)) return SaysRemovable(disk.path() / "removable");
  }
  return false;
}

// "sdb1" for "/dev/sdb1"; empty for sources that are no device (tmpfs, proc).
std::string DeviceName(std::string_view source) {
  constexpr std::string_view kDevices = "/dev/";
  if (!source.starts_with(kDevices)) return {};
  return std::string(source.substr(source.find_last_of('/') + 1));
}

}  // namespace

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
  std::vector<MountEntry> entries;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    // ID PARENT MAJ:MIN ROOT MOUNTPOINT OPTIONS [OPTIONAL...] - TYPE SOURCE SUPEROPTIONS
    std::istringstream fields(line);
    std::string id, parent, numbers, root, mountPoint, options, word, type, source;
    if (!(fields >> id >> parent >> numbers >> root >> mountPoint >> options)) continue;
    while (fields >> word && word != "-") {
    }
    if (word == "-" && fields >> type >> source) {
      entries.push_back({Unescaped(source), Unescaped(mountPoint), id});
    }
  }
  return entries;
}

std::vector<Volume> RemovableAmong(const std::vector<MountEntry>& entries, const fs::path& root) {
  const fs::path blocks = root / "sys/class/block";
  std::vector<Volume> found;
  for (const MountEntry& entry : entries) {
    const std::string name = DeviceName(entry.source);
    if (!name.empty() && IsRemovable(blocks, name)) {
      found.push_back({entry.mountPoint, entry.source, entry.mountId});
    }
  }
  return found;
}

std::vector<Volume> RemovableMounts(const fs::path& root) {
  return RemovableAmong(ParseMountInfo(ReadText(root / "proc/self/mountinfo")), root);
}

}  // namespace camtune::cli
