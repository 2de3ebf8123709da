// Builds notice records byte for byte as Windows lays them out (little-endian),
// so that tests can feed the handler what the system would deliver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "device/drive_detection.h"

namespace camtune::test {

// Size of a volume record: five fields, the last one 16-bit, padded to 4 bytes.
inline constexpr std::size_t kVolumeRecordSize = 20;

inline void PutField(std::vector<std::byte>& bytes, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4 && offset + i < bytes.size(); ++i) {
    bytes[offset + i] = static_cast<std::byte>(value >> (8 * i));
  }
}

// A record of the given device kind and unit mask, cut to size bytes.
inline std::vector<std::byte> Record(std::uint32_t deviceType, std::uint32_t unitMask,
                                     std::size_t size = kVolumeRecordSize) {
  std::vector<std::byte> bytes(size);
  PutField(bytes, 0, static_cast<std::uint32_t>(size));
  PutField(bytes, 4, deviceType);
  PutField(bytes, 12, unitMask);
  return bytes;
}

inline std::vector<std::byte> VolumeRecord(std::uint32_t unitMask,
                                           std::size_t size = kVolumeRecordSize) {
  return Record(kDeviceTypeVolume, unitMask, size);
}

}  // namespace camtune::test
