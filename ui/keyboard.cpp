/*
 * Switches a control's WS_TABSTOP style bit, writing the style back only when it would change.
 */
#include "ui/keyboard.h"

namespace ui {

void SetTabStop(HWND control, bool tabStop) {
  const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
  const LONG_PTR wanted = tabStop ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
  if (wanted != style) SetWindowLongPtrW(control, GWL_STYLE, wanted);
}

}  // namespace ui
