#include "app/nvusb.h"

#include <fcntl.h>
#include <io.h>

#include <array>
#include <cstdio>
#include <string>

HMODULE g_hNvUSB = nullptr;
FARPROC g_pfnEnumAvailableDevice = nullptr;
FARPROC g_pfnGetFirstAvailableDevice = nullptr;
FARPROC g_pfnConnectToDevice = nullptr;
FARPROC g_pfnVenderCmd_GetData = nullptr;
FARPROC g_pfnVenderCmd_SetData = nullptr;
FARPROC g_pfnMemoryWrite = nullptr;
FARPROC g_pfnMemoryRead = nullptr;

namespace {

struct EntryPoint {
  const char* name;
  FARPROC* pointer;
};

constexpr std::array<EntryPoint, 7> kEntryPoints = {{
    {"NvUSB_EnumAvailableDevice", &g_pfnEnumAvailableDevice},
    {"NvUSB_GetFirstAvailableDevice", &g_pfnGetFirstAvailableDevice},
    {"NvUSB_ConnectToDevice", &g_pfnConnectToDevice},
    {"NvUSB_VenderCmd_GetData", &g_pfnVenderCmd_GetData},
    {"NvUSB_VenderCmd_SetData", &g_pfnVenderCmd_SetData},
    {"NvUSB_MemoryWrite", &g_pfnMemoryWrite},
    {"NvUSB_MemoryRead", &g_pfnMemoryRead},
}};

constexpr wchar_t kLibraryName[] = L"NvUSB.dll";

// Full path of fileName in the folder that holds this program.
std::wstring BesideProgram(const wchar_t* fileName) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // truncated: the path is longer than the buffer
  }
  path.erase(path.find_last_of(L"\\/") + 1);
  return path + fileName;
}

// Loading a library runs its start-up code, so it must never come from a
// folder an attacker can fill: not the working directory, not PATH. The full
// path names the program's own folder, and the library's own imports are
// looked for only there and in the system folder.
HMODULE LoadBesideProgram(const wchar_t* fileName) {
  const std::wstring path = BesideProgram(fileName);
  HMODULE library = LoadLibraryExW(path.c_str(), nullptr,
                                   LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Windows 7 without its loader update rejects those flags.
  if (library == nullptr && GetLastError() == ERROR_INVALID_PARAMETER) {
    library = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  }
  return library;
}

// The line goes out exactly as written: in text mode the C runtime would turn
// its "\n" into a second "\r\n".
void ReportMissingLibrary() {
  _setmode(_fileno(stdout), _O_BINARY);
  std::fputs("Cannot find NvUSB.dll\r\n", stdout);
  std::fflush(stdout);
}

}  // namespace

BOOL LoadNvUSB() {
  g_hNvUSB = LoadBesideProgram(kLibraryName);
  if (g_hNvUSB == nullptr) {
    ReportMissingLibrary();
    return FALSE;
  }
  for (const EntryPoint& entry : kEntryPoints) {
    *entry.pointer = GetProcAddress(g_hNvUSB, entry.name);
  }
  return TRUE;
}
