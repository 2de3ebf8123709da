/*
 * Defines, retypes and removes drive letters through requests to Wine's mount manager.
 * DefineUnixDrive builds and sends the request; removing a letter and handing it back are the same
 * request with another drive type. RemovableOnArrival keeps a hidden window on its own thread, and
 * when a notice names its letter, the window procedure redefines the drive as removable. Its
 * constructor waits for that window, so the object has to exist before the card is plugged.
 */
#include "unix_drive.h"

#include <dbt.h>
#include <winioctl.h>

#include <cstddef>
#include <cstring>
#include <cwctype>
#include <vector>

#include "settings/unique_handle.h"
#include "wait.h"

namespace camtune::hotplug {
namespace {

// Wine's extension of the mount manager (Wine 8): the request's fixed part,
// followed by the NUL-terminated Unix paths its offsets point at.
struct UnixDriveRequest {
  // The order and widths of these fields are the request's binary layout: 16 bytes up to serial, 8
  // for unixDevice and 8 for the last four, 32 in all.
  ULONG size;
  ULONG type;
  ULONG fsType;
  DWORD serial;
  ULONGLONG unixDevice;
  WCHAR letter;
  USHORT mountPointOffset;
  USHORT deviceOffset;
  USHORT labelOffset;
};
constexpr DWORD kMountManagerControlType = 'm';
constexpr DWORD kDefineUnixDrive =
    CTL_CODE(kMountManagerControlType, 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);

// Appends a NUL-terminated text and returns its offset; 0 (none) when empty.
USHORT Append(std::vector<std::byte>& request, const std::string& text) {
  // Offset 0 is free to mean none, because the fixed part lies there.
  if (text.empty()) return 0;
  const size_t offset = request.size();
  request.resize(offset + text.size() + 1);
  std::memcpy(request.data() + offset, text.c_str(), text.size() + 1);
  // Offsets have 16 bits, so each text must start below 65536.
  return static_cast<USHORT>(offset);
}

constexpr wchar_t kWindowClass[] = L"camtune_test_removable_on_arrival";

bool ArrivalOf(wchar_t letter, WPARAM event, LPARAM record) {
  // Some events carry no record, so a zero lParam is turned away before the header is read.
  if (event != DBT_DEVICEARRIVAL || record == 0) return false;
  const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(record);
  // Only a volume record has a unit mask, so the type is checked before the cast.
  if (header->dbch_devicetype != DBT_DEVTYP_VOLUME) return false;
  const auto* volume = reinterpret_cast<const DEV_BROADCAST_VOLUME*>(record);
  // Bit 0 is drive A, so K is bit 10, mask 0x400. One notice can name several drives, hence a bit
  // test and not a comparison.
  return (volume->dbcv_unitmask & (DWORD{1} << (std::towupper(letter) - L'A'))) != 0;
}

}  // namespace

bool DefineUnixDrive(wchar_t letter, UINT type, const std::string& mountFolder,
                     const std::string& device) {
  // Room for the fixed part comes first, but it is filled last, when size and offsets are known.
  // With the folder "/a/b" and no device, the path starts at 32, deviceOffset is 0 and the size is
  // 37.
  std::vector<std::byte> request(sizeof(UnixDriveRequest));
  const USHORT mountOffset = Append(request, mountFolder);
  const USHORT deviceOffset = Append(request, device);
  UnixDriveRequest fixed{};
  fixed.size = static_cast<ULONG>(request.size());
  fixed.type = type;
  fixed.letter = static_cast<WCHAR>(std::towlower(letter));
  fixed.mountPointOffset = mountOffset;
  fixed.deviceOffset = deviceOffset;
  std::memcpy(request.data(), &fixed, sizeof(fixed));

  const UniqueHandle manager(CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                         0, nullptr));
  if (!manager) return false;
  DWORD returned = 0;
  return DeviceIoControl(manager.get(), kDefineUnixDrive, request.data(),
                         static_cast<DWORD>(request.size()), nullptr, 0, &returned, nullptr) != 0;
}

bool RemoveUnixDrive(wchar_t letter) {
  return DefineUnixDrive(letter, DRIVE_NO_ROOT_DIR, {}, {});
}

RemovableOnArrival::RemovableOnArrival(wchar_t letter, std::string mountFolder, std::string device)
    : letter_(letter), mountFolder_(std::move(mountFolder)), device_(std::move(device)) {
  thread_ = std::thread([this] { Run(); });
  gui::WaitUntil([this] { return Listening() || failed_.load(); });
}

RemovableOnArrival::~RemovableOnArrival() {
  // The constructor's wait may have run out, and only an existing window can get the message that
  // ends the thread.
  gui::WaitUntil([this] { return Listening() || failed_.load(); });
  // Posted, because only the thread that created a window can destroy it. WM_CLOSE leads to
  // WM_DESTROY, the quit message and the end of the loop in Run.
  if (const HWND window = window_.load()) PostMessageW(window, WM_CLOSE, 0, 0);
  thread_.join();
  // After the join no further notice can change retyped_.
  if (retyped_ && !handedBack_) HandBack();
}

bool RemovableOnArrival::HandBack() {
  // Stays false on failure, so the destructor tries once more.
  handedBack_ = DefineUnixDrive(letter_, DRIVE_UNKNOWN, mountFolder_, device_);
  return handedBack_;
}

void RemovableOnArrival::Run() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassW(&windowClass);  // fails harmlessly when already registered
  // Top-level, so that it gets the system's broadcast; topmost, so that it
  // gets it before the program's window; never shown.
  const HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kWindowClass, L"", WS_POPUP,
                                      0, 0, 0, 0, nullptr, nullptr, windowClass.hInstance, this);
  if (window == nullptr) {
    failed_ = true;
    return;
  }
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Set only after the window is topmost, as other threads take a value here to mean it is ready.
  window_ = window;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
}

LRESULT CALLBACK RemovableOnArrival::WindowProc(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    // The pointer is the object that Run passed as the last argument of CreateWindowExW.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<RemovableOnArrival*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_DEVICECHANGE:
      // self is null for messages that come before WM_NCCREATE. A failed request leaves retyped_
      // false, so the next arrival tries again; after a success later arrivals are ignored.
      if (self != nullptr && !self->retyped_ && ArrivalOf(self->letter_, wParam, lParam)) {
        self->retyped_ =
            DefineUnixDrive(self->letter_, DRIVE_REMOVABLE, self->mountFolder_, self->device_);
      }
      return TRUE;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace camtune::hotplug
