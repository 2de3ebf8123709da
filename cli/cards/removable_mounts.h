// Removable volumes on Linux, from the kernel's mount table (mountinfo) and the
// block devices' attributes, read below a root folder so that tests can supply
// their own. Finding cards and watch read the table the same way.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "cli/cards/volumes.h"

namespace camtune::cli {

struct MountEntry {
  std::string source;      // "/dev/sdb1"
  std::string mountPoint;  // "/media/user/NO NAME"
  std::string mountId;     // the kernel's number for this mount while it lasts
  std::string parentId{};  // the mount it sits on: the one it hides when at the same mount point
  std::string device{};    // "8:17", what stat gives as st_dev for files on it
  std::string root{};      // the folder of the volume shown at the mount point: "/" for all of it
  bool readOnly = false;
};

// Lines in /proc/self/mountinfo form; "\040" and the like decoded.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// The mounts that show a whole volume where a user looks for it: the root
// field is "/" (not a bind of a subfolder), nothing is mounted over it, and no
// earlier entry shows the same volume (a bind of a volume already listed is
// the same card again). In table order.
std::vector<MountEntry> WholeVolumesOnTop(const std::vector<MountEntry>& entries);

// Whether entry shows a whole volume and nothing in entries is mounted over
// it: what the folder opened for a write must still be.
bool IsWholeAndOnTop(const MountEntry& entry, const std::vector<MountEntry>& entries);

// The entries on disks that root/sys/class/block says are removable, as
// volumes, in table order: every mount of them, hidden and bound ones too.
std::vector<Volume> RemovableAmong(const std::vector<MountEntry>& entries,
                                   const std::filesystem::path& root);

// What a card is on Linux: the removable ones among WholeVolumesOnTop.
std::vector<Volume> CardsAmong(const std::vector<MountEntry>& entries,
                               const std::filesystem::path& root);

// CardsAmong root/proc/self/mountinfo.
std::vector<Volume> RemovableMounts(const std::filesystem::path& root);

}  // namespace camtune::cli
