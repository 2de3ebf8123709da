#include "ui/dpi.h"

namespace ui {

// The system dpi, which is every window's for a program that is aware of the
// system dpi only. Asked of USER32 (Windows 10 1607 and later, and Wine) so
// that camtune.exe needs no GDI32; where the call is missing (older Windows)
// the page keeps its 96-dpi insets, as it always had there.
int SystemDpi() {
  using GetDpiForSystemFn = UINT(WINAPI*)();
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return kDefaultDpi;
  // Through void(*)(), the generic function type, as GCC asks for such casts.
  const auto getDpi = reinterpret_cast<GetDpiForSystemFn>(
      reinterpret_cast<void (*)()>(GetProcAddress(user32, "GetDpiForSystem")));
  if (getDpi == nullptr) return kDefaultDpi;
  const int dpi = static_cast<int>(getDpi());
  return dpi > 0 ? dpi : kDefaultDpi;
}

LONG ScaleFromDefaultDpi(LONG pixels, int dpi) {
  return MulDiv(pixels, dpi, kDefaultDpi);
}

RECT InsetRect(const RECT& rect, const RECT& insets, int dpi) {
  return {rect.left + ScaleFromDefaultDpi(insets.left, dpi),
          rect.top + ScaleFromDefaultDpi(insets.top, dpi),
          rect.right - ScaleFromDefaultDpi(insets.right, dpi),
          rect.bottom - ScaleFromDefaultDpi(insets.bottom, dpi)};
}

}  // namespace ui
