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
  std::string mountId;     // tells this mounting from the others mounted now
};

// Lines in /proc/self/mountinfo form, which also numbers each mounting; "\040"
// and the like decoded.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// The entries whose disk root/sys/class/block says is removable, in table
// order: what a card is on Linux.
std::vector<Volume> RemovableAmong(const std::vector<MountEntry>& entries,
                                   const std::filesystem::path& root);

// Mounted volumes whose disk root/sys/class/block says is removable, in mount
// table order, using root/proc/self/mountinfo.
std::vector<Volume> RemovableMounts(const std::filesystem::path& root);

}  // namespace camtune::cli
