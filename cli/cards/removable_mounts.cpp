#include "cli/cards/removable_mounts.h"

#include <algorithm>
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

// The per-mount options ("rw,nosuid,relatime") say "ro" for a read-only mount.
bool SaysReadOnly(const std::string& options) {
  std::istringstream words(options);
  for (std::string word; std::getline(words, word, ',');) {
    if (word == "ro") return true;
  }
  return false;
}

// Another mount at the same mount point, sitting on this one, hides it.
bool IsCovered(const MountEntry& entry, const std::vector<MountEntry>& entries) {
  return std::ranges::any_of(entries, [&entry](const MountEntry& other) {
    return other.parentId == entry.mountId && other.mountPoint == entry.mountPoint &&
           other.mountId != entry.mountId;
  });
}

// mountinfo's own numbers come back for later mounts: with the device, the
// folder shown and the place, a number reused for another mount reads as
// another mounting.
std::string MountingOf(const MountEntry& entry) {
  return entry.mountId + " " + entry.device + " " + entry.root + " " + entry.mountPoint;
}

Volume VolumeOf(const MountEntry& entry) {
  return {entry.mountPoint, entry.source, MountingOf(entry), entry.device, entry.mountId, "",
          entry.readOnly};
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
      entries.push_back({Unescaped(source), Unescaped(mountPoint), id, parent, numbers,
                         Unescaped(root), SaysReadOnly(options)});
    }
  }
  return entries;
}

bool IsWholeAndOnTop(const MountEntry& entry, const std::vector<MountEntry>& entries) {
  return entry.root == "/" && !IsCovered(entry, entries);
}

std::vector<MountEntry> WholeVolumesOnTop(const std::vector<MountEntry>& entries) {
  std::vector<MountEntry> shown;
  for (const MountEntry& entry : entries) {
    const bool seen = std::ranges::any_of(
        shown, [&entry](const MountEntry& other) { return other.device == entry.device; });
    if (!seen && IsWholeAndOnTop(entry, entries)) shown.push_back(entry);
  }
  return shown;
}

std::vector<Volume> RemovableAmong(const std::vector<MountEntry>& entries, const fs::path& root) {
  const fs::path blocks = root / "sys/class/block";
  std::vector<Volume> found;
  for (const MountEntry& entry : entries) {
    const std::string name = DeviceName(entry.source);
    if (!name.empty() && IsRemovable(blocks, name)) found.push_back(VolumeOf(entry));
  }
  return found;
}

std::vector<Volume> CardsAmong(const std::vector<MountEntry>& entries, const fs::path& root) {
  return RemovableAmong(WholeVolumesOnTop(entries), root);
}

std::vector<Volume> RemovableMounts(const fs::path& root) {
  return CardsAmong(ParseMountInfo(ReadText(root / "proc/self/mountinfo")), root);
}

}  // namespace camtune::cli
