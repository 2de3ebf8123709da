// Names screen readers say for controls that have no label of their own. A
// control named here answers WM_GETOBJECT with its standard accessible object
// under the name (ui/named_accessible.h), so its template and its text stay
// as they are. Naming costs nothing at start-up: the accessibility libraries
// are loaded when a screen reader first asks (ui/accessibility_runtime.h).
#pragma once

#include <windows.h>

#include <vector>

#include "ui/accessibility_runtime.h"

namespace ui {

class AccessibleNames {
 public:
  AccessibleNames() = default;
  // Controls still alive stop answering with the name.
  ~AccessibleNames();
  AccessibleNames(const AccessibleNames&) = delete;
  AccessibleNames& operator=(const AccessibleNames&) = delete;

  // From now on control, a window of this thread, reads as the string resource
  // stringId in the language of the program's pages (ResourceText).
  void Give(HWND control, UINT stringId);

 private:
  static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR stringId, DWORD_PTR names);
  // The object a screen reader asked control for, or 0 to leave the answer
  // to the control.
  LRESULT NamedObject(HWND control, WPARAM wParam, UINT stringId);

  struct Named {
    HWND control;
    UINT stringId;
  };
  std::vector<Named> named_;
  AccessibilityRuntime runtime_;
};

}  // namespace ui
