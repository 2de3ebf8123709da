// A stand-in for the camera's USB library with the seven entry points the
// program looks up. Loading it runs DllMain, which is exactly why the program
// must only load it from its own folder; here DllMain leaves a marker instead.
#include <windows.h>

#include "nvusb_probe.h"
#include "settings/unique_handle.h"

namespace {

void LeaveMarkerBeside(HINSTANCE self) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  wchar_t* name = wcsrchr(path, L'\\');
  if (name == nullptr) return;
  ++name;
  const size_t room = static_cast<size_t>(path + MAX_PATH - name);
  if (wcslen(camtune::gui::kLoadedMarker) >= room) return;
  wcscpy(name, camtune::gui::kLoadedMarker);
  // Created empty and closed at once: its being there is the message.
  const camtune::UniqueHandle marker(
      CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

extern "C" {

// The entry points are never called; any signature will do.
__declspec(dllexport) int NvUSB_EnumAvailableDevice() {
  return 0;
}
__declspec(dllexport) int NvUSB_GetFirstAvailableDevice() {
  return 0;
}
__declspec(dllexport) int NvUSB_ConnectToDevice() {
  return 0;
}
__declspec(dllexport) int NvUSB_VenderCmd_GetData() {
  return 0;
}
__declspec(dllexport) int NvUSB_VenderCmd_SetData() {
  return 0;
}
__declspec(dllexport) int NvUSB_MemoryWrite() {
  return 0;
}
__declspec(dllexport) int NvUSB_MemoryRead() {
  return 0;
}

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) LeaveMarkerBeside(self);
  return TRUE;
}

}  // extern "C"
