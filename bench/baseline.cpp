// The floor for camtune's start-up time: the same windows from the same
// templates and resources, created through the same calls, with none of
// camtune's own work (no dialog layer, settings, clock, system menu or library
// loading). Whatever camtune takes beyond this is its own overhead.
#include <windows.h>

#include <commctrl.h>

#include "resource.h"

namespace {

// The English-text variant, which camtune shows under the bench's locale.
constexpr LANGID kEnglishText = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);
constexpr wchar_t kTabLabel[] = L"        Basic Settings        ";

const DLGTEMPLATE* Template(int id) {
  HMODULE self = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceExW(self, RT_DIALOG, MAKEINTRESOURCEW(id), kEnglishText);
  return static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(self, found)));
}

INT_PTR CALLBACK PageProc(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

void CentreOnWorkArea(HWND window) {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  RECT frame{};
  GetWindowRect(window, &frame);
  const LONG x = area.left + (area.right - area.left - (frame.right - frame.left)) / 2;
  const LONG y = area.top + (area.bottom - area.top - (frame.bottom - frame.top)) / 2;
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The single tab item and the page under it, placed with camtune's insets.
void AddPage(HWND main) {
  HWND tab = GetDlgItem(main, IDC_TAB_SETTINGS);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<wchar_t*>(kTabLabel);
  SendMessageW(tab, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  HWND page = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), Template(IDD_PAGE_GENERAL), tab,
                                         PageProc, 0);
  RECT area{};
  GetClientRect(tab, &area);
  MoveWindow(page, area.left + 6, area.top + 30, area.right - area.left - 14,
             area.bottom - area.top - 38, TRUE);
  ShowWindow(page, SW_SHOWNORMAL);
  SendMessageW(tab, TCM_SETCURSEL, 0, 0);
}

INT_PTR CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      AddPage(window);
      CentreOnWorkArea(window);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) EndDialog(window, IDCANCEL);
      return TRUE;
    default: return FALSE;
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  DialogBoxIndirectParamW(instance, Template(IDD_CAMTUNE_DIALOG), nullptr, MainProc, 0);
  return 0;
}
