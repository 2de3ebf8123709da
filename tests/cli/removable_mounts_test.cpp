// Linux card discovery from made-up systems: a mount table and the block
// devices' attribute folders, laid out below a scratch root.
#include "cli/cards/removable_mounts.h"

#include "cli/cards/card_arrivals.h"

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

// Each line gives the fields a card is told by: its number, the mount it sits
// on, the device, the folder of the volume shown, the place and read-only.
TEST(MountInfo, GivesTheFieldsOfEachLine) {
  constexpr std::string_view kMountInfo =
      "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
      "25 22 0:5 / /proc rw,nosuid - proc proc rw\n"
      "301 22 8:17 / /media/user/NO\\040NAME ro,nosuid shared:9 master:3 - vfat /dev/sdb1 rw\n"
      "302 301 7:3 /DCIM\\040old /mnt/card rw - ext4 /dev/loop3 rw\n"
      "broken line\n";

  std::vector<std::string> found;
  for (const MountEntry& entry : ParseMountInfo(kMountInfo)) {
    found.insert(found.end(), {entry.mountId, entry.parentId, entry.device, entry.source,
                               entry.root, entry.mountPoint, entry.readOnly ? "ro" : "rw"});
  }

  EXPECT_EQ(found, (std::vector<std::string>{
                       "22",  "1",   "8:2",  "/dev/sda2", "/",         "/",                   "rw",
                       "25",  "22",  "0:5",  "proc",      "/",         "/proc",               "rw",
                       "301", "22",  "8:17", "/dev/sdb1", "/",         "/media/user/NO NAME", "ro",
                       "302", "301", "7:3",  "/dev/loop3", "/DCIM old", "/mnt/card",          "rw"}));
}

// Recorded tables of loop devices made removable, one per change of the
// mounts: which of the cards listed watch takes for new mounts, and so writes.
// A card is "place device"; loopN is device 7:N.
struct ArrivalCase {
  std::string_view name;
  std::vector<std::string> tables;           // the first is the one watch starts with
  std::vector<std::vector<std::string>> new_;  // per later table, the cards taken for new
};

void PrintTo(const ArrivalCase& c, std::ostream* os) {
  *os << c.name;
}

// "ID PARENT loopN ROOT PLACE [ro]" as a mountinfo line.
std::string Line(std::string_view id, std::string_view parent, int loop, std::string_view root,
                 std::string_view place, std::string_view options = "rw,relatime") {
  const std::string n = std::to_string(loop);
  return std::string(id) + " " + std::string(parent) + " 7:" + n + " " + std::string(root) + " " +
         std::string(place) + " " + std::string(options) + " - ext4 /dev/loop" + n + " rw\n";
}

const std::string kRoot = "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n";
const std::string kA = Line("300", "22", 0, "/", "/mnt/a");
const std::string kBOverA = Line("301", "300", 1, "/", "/mnt/a");

const ArrivalCase kArrivalCases[] = {
    {"NewCardOnce", {kRoot, kRoot + kA, kRoot + kA}, {{"/mnt/a loop0"}, {}}},
    {"UnmountedAndMountedAgainIsNewAgain",
     {kRoot, kRoot + kA, kRoot, kRoot + kA},
     {{"/mnt/a loop0"}, {}, {"/mnt/a loop0"}}},
    // Only the topmost mount at a place is a card; the one under it was met.
    {"StackedOnAPresentCard",
     {kRoot + kA, kRoot + kA + kBOverA, kRoot + kA},
     {{"/mnt/a loop1"}, {}}},
    {"StackedInOneChange", {kRoot, kRoot + kA + kBOverA, kRoot + kA}, {{"/mnt/a loop1"}, {}}},
    {"StackedTwiceOnlyTheTop",
     {kRoot, kRoot + kA + kBOverA + Line("302", "301", 2, "/", "/mnt/a")},
     {{"/mnt/a loop2"}}},
    // A bind of a volume already mounted is the same card again.
    {"BindOfAPresentCard", {kRoot + kA, kRoot + kA + Line("301", "22", 0, "/", "/mnt/b")}, {{}}},
    {"BindInTheSameChange",
     {kRoot, kRoot + kA + Line("301", "22", 0, "/", "/mnt/b")},
     {{"/mnt/a loop0"}}},
    {"BindOfAPresentCardStaysWhenTheFirstGoes",
     {kRoot + kA, kRoot + kA + Line("301", "22", 0, "/", "/mnt/b"),
      kRoot + Line("301", "22", 0, "/", "/mnt/b")},
     {{}, {}}},
    // A subfolder of a volume shown elsewhere is no card: its root is not the card's.
    {"BindOfASubfolder",
     {kRoot + kA, kRoot + kA + Line("301", "22", 0, "/DCIM", "/mnt/dcim")},
     {{}}},
    {"SubfolderAloneIsNoCard", {kRoot, kRoot + Line("301", "22", 0, "/DCIM", "/mnt/dcim")}, {{}}},
    // mountinfo numbers come back: the same number on another device, or at
    // another place, is another mount.
    {"NumberReusedByAnotherCardAtThePlace",
     {kRoot, kRoot + kA, kRoot + Line("300", "22", 1, "/", "/mnt/a")},
     {{"/mnt/a loop0"}, {"/mnt/a loop1"}}},
    {"NumberReusedElsewhere",
     {kRoot, kRoot + kA, kRoot + Line("300", "22", 0, "/", "/mnt/x")},
     {{"/mnt/a loop0"}, {"/mnt/x loop0"}}},
    // Read-only, it fails; made writable, it is a mount to write again.
    {"RemountedReadWrite",
     {kRoot, kRoot + Line("300", "22", 0, "/", "/mnt/a", "ro,relatime"), kRoot + kA,
      kRoot + Line("300", "22", 0, "/", "/mnt/a", "ro,relatime")},
     {{"/mnt/a loop0"}, {"/mnt/a loop0"}, {}}},
};

class ArrivalTest : public ::testing::TestWithParam<ArrivalCase> {
 protected:
  void SetUp() override {
    for (int loop = 0; loop < 3; ++loop) {
      testutil::WriteBytes(root_.path() / ("sys/class/block/loop" + std::to_string(loop)) /
                               "removable",
                           "1\n");
    }
  }

  CardListing Listing(const std::string& table) const {
    const std::vector<MountEntry> entries = ParseMountInfo(table);
    return {CardsAmong(entries, root_.path()), RemovableAmong(entries, root_.path())};
  }

  testutil::ScratchFolder root_;
};

TEST_P(ArrivalTest, EachMountIsOneCardOnce) {
  const ArrivalCase& c = GetParam();
  MountMemory memory(Listing(c.tables[0]));

  std::vector<std::vector<std::string>> taken;
  for (size_t step = 1; step < c.tables.size(); ++step) {
    const CardListing now = Listing(c.tables[step]);
    std::vector<std::string> fresh;
    for (const Volume& card : now.cards) {
      if (memory.IsNew(card, now)) fresh.push_back(card.location + " " + card.device.substr(5));
    }
    memory.Remember(now);
    taken.push_back(fresh);
  }

  EXPECT_EQ(taken, c.new_);
}

INSTANTIATE_TEST_SUITE_P(RecordedTables, ArrivalTest, ::testing::ValuesIn(kArrivalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the kernel numbers each mount for good, that number tells a card
// mounted again in between two looks from the one met, though the table's
// fields read the same.
TEST(MountMemory, TheKernelsLastingNumberTellsAMountingAgain) {
  const Volume met{"/mnt/a", "/dev/loop0", "300 7:0 / /mnt/a", "7:0", "300", "u1001"};
  Volume again = met;
  again.uniqueMountId = "u1002";
  Volume unknown = met;
  unknown.uniqueMountId = "";
  const MountMemory memory({{met}, {met}});

  EXPECT_FALSE(memory.IsNew(met, {{met}, {met}}));
  EXPECT_TRUE(memory.IsNew(again, {{again}, {again}}));
  EXPECT_FALSE(memory.IsNew(unknown, {{unknown}, {unknown}}));
}

// write --all writes what FindCards lists: one card per volume, the one on top.
TEST(MountInfo, CardsAmongListsEachVisibleVolumeOnce) {
  const testutil::ScratchFolder root;
  testutil::WriteBytes(root.path() / "sys/class/block/sda/removable", "0\n");
  testutil::WriteBytes(root.path() / "sys/class/block/loop0/removable", "1\n");
  testutil::WriteBytes(root.path() / "sys/class/block/loop1/removable", "1\n");
  const std::string table = kRoot + kA + kBOverA + Line("302", "22", 1, "/", "/mnt/b") +
                            Line("303", "22", 1, "/DCIM", "/mnt/dcim");

  std::vector<std::string> found;
  for (const Volume& card : CardsAmong(ParseMountInfo(table), root.path())) {
    found.insert(found.end(), {card.location, card.device, card.volume, card.mountId});
  }

  EXPECT_EQ(found, (std::vector<std::string>{"/mnt/a", "/dev/loop1", "7:1", "301"}));
}

}  // namespace
}  // namespace camtune::cli
