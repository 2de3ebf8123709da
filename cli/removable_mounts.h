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
  std::string mountId{};   // from mountinfo: unique to this mounting; empty from mounts
};

// Lines in /proc/self/mounts form; "\040" and the like decoded.
std::vector<MountEntry> ParseMountTable(std::string_view text);

// Lines in /proc/self/mountinfo form, which also numbers each mounting.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// The entries whose disk root/sys/class/block says is removable, in table
// order: what a card is on Linux.
std::vector<Volume> RemovableAmong(const std::vector<MountEntry>& entries,
                                   const std::filesystem::path& root);

// Mounted volumes whose disk root/sys/class/block says is removable, in mount
// table order, using root/proc/self/mounts.
std::vector<Volume> RemovableMounts(const std::filesystem::path& root);

}  // namespace camtune::cli
