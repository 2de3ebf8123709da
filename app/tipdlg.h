// The confirmation before the config file is written: "Yes" (also Enter) ends
// it with IDOK, "Cancel", Esc and the close box with IDCANCEL.
#pragma once

#include "resource.h"
#include "ui/dialog.h"

class TipDlg : public ui::Dialog {
 public:
  explicit TipDlg(HWND parent = nullptr) : Dialog(IDD_TIPDLG, parent) {}
};
