// Lengths laid out in pixels at the default 96 dots per inch, at the screen's
// own setting. The program declares itself DPI-aware, so Windows does not
// stretch its windows: dialog units grow with the font, but lengths given in
// pixels must be scaled here.
#pragma once

#include <windows.h>

namespace ui {

inline constexpr int kDefaultDpi = 96;

// The system's dots per inch: 96 at 100 %, 144 at 150 %, 192 at 200 %.
int SystemDpi();

// pixels (a length at 96 dpi) at dpi, rounded to the nearest pixel.
LONG ScaleFromDefaultDpi(LONG pixels, int dpi);

// Each edge of rect moved inwards by the matching edge of insets (pixels at
// 96 dpi) scaled to dpi.
RECT InsetRect(const RECT& rect, const RECT& insets, int dpi);

}  // namespace ui
