// The few functions of the system's accessibility and COM libraries that
// naming a control for screen readers needs. They are loaded when a screen
// reader first asks, not at start-up: most runs never meet one, and loading
// oleacc.dll and entering COM would slow every start.
#pragma once

#include <windows.h>

#include <oleacc.h>  // after windows.h, which it needs

namespace ui {

class AccessibilityRuntime {
 public:
  // SysAllocStringLen: the strings a COM object hands out are made by it, as
  // their receiver frees them with its twin.
  using StringAllocator = BSTR(WINAPI*)(const OLECHAR*, UINT);

  AccessibilityRuntime() = default;
  // Leaves COM on this thread if Load entered it.
  ~AccessibilityRuntime();
  AccessibilityRuntime(const AccessibilityRuntime&) = delete;
  AccessibilityRuntime& operator=(const AccessibilityRuntime&) = delete;

  // Loads the libraries and enters COM on the calling thread (a single-threaded
  // apartment, as a window's thread should be) the first time; false when a
  // library or function is missing. Later calls answer at once.
  bool Load();

  // Only after Load returned true.
  HRESULT CreateStandardObject(HWND window, LONG objectId, IAccessible** object) const;
  LRESULT ResultFromObject(WPARAM wParam, IAccessible* object) const;
  StringAllocator Allocator() const { return sysAllocString_; }

 private:
  using CreateStdAccessibleObjectFn = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
  using LresultFromObjectFn = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
  using CoInitializeExFn = HRESULT(WINAPI*)(void*, DWORD);
  using CoUninitializeFn = void(WINAPI*)();

  bool LoadFunctions();

  bool tried_ = false;
  bool loaded_ = false;
  bool enteredCom_ = false;
  CreateStdAccessibleObjectFn createStdAccessibleObject_ = nullptr;
  LresultFromObjectFn lresultFromObject_ = nullptr;
  StringAllocator sysAllocString_ = nullptr;
  CoInitializeExFn coInitializeEx_ = nullptr;
  CoUninitializeFn coUninitialize_ = nullptr;
};

}  // namespace ui
