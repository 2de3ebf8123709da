// Linux card discovery from made-up systems: a mount table and the block
// devices' attribute folders, laid out below a scratch root.
#include "cli/removable_mounts.h"

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "scratch_folder.h"

namespace camtune::cli {
namespace {

struct FixtureFile {
  std::string_view path;  // below the root
  std::string_view text;
};

struct DiscoveryCase {
  std::string_view name;
  std::vector<FixtureFile> files;
  std::vector<std::string> expected;  // mount point, then device, per volume found
};

void PrintTo(const DiscoveryCase& c, std::ostream* os) {
  *os << c.name;
}

// sda is the fixed system disk; a partition has no removable attribute of
// its own, only a folder inside its disk's folder.
constexpr std::string_view kSystemMounts =
    "/dev/sda2 / ext4 rw,relatime 0 0\n"
    "proc /proc proc rw,nosuid,nodev,noexec,relatime 0 0\n"
    "tmpfs /run tmpfs rw,nosuid,nodev,mode=755 0 0\n"
    "/dev/sda1 /boot/efi vfat rw,relatime 0 0\n";

const std::vector<FixtureFile> kSystemDisk = {
    {"sys/class/block/sda/removable", "0\n"},      {"sys/class/block/sda/sda1/partition", "1\n"},
    {"sys/class/block/sda/sda2/partition", "2\n"}, {"sys/class/block/sda1/partition", "1\n"},
    {"sys/class/block/sda2/partition", "2\n"},
};

std::vector<FixtureFile> SystemWith(std::string_view mounts, std::vector<FixtureFile> more) {
  more.insert(more.end(), kSystemDisk.begin(), kSystemDisk.end());
  more.push_back({"proc/self/mounts", mounts});
  return more;
}

const std::string kOneCardMounts =
    std::string(kSystemMounts) +
    "/dev/sdb1 /media/user/NO\\040NAME vfat rw,nosuid,nodev,uid=1000,shortname=mixed 0 0\n";

const std::string kThreeCardMounts = kOneCardMounts + "/dev/sdc /media/user/SD vfat rw 0 0\n" +
                                     "/dev/mmcblk0p1 /media/user/3A1F-0C2B exfat rw 0 0\n";

const DiscoveryCase kDiscoveryCases[] = {
    {"NoMountTable", {}, {}},
    {"OnlyFixedDisksMounted",
     SystemWith(kSystemMounts, {{"sys/class/block/sdb/removable", "1\n"}}),  // card not mounted
     {}},
    {"OneCardPartition",
     SystemWith(kOneCardMounts, {{"sys/class/block/sdb/removable", "1\n"},
                                 {"sys/class/block/sdb/sdb1/partition", "1\n"},
                                 {"sys/class/block/sdb1/partition", "1\n"}}),
     {"/media/user/NO NAME", "/dev/sdb1"}},
    {"SeveralCards",
     SystemWith(kThreeCardMounts, {{"sys/class/block/sdb/removable", "1\n"},
                                   {"sys/class/block/sdb/sdb1/partition", "1\n"},
                                   {"sys/class/block/sdc/removable", "1\n"},
                                   {"sys/class/block/mmcblk0/removable", "1\n"},
                                   {"sys/class/block/mmcblk0/mmcblk0p1/partition", "1\n"}}),
     {"/media/user/NO NAME", "/dev/sdb1", "/media/user/SD", "/dev/sdc", "/media/user/3A1F-0C2B",
      "/dev/mmcblk0p1"}},
};

class DiscoveryTest : public ::testing::TestWithParam<DiscoveryCase> {};

TEST_P(DiscoveryTest, FindsTheMountedRemovableVolumes) {
  const testutil::ScratchFolder root;
  for (const FixtureFile& file : GetParam().files) {
    testutil::WriteBytes(root.path() / file.path, file.text);
  }

  std::vector<std::string> found;
  for (const Volume& volume : RemovableMounts(root.path())) {
    found.push_back(volume.location);
    found.push_back(volume.device);
  }

  EXPECT_EQ(found, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DiscoveryTest, ::testing::ValuesIn(kDiscoveryCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace camtune::cli
