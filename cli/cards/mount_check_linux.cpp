#include "cli/cards/mount_check_linux.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "cli/cards/removable_mounts.h"
#include "settings/unique_handle.h"

namespace camtune::cli {
namespace {

// Newer kernels (6.8 on) give each mount a 64-bit number never used again;
// older headers do not name the flag yet.
constexpr unsigned kUniqueMountId = 0x4000U;

struct MountOf {
  std::string mountId;  // as mountinfo numbers it
  std::string device;   // "maj:min"
};

std::string DeviceText(unsigned major, unsigned minor) {
  return std::to_string(major) + ":" + std::to_string(minor);
}

// fd == AT_FDCWD with path, or an open folder with an empty path.
std::optional<MountOf> MountAt(int fd, const char* path) {
  const int flags = (*path == '\0' ? AT_EMPTY_PATH : 0) | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT;
  struct statx about {};
  if (statx(fd, path, flags, STATX_MNT_ID, &about) != 0) return std::nullopt;
  if ((about.stx_mask & STATX_MNT_ID) == 0) return std::nullopt;
  return MountOf{std::to_string(about.stx_mnt_id),
                 DeviceText(about.stx_dev_major, about.stx_dev_minor)};
}

std::string UniqueIdAt(int fd, const char* path) {
  const int flags = (*path == '\0' ? AT_EMPTY_PATH : 0) | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT;
  struct statx about {};
  if (statx(fd, path, flags, kUniqueMountId, &about) != 0) return {};
  if ((about.stx_mask & kUniqueMountId) == 0) return {};
  return "u" + std::to_string(about.stx_mnt_id);
}

bool IsCardsMount(const std::optional<MountOf>& mount, const Volume& card) {
  return mount && mount->mountId == card.mountId && mount->device == card.volume;
}

// Why the table read now does not show card's mount as a whole volume on top
// at its place.
std::optional<std::string> NotInTableAsListed(const Volume& card) {
  const std::vector<MountEntry> entries = ParseMountInfo(MountTableNow());
  const auto entry = std::ranges::find_if(
      entries, [&card](const MountEntry& e) { return e.mountId == card.mountId; });
  if (entry == entries.end() || entry->mountPoint != card.location ||
      entry->device != card.volume) {
    return "the card is no longer mounted there";
  }
  if (!IsWholeAndOnTop(*entry, entries)) return "another volume was mounted over the card";
  return std::nullopt;
}

}  // namespace

std::string MountTableNow() {
  std::ifstream file("/proc/self/mountinfo", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Asked by name, so that nothing is held open on a card the user may be
// unmounting; the number is taken between two looks that agree.
std::string UniqueMountIdAt(const Volume& card) {
  const char* path = card.location.c_str();
  if (!IsCardsMount(MountAt(AT_FDCWD, path), card)) return {};
  std::string unique = UniqueIdAt(AT_FDCWD, path);
  if (!IsCardsMount(MountAt(AT_FDCWD, path), card)) return {};
  return unique;
}

std::optional<std::string> NotTheCard(int fd, const Volume& card) {
  const std::optional<MountOf> mount = MountAt(fd, "");
  if (!mount) return "cannot tell which volume is mounted there";
  if (mount->device != card.volume) return "the card is no longer mounted there";
  if (mount->mountId != card.mountId) return "the card was mounted again, or covered, since it was listed";
  if (!card.uniqueMountId.empty() && UniqueIdAt(fd, "") != card.uniqueMountId) {
    return "the card was mounted again since it was listed";
  }
  return NotInTableAsListed(card);
}

}  // namespace camtune::cli
