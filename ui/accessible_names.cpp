#include "ui/accessible_names.h"

#include <commctrl.h>

#include <new>

#include "ui/named_accessible.h"
#include "ui/resources.h"

namespace ui {

AccessibleNames::~AccessibleNames() {
  for (const Named& named : named_) {
    if (IsWindow(named.control)) RemoveWindowSubclass(named.control, ControlProc, named.stringId);
  }
}

void AccessibleNames::Give(HWND control, UINT stringId) {
  if (control == nullptr) return;
  if (SetWindowSubclass(control, ControlProc, stringId, reinterpret_cast<DWORD_PTR>(this))) {
    named_.push_back({control, stringId});
  }
}

// Screen readers ask for OBJID_CLIENT, the control's own object; the frame
// (OBJID_WINDOW) and every other part keep the system's answer. A control
// asked through UI Automation first answers nothing, and the system then
// asks for OBJID_CLIENT.
LRESULT CALLBACK AccessibleNames::ControlProc(HWND control, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR stringId, DWORD_PTR names) {
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    const LRESULT object = reinterpret_cast<AccessibleNames*>(names)->NamedObject(
        control, wParam, static_cast<UINT>(stringId));
    if (object != 0) return object;
  }
  return DefSubclassProc(control, message, wParam, lParam);
}

// A failure leaves the control with its standard, unnamed object. Nothing
// here throws: this code is built without exceptions.
LRESULT AccessibleNames::NamedObject(HWND control, WPARAM wParam, UINT stringId) {
  if (!runtime_.Load()) return 0;
  IAccessible* standard = nullptr;
  if (FAILED(runtime_.CreateStandardObject(control, OBJID_CLIENT, &standard))) return 0;
  auto* named = new (std::nothrow)
      NamedAccessible(standard, control, ResourceText(stringId), runtime_.Allocator());
  standard->Release();
  if (named == nullptr) return 0;
  const LRESULT result = runtime_.ResultFromObject(wParam, named);
  named->Release();
  // A failure comes back as a negative HRESULT, which the asker would take
  // as the answer; the control's own answer is better than none.
  return result > 0 ? result : 0;
}

}  // namespace ui
