// Keyboard navigation across nested dialogs.
#pragma once

#include <windows.h>

namespace ui {

// Lets the dialog manager's Tab, Shift+Tab and arrow keys reach the controls
// inside window (a child dialog, or the control holding one), as if they sat
// in the top-level dialog itself. Without this bit, Tab treats the window as
// a single control and skips everything in it.
void JoinParentNavigation(HWND window);

// Gives control a tab stop, or takes it away, keeping its other style bits.
void SetTabStop(HWND control, bool tabStop);

// Makes control the first of a group for the arrow keys.
void StartGroup(HWND control);

}  // namespace ui
