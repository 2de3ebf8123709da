// Reading another process's controls and driving them as a user's clicks and
// keys would. Every call that sends a message gives up after a few seconds and
// throws std::runtime_error, so a hung program fails the test instead of
// hanging it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace camtune::gui {

// The current text of a window or control (WM_GETTEXT, which Windows copies
// across processes; GetWindowText would give an edit control's creation text).
std::wstring Text(HWND window);
std::wstring ControlText(HWND dialog, int controlId);

// BM_GETCHECK of a check box or radio button.
bool IsChecked(HWND dialog, int controlId);

// Clicks a button and returns once the program has handled the click (radio
// buttons are checked and their parent notified by then).
void Click(HWND dialog, int controlId);

// Clicks a button without waiting: for buttons that open a modal dialog, whose
// handler returns only when that dialog closes.
void PostClick(HWND dialog, int controlId);

// A key press and release delivered to the window that has the keyboard focus
// in `window`'s thread, so that the dialog manager sees it as typed. With `alt`
// the key arrives as a system key with Alt held (Alt+F4).
void PressKey(HWND window, UINT virtualKey, bool alt = false);

// Holds Shift down for `window`'s thread while it lives, as the keyboard would
// for Shift+Tab: posted keys carry no modifier state, and the dialog manager
// asks the thread's key state. The two threads share their input state
// meanwhile (AttachThreadInput), which is how the state reaches the target.
class HeldShift {
 public:
  explicit HeldShift(HWND window);
  ~HeldShift();
  HeldShift(const HeldShift&) = delete;
  HeldShift& operator=(const HeldShift&) = delete;

 private:
  void SetShift(bool down) const;
  DWORD ownThread_;
  DWORD targetThread_;
};

// The window that has the keyboard focus in `window`'s thread, or nullptr.
HWND FocusedWindow(HWND window);

// Returns once the thread of editBox (an edit control) has taken every message
// posted to it before, keys included. Sync cannot tell: a sent message
// overtakes posted ones. So this posts a new selection to the edit control,
// which arrives behind them, and waits until the control reports it. The
// selection is all it changes.
void WaitForPostedMessages(HWND editBox);

// Posts a system-menu command (SC_CLOSE, or an application's own item).
void PostSysCommand(HWND window, WPARAM command);

// Returns once the window's thread has handled every message sent or posted
// to it before: a message sent now is only seen when it asks for messages again.
void Sync(HWND window);

// The labels of a tab control's items. TCM_GETITEM needs its buffers in the
// tab control's process, so they are allocated there.
std::vector<std::wstring> TabItemTexts(HWND tabControl);

// A tab control item's rectangle in the control's client coordinates
// (TCM_GETITEMRECT, with its buffer in the control's process).
RECT TabItemRect(HWND tabControl, int index);

}  // namespace camtune::gui
