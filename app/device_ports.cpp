#include "app/device_ports.h"

#include <dbt.h>

#include "device/drive_type_contract.h"
#include "text/wide.h"

unsigned SystemDriveTypes::DriveType(std::u16string_view text) {
  return camtune::DriveTypeByContract(text, GetDriveTypeW(camtune::ToWide(text).c_str()));
}

void StatusBox::ShowStatus(std::u16string_view text) {
  m_window.SetDlgItemText(m_controlId, camtune::ToWide(text));
}

// Only the arrival's record is ever consulted, so only its pointer is followed:
// many event codes carry no record at all, and for those the parameter may be
// any number the sender chose.
std::span<const std::byte> NoticeRecord(UINT eventType, DWORD_PTR data) {
  if (data == 0 || eventType != DBT_DEVICEARRIVAL) return {};
  const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(data);
  return {reinterpret_cast<const std::byte*>(header), header->dbch_size};
}
