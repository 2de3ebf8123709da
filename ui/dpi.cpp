#include "ui/dpi.h"

namespace ui {

// The screen DC's LOGPIXELSY is the system setting, which is also every
// window's for a program that is aware of the system dpi only.
int SystemDpi() {
  const HDC screen = GetDC(nullptr);
  if (screen == nullptr) return kDefaultDpi;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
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
