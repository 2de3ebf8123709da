// Keyboard navigation among a dialog's radio buttons. The bits that let the
// dialog manager's keys into nested dialogs (WS_EX_CONTROLPARENT) and start
// groups (WS_GROUP) are set in the templates before the windows exist
// (ui/dialog_template.h); what changes with the user's choices is set here.
#pragma once

#include <windows.h>

namespace ui {

// Gives control a tab stop, or takes it away, keeping its other style bits.
void SetTabStop(HWND control, bool tabStop);

}  // namespace ui
