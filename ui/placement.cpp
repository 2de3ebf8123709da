#include "ui/placement.h"

#include <algorithm>

namespace ui {
namespace {

RECT WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor.rcWork;
}

// Start of a span of length size centred on [anchorFrom, anchorTo), moved
// back inside [limitFrom, limitTo) where it would stick out.
LONG CentredStart(LONG size, LONG anchorFrom, LONG anchorTo, LONG limitFrom, LONG limitTo) {
  const LONG start = anchorFrom + (anchorTo - anchorFrom - size) / 2;
  return std::max(limitFrom, std::min(start, limitTo - size));
}

}  // namespace

void CenterOverOwner(HWND window) {
  const RECT area = WorkAreaOf(window);
  RECT anchor = area;
  const HWND owner = GetWindow(window, GW_OWNER);
  if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &anchor);

  RECT frame{};
  GetWindowRect(window, &frame);
  const LONG width = frame.right - frame.left;
  const LONG height = frame.bottom - frame.top;
  const LONG x = CentredStart(width, anchor.left, anchor.right, area.left, area.right);
  const LONG y = CentredStart(height, anchor.top, anchor.bottom, area.top, area.bottom);
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ui
