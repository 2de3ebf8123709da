// Where the page sits inside the tab control at the session's dpi setting
// (the build runs this at 96, 144 and 192 and says which in CAMTUNE_DPI): at
// 96 exactly where it always has, at every setting below the tab item and
// inside the tab control.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "camtune_run.h"
#include "resource.h"

namespace camtune::gui {
namespace {

int AskedDpi() {
  const char* value = std::getenv("CAMTUNE_DPI");
  return value != nullptr && *value != '\0' ? std::atoi(value) : 96;
}

int ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// A window's rectangle in another window's client coordinates.
RECT RectIn(HWND window, HWND reference) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(HWND_DESKTOP, reference, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::string Show(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

TEST(PagePlace, BelowTheTabItemAndInsideTheTabControl) {
  // Measured as camtune sees itself: a program unaware of the dpi would be
  // shown rectangles scaled back to 96 dpi.
  SetProcessDPIAware();
  const int dpi = AskedDpi();
  ASSERT_EQ(ScreenDpi(), dpi) << "the session does not run at the dpi asked for";

  const CamtuneRun run;
  const HWND tab = GetDlgItem(run.Main(), IDC_TAB_SETTINGS);
  const RECT item = TabItemRect(tab, 0);
  RECT area{};
  GetClientRect(tab, &area);
  const RECT page = RectIn(run.Page(), tab);
  const std::string measured =
      "page " + Show(page) + ", tab item " + Show(item) + ", tab area " + Show(area);
  std::cout << "at " << dpi << " dpi: " << measured << "\n";
  SCOPED_TRACE(measured);

  EXPECT_GE(page.top, item.bottom);
  EXPECT_GE(page.left, area.left);
  EXPECT_LE(page.right, area.right);
  EXPECT_LE(page.bottom, area.bottom);
  if (dpi == 96) {
    const RECT unchanged{6, 30, area.right - 8, area.bottom - 8};
    EXPECT_TRUE(EqualRect(&page, &unchanged));
  }
}

}  // namespace
}  // namespace camtune::gui
