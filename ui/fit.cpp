/*
 * Measures how far a dialog's controls reach, and enlarges one control together with the dialog
 * around it. Both jobs walk the dialog's direct children and work in its client coordinates. All
 * sizes are in pixels, so the result of NeededSize can go to Shortfall, and that result to
 * GrowWithin.
 */
#include "ui/fit.h"

#include <algorithm>
#include <climits>

namespace ui {
namespace {

// A window's rectangle in its parent's client coordinates.
RECT RectInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // A count of exactly 2 makes the call treat the points as one rectangle, keeping left and right
  // in order in a mirrored window too.
  MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void Resize(HWND window, LONG width, LONG height) {
  SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MoveTo(HWND window, LONG x, LONG y) {
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

SIZE NeededSize(HWND dialog, SIZE margin) {
  // Starts inside out, so left stays beyond right only when the loop finds no child.
  RECT bounds{LONG_MAX, LONG_MAX, 0, 0};
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const RECT rect = RectInParent(child);
    bounds = {std::min(bounds.left, rect.left), std::min(bounds.top, rect.top),
              std::max(bounds.right, rect.right), std::max(bounds.bottom, rect.bottom)};
  }
  if (bounds.left > bounds.right) return {0, 0};  // no controls
  RECT pixels{0, 0, margin.cx, margin.cy};
  MapDialogRect(dialog, &pixels);
  return {bounds.right + pixels.right, bounds.bottom + pixels.bottom};
}

SIZE Shortfall(const RECT& place, SIZE needed) {
  return {std::max(0L, needed.cx - (place.right - place.left)),
          std::max(0L, needed.cy - (place.bottom - place.top))};
}

void GrowWithin(HWND dialog, HWND control, SIZE growth) {
  if (growth.cx <= 0 && growth.cy <= 0) return;
  const RECT grown = RectInParent(control);
  // For a control from 10 to 110 the middle is 60: a neighbour starting at 60 moves right, one at
  // 59 stays.
  const LONG middle = (grown.left + grown.right) / 2;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (child == control) continue;
    const RECT rect = RectInParent(child);
    const LONG dx = rect.left >= middle ? growth.cx : 0;
    const LONG dy = rect.top >= grown.bottom ? growth.cy : 0;
    if (dx != 0 || dy != 0) MoveTo(child, rect.left + dx, rect.top + dy);
  }
  Resize(control, grown.right - grown.left + growth.cx, grown.bottom - grown.top + growth.cy);
  RECT frame{};
  GetWindowRect(dialog, &frame);
  // The frame's thickness is constant, so growing the outer size grows the client area equally.
  Resize(dialog, frame.right - frame.left + growth.cx, frame.bottom - frame.top + growth.cy);
}

}  // namespace ui
