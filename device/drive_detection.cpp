#include "device/drive_detection.h"

#include <optional>
#include <string>

#include "settings/settings_store.h"

namespace camtune {
namespace {

// Offsets of the 32-bit fields of a volume notice record (the header's device
// type, then the volume's unit mask after the reserved field).
constexpr std::size_t kDeviceTypeOffset = 4;
constexpr std::size_t kUnitMaskOffset = 12;
constexpr std::size_t kFieldSize = 4;

constexpr int kDriveLetterCount = 26;  // bits 0..25, 'A'..'Z'

// Windows lays the record out little-endian. Reading byte by byte keeps this
// independent of the host and of the record's alignment, and the size check
// keeps a short record from being read past its end.
std::optional<std::uint32_t> ReadField(std::span<const std::byte> record, std::size_t offset) {
  if (record.size() < offset + kFieldSize) return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < kFieldSize; ++i) {
    value |= std::to_integer<std::uint32_t>(record[offset + i]) << (8 * i);
  }
  return value;
}

// The unit mask of a volume record; nothing for other device kinds and for a
// record too short to hold one.
std::optional<std::uint32_t> VolumeUnitMask(std::span<const std::byte> record) {
  if (ReadField(record, kDeviceTypeOffset) != kDeviceTypeVolume) return std::nullopt;
  return ReadField(record, kUnitMaskOffset);
}

constexpr bool NamesDrive(char16_t letter) {
  return letter >= u'A' && letter <= u'Z';
}

void HandleArrival(std::span<const std::byte> record, DriveTypeQuery& driveTypes,
                   StatusSink& status) {
  const std::optional<std::uint32_t> mask = VolumeUnitMask(record);
  if (!mask) return;
  const char16_t letter = DriveLetterFromUnitMask(*mask);
  // A mask without any of the 26 drive bits gives '[': recording it would send
  // the next config file to a path that cannot exist, so it is ignored.
  if (!NamesDrive(letter)) return;
  // The question is put to the letter alone, which names no root directory, so
  // the answer is never "removable" (the platform port holds the system to
  // that) and every arriving volume is taken for the camera's card. Users rely
  // on fixed and network volumes being accepted too, so the question stays as
  // it is.
  if (driveTypes.DriveType(std::u16string_view(&letter, 1)) == kDriveRemovable) return;
  chDriveLetter = letter;
  status.ShowStatus(std::u16string(1, letter) + strDeviceMarker);
}

}  // namespace

char16_t DriveLetterFromUnitMask(std::uint32_t unitMask) {
  int bit = 0;
  while (bit < kDriveLetterCount && (unitMask & (std::uint32_t{1} << bit)) == 0) ++bit;
  return static_cast<char16_t>(u'A' + bit);
}

bool HandleDeviceNotice(std::uint32_t eventCode, std::span<const std::byte> record,
                        DriveTypeQuery& driveTypes, StatusSink& status) {
  // Any removal means the camera may be gone; the record is not consulted and
  // the recorded letter stays, so a later write still aims at it.
  if (eventCode == kDeviceRemoveComplete) status.ShowStatus(kNoDeviceText);
  if (eventCode == kDeviceArrival) HandleArrival(record, driveTypes, status);
  return true;
}

}  // namespace camtune
