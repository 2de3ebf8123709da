// The few tab-control operations the main window uses, on a control that the
// dialog template created.
#pragma once

#include <commctrl.h>
#include <windows.h>

namespace ui {

class TabControl {
 public:
  void Attach(HWND control) { m_hWnd = control; }
  HWND Hwnd() const { return m_hWnd; }

  int InsertItem(int index, const wchar_t* text) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(text);  // read only: TCM_INSERTITEMW copies it
    return static_cast<int>(
        SendMessageW(m_hWnd, TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item)));
  }

  int SetCurSel(int index) {
    return static_cast<int>(SendMessageW(m_hWnd, TCM_SETCURSEL, index, 0));
  }

  RECT GetClientRect() const {
    RECT rect{};
    ::GetClientRect(m_hWnd, &rect);
    return rect;
  }

 private:
  HWND m_hWnd = nullptr;
};

}  // namespace ui
