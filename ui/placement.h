// Where a new top-level window goes on the screen.
#pragma once

#include <windows.h>

namespace ui {

// Centres window over its owner, or on the work area of its monitor when it
// has no visible owner, keeping it inside that work area.
void CenterOverOwner(HWND window);

}  // namespace ui
