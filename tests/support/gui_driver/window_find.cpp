/*
 * Finds windows by listing the top-level ones afresh on each call and filtering them by process,
 * owner, visibility and class. The waiting functions repeat such a check through WaitUntil, so a
 * window that appears or closes meanwhile is noticed at the next poll. Child windows are reached
 * separately, by walking the parent's sibling chain.
 */
#include "window_find.h"

#include <algorithm>

namespace camtune::gui {

namespace {

constexpr wchar_t kDialogClass[] = L"#32770";

bool IsDialog(HWND window) {
  return ClassName(window) == kDialogClass;
}

// A named CALLBACK function, not a lambda: on 32-bit Windows the callback must
// use the stdcall convention, which a lambda's function pointer does not have.
BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::vector<HWND> AllTopLevelWindows() {
  std::vector<HWND> windows;
  // The vector's address travels through the LPARAM; it stays valid because EnumWindows returns
  // only after its last callback.
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

}  // namespace

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  // If the call fails, the zeroed buffer yields an empty name, which matches no dialog.
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return name;
}

std::vector<HWND> TopLevelWindows(DWORD processId) {
  std::vector<HWND> windows = AllTopLevelWindows();
  std::erase_if(windows, [processId](HWND window) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    return owner != processId || !IsWindowVisible(window);
  });
  return windows;
}

HWND FindMainWindow(DWORD processId) {
  for (HWND window : TopLevelWindows(processId)) {
    // The owner test keeps out message boxes and other dialogs that belong to another window.
    if (IsDialog(window) && GetWindow(window, GW_OWNER) == nullptr) return window;
  }
  return nullptr;
}

std::vector<HWND> OwnedDialogs(HWND owner) {
  std::vector<HWND> windows = AllTopLevelWindows();
  std::erase_if(windows, [owner](HWND window) {
    // A dialog that exists but is still hidden is dropped, so WaitForOwnedDialog keeps polling
    // until it is shown.
    return GetWindow(window, GW_OWNER) != owner || !IsWindowVisible(window) || !IsDialog(window);
  });
  return windows;
}

HWND WaitForOwnedDialog(HWND owner, milliseconds timeout) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        const auto dialogs = OwnedDialogs(owner);
        found = dialogs.empty() ? nullptr : dialogs.front();
        return found != nullptr;
      },
      timeout);
  return found;
}

bool WaitForGone(HWND window, milliseconds timeout) {
  return WaitUntil([window] { return !IsWindow(window); }, timeout);
}

std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> children;
  // Only direct children are linked this way; controls inside a child dialog need a call with that
  // dialog as parent.
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

HWND FindChildDialog(HWND parent) {
  const auto children = ChildWindows(parent);
  const auto page = std::find_if(children.begin(), children.end(), IsDialog);
  return page == children.end() ? nullptr : *page;
}

}  // namespace camtune::gui
