// The drive-type answer held to GetDriveTypeW's contract: a text that names no
// root directory is never "removable", whatever the platform says.
#include <gtest/gtest.h>

#include <string_view>

#include "device/drive_type_contract.h"

namespace camtune {
namespace {

constexpr unsigned kUnknown = 0, kNoRootDir = 1, kRemovable = 2, kFixed = 3, kRemote = 4,
                   kCdRom = 5, kRamDisk = 6;

struct Case {
  std::u16string_view text;
  unsigned platformAnswer;
  unsigned answer;
};

class DriveTypeContract : public testing::TestWithParam<Case> {};

TEST_P(DriveTypeContract, RemovableOnlyForARootDirectory) {
  const Case& c = GetParam();
  EXPECT_EQ(DriveTypeByContract(c.text, c.platformAnswer), c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DriveTypeContract,
    testing::Values(
        // What Wine answers for the letter alone of a card reader's card.
        Case{u"K", kRemovable, kNoRootDir}, Case{u"K:", kRemovable, kNoRootDir},
        Case{u"", kRemovable, kNoRootDir}, Case{u"K:\\KVXconfig.bin", kRemovable, kNoRootDir},
        // Roots keep the platform's answer.
        Case{u"K:\\", kRemovable, kRemovable}, Case{u"K:/", kRemovable, kRemovable},
        Case{u"\\\\server\\share\\", kRemovable, kRemovable},
        // Every other answer is passed on, root or not.
        Case{u"K", kUnknown, kUnknown}, Case{u"K", kNoRootDir, kNoRootDir},
        Case{u"K", kFixed, kFixed}, Case{u"K", kRemote, kRemote}, Case{u"K", kCdRom, kCdRom},
        Case{u"K", kRamDisk, kRamDisk}, Case{u"K:\\", kFixed, kFixed}));

}  // namespace
}  // namespace camtune
