#include "ui/accessibility_runtime.h"

namespace ui {
namespace {

// Only from the system folder: a library found anywhere else could be a
// stranger's.
HMODULE LoadSystemLibrary(const wchar_t* name) {
  return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// Through void(*)(), the generic function type, as GCC asks for such casts.
template <class Function>
bool Find(HMODULE library, const char* name, Function& function) {
  if (library == nullptr) return false;
  function =
      reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
  return function != nullptr;
}

}  // namespace

AccessibilityRuntime::~AccessibilityRuntime() {
  if (enteredCom_) coUninitialize_();
  // The libraries stay loaded until the program ends: a screen reader may
  // still hold objects of theirs, which COM releases only as the process goes.
}

bool AccessibilityRuntime::LoadFunctions() {
  const HMODULE oleacc = LoadSystemLibrary(L"oleacc.dll");
  const HMODULE ole32 = LoadSystemLibrary(L"ole32.dll");
  const HMODULE oleaut32 = LoadSystemLibrary(L"oleaut32.dll");
  return Find(oleacc, "CreateStdAccessibleObject", createStdAccessibleObject_) &&
         Find(oleacc, "LresultFromObject", lresultFromObject_) &&
         Find(oleaut32, "SysAllocStringLen", sysAllocString_) &&
         Find(ole32, "CoInitializeEx", coInitializeEx_) &&
         Find(ole32, "CoUninitialize", coUninitialize_);
}

bool AccessibilityRuntime::Load() {
  if (tried_) return loaded_;
  tried_ = true;
  if (!LoadFunctions()) return false;
  // Already in an apartment of another kind (RPC_E_CHANGED_MODE): the objects
  // still marshal, and that apartment is not ours to leave.
  const HRESULT entered = coInitializeEx_(nullptr, COINIT_APARTMENTTHREADED);
  enteredCom_ = SUCCEEDED(entered);
  loaded_ = enteredCom_ || entered == RPC_E_CHANGED_MODE;
  return loaded_;
}

HRESULT AccessibilityRuntime::CreateStandardObject(HWND window, LONG objectId,
                                                   IAccessible** object) const {
  return createStdAccessibleObject_(window, objectId, __uuidof(IAccessible),
                                    reinterpret_cast<void**>(object));
}

LRESULT AccessibilityRuntime::ResultFromObject(WPARAM wParam, IAccessible* object) const {
  return lresultFromObject_(__uuidof(IAccessible), wParam, object);
}

}  // namespace ui
