// Following volume arrival and removal notices: records the camera's drive
// letter in the settings store and reports the state in the status box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace camtune {

inline constexpr std::uint32_t kDeviceArrival = 0x8000;         // DBT_DEVICEARRIVAL
inline constexpr std::uint32_t kDeviceRemoveComplete = 0x8004;  // DBT_DEVICEREMOVECOMPLETE
inline constexpr std::uint32_t kDeviceTypeVolume = 2;           // DBT_DEVTYP_VOLUME
inline constexpr unsigned kDriveRemovable = 2;                  // DRIVE_REMOVABLE

inline constexpr std::u16string_view kNoDeviceText = u"No Device ,please connect your product !";

// Answers GetDriveTypeW's question for a text; tests supply their own answers.
class DriveTypeQuery {
 public:
  virtual ~DriveTypeQuery() = default;
  virtual unsigned DriveType(std::u16string_view text) = 0;
};

// Replaces the whole text of the status box.
class StatusSink {
 public:
  virtual ~StatusSink() = default;
  virtual void ShowStatus(std::u16string_view text) = 0;
};

// The letter of the lowest of bits 0..25; 'A' + 26 ('[') when none is set.
// The main window has it as its member CcamtuneDlg::DriveLetterFromUnitMask.
char16_t DriveLetterFromUnitMask(std::uint32_t unitMask);

// Handles one WM_DEVICECHANGE. record holds the notice record's bytes as the
// system delivered them (empty for a null record). Any arriving volume counts,
// removable or not: the user plugs the camera in while watching the window.
// camtune-cli is stricter on purpose (cli/cards/volumes.h). A removal of anything shows
// kNoDeviceText and keeps the recorded letter; a volume arrival records the
// lowest letter of its mask and shows it followed by strDeviceMarker. An
// arrival whose record is missing, too short, of another device kind or names
// no drive changes nothing, and so do all other events. Always returns true:
// the system takes that as consent, also to a request to remove a device.
bool HandleDeviceNotice(std::uint32_t eventCode, std::span<const std::byte> record,
                        DriveTypeQuery& driveTypes, StatusSink& status);

}  // namespace camtune
