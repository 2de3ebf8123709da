// Finding another process's windows: its main dialog and the dialogs it owns
// (confirmations, about boxes, message boxes are all top-level #32770 windows
// owned by the window they belong to).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "wait.h"

namespace camtune::gui {

std::wstring ClassName(HWND window);

// Visible top-level windows of the process, in z-order.
std::vector<HWND> TopLevelWindows(DWORD processId);

// The process's visible top-level dialog that has no owner, or nullptr.
HWND FindMainWindow(DWORD processId);

// Visible top-level dialogs owned by `owner`, in z-order.
std::vector<HWND> OwnedDialogs(HWND owner);

// The first dialog owned by `owner` once one is visible, or nullptr on timeout.
HWND WaitForOwnedDialog(HWND owner, milliseconds timeout = kDefaultTimeout);

// Waits until `window` no longer exists; false on timeout.
bool WaitForGone(HWND window, milliseconds timeout = kDefaultTimeout);

// Direct child windows in z-order, which for a dialog is its template order.
std::vector<HWND> ChildWindows(HWND parent);

// The first direct child that is a dialog (a page inside a tab control), or nullptr.
HWND FindChildDialog(HWND parent);

}  // namespace camtune::gui
