// Volume notices as the system broadcasts them when a card comes and goes,
// sent from this process to camtune's main window. Wine copies the record
// (dbch_size bytes) into the receiving process.
#pragma once

#include <windows.h>

#include <dbt.h>

#include <optional>
#include <string>

namespace camtune::devicegui {

// The record for a single volume with the given drive letter.
DEV_BROADCAST_VOLUME VolumeRecord(wchar_t letter);

// Sends WM_DEVICECHANGE and returns the window's answer, or nothing when it
// did not answer within a few seconds. A record is only carried across for
// events with bit 0x8000 set; pass nullptr for the others.
std::optional<LRESULT> SendNotice(HWND window, WPARAM event, const void* record);

// What the main window's status box shows.
std::wstring StatusText(HWND main);

}  // namespace camtune::devicegui
