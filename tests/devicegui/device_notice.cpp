/*
 * Builds volume records and sends them to camtune's window, waiting a limited time for the answer.
 */
#include "device_notice.h"

#include "gui_driver.h"
#include "resource.h"

namespace camtune::devicegui {

namespace {

constexpr UINT kAnswerTimeoutMs = 5000;

}  // namespace

DEV_BROADCAST_VOLUME VolumeRecord(wchar_t letter) {
  DEV_BROADCAST_VOLUME record{};
  record.dbcv_size = sizeof(record);
  record.dbcv_devicetype = DBT_DEVTYP_VOLUME;
  // Bit 0 is A, so K sets bit 10 (0x400); letter must be an uppercase A to Z.
  record.dbcv_unitmask = DWORD{1} << (letter - L'A');
  record.dbcv_flags = DBTF_MEDIA;
  return record;
}

std::optional<LRESULT> SendNotice(HWND window, WPARAM event, const void* record) {
  DWORD_PTR answer = 0;
  // A zero return means failure or timeout, which keeps it apart from a window that answered 0.
  if (!SendMessageTimeoutW(window, WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(record),
                           SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &answer)) {
    return std::nullopt;
  }
  return static_cast<LRESULT>(answer);
}

std::wstring StatusText(HWND main) {
  return gui::ControlText(main, IDC_STATUS_BOX);
}

}  // namespace camtune::devicegui
