// What drive detection needs of the system, given by Win32: the drive-type
// question, the status box, and the bytes of a notice record.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>

#include "device/drive_detection.h"
#include "ui/dialog.h"

// GetDriveTypeW, answering as Windows does for a text that names no root
// directory on every platform (see drive_type_contract.h).
class SystemDriveTypes final : public camtune::DriveTypeQuery {
 public:
  unsigned DriveType(std::u16string_view text) override;
};

// Writes into one edit control of a dialog.
class StatusBox final : public camtune::StatusSink {
 public:
  StatusBox(ui::Dialog& window, int controlId) : m_window(window), m_controlId(controlId) {}
  void ShowStatus(std::u16string_view text) override;

 private:
  ui::Dialog& m_window;
  int m_controlId;
};

// The record of a volume arrival notice, as bytes; empty for every other event
// and when there is none.
std::span<const std::byte> NoticeRecord(UINT eventType, DWORD_PTR data);
