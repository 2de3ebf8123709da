/*
 * Checks how volume notices become a drive letter and a status text, with no window and no real
 * drives. Each table row hands its notices to HandleDeviceNotice along with a fake drive-type
 * answer and a recording status sink. The row is then compared with the global chDriveLetter, the
 * texts shown and the questions asked. DriveLetterFromUnitMask is also tested by itself.
 */
#include "device/drive_detection.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "settings/settings_store.h"
#include "tests/device/notice_record.h"

namespace camtune {
namespace {

constexpr unsigned kNoRootDir = 1;  // what the system answers for a bare letter
constexpr unsigned kFixed = 3;
constexpr unsigned kRemote = 4;
constexpr unsigned kCdRom = 5;
constexpr std::uint32_t kQueryRemove = 0x8001;
constexpr std::uint32_t kNodesChanged = 0x0007;
constexpr std::uint32_t kDeviceTypePort = 3;
constexpr std::uint32_t kDeviceTypeInterface = 5;

// Gives the same answer to every question and remembers what was asked.
class FakeDriveTypes : public DriveTypeQuery {
 public:
  explicit FakeDriveTypes(unsigned answer) : answer_(answer) {}
  unsigned DriveType(std::u16string_view text) override {
    asked.emplace_back(text);
    return answer_;
  }
  std::vector<std::u16string> asked;

 private:
  unsigned answer_;
};

class RecordingStatus : public StatusSink {
 public:
  void ShowStatus(std::u16string_view text) override { shown.emplace_back(text); }
  std::vector<std::u16string> shown;
};

struct Notice {
  std::uint32_t event;
  std::vector<std::byte> record;
};

std::u16string Shown(char16_t letter) {
  return std::u16string(1, letter) + strDeviceMarker;
}
const std::u16string kNoDevice(kNoDeviceText);

struct Case {
  const char* name;
  // Handed over in order to the same fakes, so a row can show what a later notice does to the
  // state an earlier one left.
  std::vector<Notice> notices;
  unsigned driveType;  // the fake's answer to every question
  char16_t letter;     // chDriveLetter afterwards
  std::vector<std::u16string> shown;
  std::vector<std::u16string> asked;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on failure instead
// of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// The short records mark the edges of the layout: the device type fills bytes 4 to 7 and the mask
// bytes 12 to 15, so records of 7 or 15 bytes are ignored while 16 are enough, though a full one
// has 20.
std::vector<Case> Cases() {
  using test::Record;
  using test::VolumeRecord;
  // Bit 0 is A, so bit 4 is E. In the rows below, 0b101000 sets bits 3 and 5 (D and F) and D wins;
  // 0xFC000004 sets bit 2 and bits 26 to 31, and only bit 2 counts, giving C.
  const Notice cardE{kDeviceArrival, VolumeRecord(1u << 4)};
  // A removal shows the no-device text whatever its record holds, asks nothing and leaves the
  // letter as it was.
  const Notice removal{kDeviceRemoveComplete, VolumeRecord(1u << 4)};
  return {
      {"card arrives", {cardE}, kNoRootDir, u'E', {Shown(u'E')}, {u"E"}},
      {"lowest of several letters",
       {{kDeviceArrival, VolumeRecord(0b101000)}},
       kNoRootDir,
       u'D',
       {Shown(u'D')},
       {u"D"}},
      {"drive bit above the top one ignored",
       {{kDeviceArrival, VolumeRecord(0xFC000004)}},
       kNoRootDir,
       u'C',
       {Shown(u'C')},
       {u"C"}},
      {"first letter",
       {{kDeviceArrival, VolumeRecord(1)}},
       kNoRootDir,
       u'A',
       {Shown(u'A')},
       {u"A"}},
      {"last letter",
       {{kDeviceArrival, VolumeRecord(1u << 25)}},
       kNoRootDir,
       u'Z',
       {Shown(u'Z')},
       {u"Z"}},
      {"fixed disk taken like a card", {cardE}, kFixed, u'E', {Shown(u'E')}, {u"E"}},
      {"network volume taken like a card", {cardE}, kRemote, u'E', {Shown(u'E')}, {u"E"}},
      {"CD-ROM taken like a card", {cardE}, kCdRom, u'E', {Shown(u'E')}, {u"E"}},
      {"removable answer records nothing", {cardE}, kDriveRemovable, 0, {}, {u"E"}},
      {"second arrival replaces the first",
       {cardE, {kDeviceArrival, VolumeRecord(1u << 6)}},
       kNoRootDir,
       u'G',
       {Shown(u'E'), Shown(u'G')},
       {u"E", u"G"}},
      {"removal keeps the letter",
       {cardE, removal},
       kNoRootDir,
       u'E',
       {Shown(u'E'), kNoDevice},
       {u"E"}},
      {"removal without a record", {{kDeviceRemoveComplete, {}}}, kNoRootDir, 0, {kNoDevice}, {}},
      {"removal of another device kind",
       {cardE, {kDeviceRemoveComplete, Record(kDeviceTypePort, 0)}},
       kNoRootDir,
       u'E',
       {Shown(u'E'), kNoDevice},
       {u"E"}},
      {"query to remove changes nothing",
       {{kQueryRemove, VolumeRecord(1u << 4)}},
       kNoRootDir,
       0,
       {},
       {}},
      {"nodes changed changes nothing", {{kNodesChanged, {}}}, kNoRootDir, 0, {}, {}},
      {"arrival of another device kind",
       {{kDeviceArrival, Record(kDeviceTypeInterface, 1u << 4)}},
       kNoRootDir,
       0,
       {},
       {}},
      {"arrival without a record", {{kDeviceArrival, {}}}, kNoRootDir, 0, {}, {}},
      {"mask naming no drive", {{kDeviceArrival, VolumeRecord(0)}}, kNoRootDir, 0, {}, {}},
      {"mask with only high bits keeps the old letter",
       {cardE, {kDeviceArrival, VolumeRecord(0xFC000000)}},
       kNoRootDir,
       u'E',
       {Shown(u'E')},
       {u"E"}},
      {"record cut inside the mask",
       {{kDeviceArrival, VolumeRecord(1u << 4, 15)}},
       kNoRootDir,
       0,
       {},
       {}},
      {"record cut inside the device type",
       {{kDeviceArrival, VolumeRecord(1u << 4, 7)}},
       kNoRootDir,
       0,
       {},
       {}},
      {"record ending after the mask",
       {{kDeviceArrival, VolumeRecord(1u << 4, 16)}},
       kNoRootDir,
       u'E',
       {Shown(u'E')},
       {u"E"}},
  };
}

class DriveDetection : public testing::TestWithParam<Case> {
 protected:
  // chDriveLetter is global: a letter left by another test would break the rows that expect 0, so
  // it is cleared on both sides of each row.
  void SetUp() override { chDriveLetter = 0; }
  void TearDown() override { chDriveLetter = 0; }
};

TEST_P(DriveDetection, RecordsAndShows) {
  const Case& c = GetParam();
  FakeDriveTypes driveTypes(c.driveType);
  RecordingStatus status;
  for (const Notice& notice : c.notices) {
    // Ignored notices must be answered true as well.
    EXPECT_TRUE(HandleDeviceNotice(notice.event, notice.record, driveTypes, status));
  }
  EXPECT_EQ(chDriveLetter, c.letter);
  EXPECT_EQ(status.shown, c.shown);
  EXPECT_EQ(driveTypes.asked, c.asked);
}

// GoogleTest allows only letters, digits and underscores here, so "CD-ROM taken like a card"
// becomes CD_ROM_taken_like_a_card. Names must still differ after that change.
INSTANTIATE_TEST_SUITE_P(Notices, DriveDetection, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// The table builds its expected texts from strDeviceMarker itself, so this test spells one out: 4
// units of "E//:", 57 spaces and 6 units of "###KVX" make 67.
TEST(DriveDetection, ShownTextIsLetterAndMarker) {
  ASSERT_EQ(Shown(u'E').size(), 67u);
  EXPECT_EQ(Shown(u'E'), u"E//:" + std::u16string(57, u' ') + u"###KVX");
}

// A mask with none of bits 0 to 25 gives '[', the character after 'Z' ('A' + 26). 0xFE000000 still
// has bit 25 and gives Z; 0xFC000000 starts at bit 26 and gives '['.
TEST(DriveLetterFromUnitMask, LowestOfTheDriveBits) {
  const struct {
    std::uint32_t mask;
    char16_t letter;
  } cases[] = {
      {1, u'A'},          {1u << 4, u'E'}, {0b101000, u'D'},   {1u << 25, u'Z'}, {0xFFFFFFFF, u'A'},
      {0xFE000000, u'Z'}, {0, u'['},       {0xFC000000, u'['}, {1u << 31, u'['},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DriveLetterFromUnitMask(c.mask), c.letter) << std::hex << "mask 0x" << c.mask;
  }
}

}  // namespace
}  // namespace camtune
