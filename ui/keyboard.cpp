#include "ui/keyboard.h"

namespace ui {
namespace {

void SetStyleBit(HWND window, int index, LONG_PTR bit, bool on) {
  const LONG_PTR style = GetWindowLongPtrW(window, index);
  const LONG_PTR wanted = on ? (style | bit) : (style & ~bit);
  if (wanted != style) SetWindowLongPtrW(window, index, wanted);
}

}  // namespace

void JoinParentNavigation(HWND window) {
  SetStyleBit(window, GWL_EXSTYLE, WS_EX_CONTROLPARENT, true);
}

void SetTabStop(HWND control, bool tabStop) {
  SetStyleBit(control, GWL_STYLE, WS_TABSTOP, tabStop);
}

void StartGroup(HWND control) {
  SetStyleBit(control, GWL_STYLE, WS_GROUP, true);
}

}  // namespace ui
