#include "app/camtune.h"

#include <commctrl.h>

#include "app/camtunedlg.h"

CcamtuneApp theApp;

namespace {

// Warnings for the debug trace when the main window cannot be created, stored
// as narrow strings in code page 936 (GBK):
// "警告: 对话框创建失败，应用程序将意外终止。"
constexpr char kCreateFailedWarning[] =
    "\xbe\xaf\xb8\xe6: \xb6\xd4\xbb\xb0\xbf\xf2\xb4\xb4\xbd\xa8\xca\xa7\xb0\xdc\xa3\xac\xd3\xa6"
    "\xd3\xc3\xb3\xcc\xd0\xf2\xbd\xab\xd2\xe2\xcd\xe2\xd6\xd5\xd6\xb9\xa1\xa3\n";
// "警告: 如果您在对话框上使用 MFC 控件，则无法 #define _AFX_NO_MFC_CONTROLS_IN_DIALOGS。"
constexpr char kControlsInDialogsWarning[] =
    "\xbe\xaf\xb8\xe6: \xc8\xe7\xb9\xfb\xc4\xfa\xd4\xda\xb6\xd4\xbb\xb0\xbf\xf2\xc9\xcf\xca\xb9"
    "\xd3\xc3 MFC \xbf\xd8\xbc\xfe\xa3\xac\xd4\xf2\xce\xde\xb7\xa8 #define "
    "_AFX_NO_MFC_CONTROLS_IN_DIALOGS\xa1\xa3\n";

void InitCommonControlClasses() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;   // 8
  controls.dwICC = ICC_WIN95_CLASSES;  // includes the tab control
  InitCommonControlsEx(&controls);
}

}  // namespace

BOOL CcamtuneApp::InitInstance() {
  InitCommonControlClasses();
  // Lets the system restart the program after an update or a hang; no
  // recovery callback, since there is nothing to save.
  RegisterApplicationRestart(nullptr, 0);

  CcamtuneDlg dialog;
  if (dialog.DoModal() == -1) {
    OutputDebugStringA(kCreateFailedWarning);
    OutputDebugStringA(kControlsInDialogsWarning);
  }
  return FALSE;
}

// Command-line arguments change nothing, so none is read.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  theApp.InitInstance();
  return 0;
}
