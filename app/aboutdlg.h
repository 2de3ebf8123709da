// The about box, opened from the main window's system menu. OK, Enter, Esc
// and the close box end it; everything else is the dialog manager's.
#pragma once

#include "resource.h"
#include "ui/dialog.h"

class CAboutDlg : public ui::Dialog {
 public:
  explicit CAboutDlg(HWND parent = nullptr) : Dialog(IDD_ABOUTBOX, parent) {}
};
