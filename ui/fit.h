// Room for a page's contents. A page's controls are laid out in its own font's
// dialog units, its container in another font's: at some dpi settings the two
// round apart and the controls reach past the container. The container then
// grows to what the contents need; it never shrinks below its template.
#pragma once

#include <windows.h>

namespace ui {

// The size dialog needs to show every control it holds: from its client
// origin to the far edges of its controls, and margin (in the dialog's own
// dialog units, so that it scales with its font as its controls do) beyond.
SIZE NeededSize(HWND dialog, SIZE margin);

// How much wider and taller place must be to hold needed; zero where it is
// large enough.
SIZE Shortfall(const RECT& place, SIZE needed);

// Grows control, a control of dialog, by growth, and dialog with it. The
// other controls keep their places relative to the edges nearest them: those
// right of the control's middle move right with its right edge, those below
// it move down with its bottom edge.
void GrowWithin(HWND dialog, HWND control, SIZE growth);

}  // namespace ui
