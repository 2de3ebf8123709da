// BeginPaint and EndPaint as one object, so that every path out of a WM_PAINT
// handler validates the window.
#pragma once

#include <windows.h>

namespace ui {

class PaintDC {
 public:
  explicit PaintDC(HWND window) : m_window(window), m_dc(BeginPaint(window, &m_paint)) {}
  ~PaintDC() { EndPaint(m_window, &m_paint); }
  PaintDC(const PaintDC&) = delete;
  PaintDC& operator=(const PaintDC&) = delete;

  HDC Handle() const { return m_dc; }

 private:
  HWND m_window;
  PAINTSTRUCT m_paint{};
  HDC m_dc;
};

}  // namespace ui
