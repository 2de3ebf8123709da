// Removable volumes on Linux, from the mount table and the block devices'
// attributes, read below a root folder so that tests can supply their own.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "cli/volumes.h"

namespace camtune::cli {

struct MountEntry {
  std::string source;      // "/dev/sdb1"
  std::string mountPoint;  // "/media/user/NO NAME"
};

// Lines in /proc/self/mounts form; "\040" and the like decoded.
std::vector<MountEntry> ParseMountTable(std::string_view text);

// Mounted volumes whose disk root/sys/class/block says is removable, in mount
// table order, using root/proc/self/mounts.
std::vector<Volume> RemovableMounts(const std::filesystem::path& root);

}  // namespace camtune::cli
