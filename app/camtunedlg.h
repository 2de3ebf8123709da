// The main window: status box, clock, the settings tab holding the general
// page, "Create config file" and "Exit", and the about box on the system menu.
#pragma once

#include <windows.h>

#include <cstdint>

#include "device/drive_detection.h"
#include "pages/mpage1.h"
#include "ui/accessible_names.h"
#include "ui/dialog.h"
#include "ui/tab_control.h"

class CcamtuneDlg : public ui::Dialog {
 public:
  explicit CcamtuneDlg(HWND parent = nullptr);

  // The letter of the lowest drive in a volume notice's unit mask. The rule is
  // the one the notice handling applies (device/drive_detection.h), where it
  // is portable and tested natively; this names that very function, not a copy.
  static constexpr char16_t (&DriveLetterFromUnitMask)(std::uint32_t) =
      camtune::DriveLetterFromUnitMask;

 protected:
  void ShapeTemplate(ui::DialogTemplate& copy) const override;
  BOOL OnInitDialog() override;
  const ui::MessageMap& GetMessageMap() const override;

 private:
  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  BOOL OnDeviceChange(UINT nEventType, DWORD_PTR dwData);
  void OnCreateConfigClicked();
  void OnTimer(UINT_PTR nIDEvent);
  void OnExitClicked();
  void OnSetIcons();

  void AddAboutItemToSystemMenu();
  void ShowPageUnderTab();
  void NameUnlabelledBoxes();

  HICON m_hAppIcon;
  ui::TabControl m_tabSettings;
  MPage1 m_page1;
  ui::AccessibleNames m_accessibleNames;
};
