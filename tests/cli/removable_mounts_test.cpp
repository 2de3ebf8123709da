// Linux card discovery from made-up systems: a mount table and the block
// devices' attribute folders, laid out below a scratch root.
#include "cli/cards/removable_mounts.h"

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
    "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
    "23 22 0:5 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
    "24 22 0:25 / /run rw,nosuid,nodev shared:2 - tmpfs tmpfs rw,mode=755\n"
    "25 22 8:1 / /boot/efi rw,relatime shared:3 - vfat /dev/sda1 rw\n";

const std::vector<FixtureFile> kSystemDisk = {
    {"sys/class/block/sda/removable", "0\n"},      {"sys/class/block/sda/sda1/partition", "1\n"},
    {"sys/class/block/sda/sda2/partition", "2\n"}, {"sys/class/block/sda1/partition", "1\n"},
    {"sys/class/block/sda2/partition", "2\n"},
};

std::vector<FixtureFile> SystemWith(std::string_view mounts, std::vector<FixtureFile> more) {
  more.insert(more.end(), kSystemDisk.begin(), kSystemDisk.end());
  more.push_back({"proc/self/mountinfo", mounts});
  return more;
}

const std::string kOneCardMounts =
    std::string(kSystemMounts) +
    "301 22 8:17 / /media/user/NO\\040NAME rw,nosuid,nodev shared:9 - vfat /dev/sdb1 "
    "rw,uid=1000,shortname=mixed\n";

const std::string kThreeCardMounts =
    kOneCardMounts + "302 22 8:32 / /media/user/SD rw - vfat /dev/sdc rw\n" +
    "303 22 179:1 / /media/user/3A1F-0C2B rw shared:10 master:4 - exfat /dev/mmcblk0p1 rw\n";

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

// mountinfo's numbering tells one mounting of a card from the next.
TEST(MountInfo, GivesSourceMountPointAndMountingOfEachLine) {
  constexpr std::string_view kMountInfo =
      "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
      "25 22 0:5 / /proc rw,nosuid - proc proc rw\n"
      "301 22 8:17 / /media/user/NO\\040NAME rw,nosuid shared:9 master:3 - vfat /dev/sdb1 rw\n"
      "302 22 7:3 / /mnt/card rw - ext4 /dev/loop3 rw\n"
      "broken line\n";

  std::vector<std::string> found;
  for (const MountEntry& entry : ParseMountInfo(kMountInfo)) {
    found.insert(found.end(), {entry.mountId, entry.source, entry.mountPoint});
  }

  EXPECT_EQ(found, (std::vector<std::string>{"22", "/dev/sda2", "/", "25", "proc", "/proc", "301",
                                             "/dev/sdb1", "/media/user/NO NAME", "302",
                                             "/dev/loop3", "/mnt/card"}));
}

// The same rule as write's: only entries on removable disks, with their mounting kept.
TEST(MountInfo, RemovableAmongKeepsTheMounting) {
  const testutil::ScratchFolder root;
  testutil::WriteBytes(root.path() / "sys/class/block/sda/removable", "0\n");
  testutil::WriteBytes(root.path() / "sys/class/block/loop3/removable", "1\n");
  const std::vector<MountEntry> entries = {
      {"/dev/sda2", "/", "22"}, {"/dev/loop3", "/mnt/card", "302"}, {"tmpfs", "/run", "23"}};

  const std::vector<Volume> cards = RemovableAmong(entries, root.path());

  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].location, "/mnt/card");
  EXPECT_EQ(cards[0].device, "/dev/loop3");
  EXPECT_EQ(cards[0].mounting, "302");
}

}  // namespace
}  // namespace camtune::cli
