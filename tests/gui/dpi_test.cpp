// The window at the session's dpi setting (the build runs this at every
// setting from 96 to 240 in steps of 24 and says which in CAMTUNE_DPI): every
// control of the page inside the page, the page below the tab item and inside
// the tab control, every control of the window inside the window and clear of
// the others; the window never smaller than its template makes it, and at 96
// laid out exactly as the template alone lays it out.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>  // after windows.h, which it needs

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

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

RECT ClientRect(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return rect;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

std::string Show(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

std::string Describe(HWND control) {
  std::string name;
  for (wchar_t unit : ClassName(control)) name += static_cast<char>(unit);  // ASCII class names
  return "control " + std::to_string(GetDlgCtrlID(control)) + " (" + name + ")";
}

// Each control of a dialog by its number, with its rectangle in the dialog's
// client coordinates.
std::map<int, RECT> ControlRects(HWND dialog) {
  std::map<int, RECT> rects;
  for (HWND control : ChildWindows(dialog)) rects[GetDlgCtrlID(control)] = RectIn(control, dialog);
  return rects;
}

INT_PTR CALLBACK InertDialogProc(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// camtune's main window as its template alone lays it out at this dpi: made
// here, hidden, from the template in camtune.exe, with none of camtune's code.
class TemplateLayout {
 public:
  TemplateLayout() {
    SetProcessDPIAware();
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    const HMODULE exe = LoadLibraryExW(CamtuneExe().c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    Require(exe != nullptr, "camtune.exe cannot be opened for its resources");
    const HRSRC found = FindResourceExW(exe, RT_DIALOG, MAKEINTRESOURCEW(IDD_CAMTUNE_DIALOG),
                                        MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED));
    Require(found != nullptr, "camtune.exe has no main window template");
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(exe, found)));
    std::vector<BYTE> copy(bytes, bytes + SizeofResource(exe, found));
    FreeLibrary(exe);
    // An extended template keeps its style at byte 12; hidden, it shows nothing.
    DWORD style = 0;
    std::memcpy(&style, copy.data() + 12, sizeof style);
    style &= ~WS_VISIBLE;
    std::memcpy(copy.data() + 12, &style, sizeof style);
    dialog_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                         reinterpret_cast<const DLGTEMPLATE*>(copy.data()), nullptr,
                                         InertDialogProc, 0);
    Require(dialog_ != nullptr, "the main window template does not make a window");
  }
  ~TemplateLayout() { DestroyWindow(dialog_); }
  TemplateLayout(const TemplateLayout&) = delete;
  TemplateLayout& operator=(const TemplateLayout&) = delete;

  HWND Dialog() const { return dialog_; }

 private:
  HWND dialog_ = nullptr;
};

class WindowAtDpi : public testing::Test {
 protected:
  void SetUp() override {
    // Measured as camtune sees itself: a program unaware of the dpi would be
    // shown rectangles scaled back to 96 dpi.
    SetProcessDPIAware();
    ASSERT_EQ(ScreenDpi(), dpi_) << "the session does not run at the dpi asked for";
  }

  const int dpi_ = AskedDpi();
  const CamtuneRun run_;
};

TEST_F(WindowAtDpi, PageLiesBelowTheTabItemAndInsideTheTabControl) {
  const HWND tab = GetDlgItem(run_.Main(), IDC_TAB_SETTINGS);
  const RECT item = TabItemRect(tab, 0);
  const RECT area = ClientRect(tab);
  const RECT page = RectIn(run_.Page(), tab);
  const std::string measured =
      "page " + Show(page) + ", tab item " + Show(item) + ", tab area " + Show(area);
  std::cout << "at " << dpi_ << " dpi: " << measured << "\n";
  SCOPED_TRACE(measured);

  EXPECT_GE(page.top, item.bottom);
  EXPECT_TRUE(Inside(page, area));
  if (dpi_ == 96) {
    const RECT unchanged{6, 30, area.right - 8, area.bottom - 8};
    EXPECT_TRUE(EqualRect(&page, &unchanged));
  }
}

TEST_F(WindowAtDpi, EveryControlOfThePageLiesInsideThePage) {
  const RECT page = ClientRect(run_.Page());
  for (HWND control : ChildWindows(run_.Page())) {
    const RECT rect = RectIn(control, run_.Page());
    EXPECT_TRUE(Inside(rect, page))
        << Describe(control) << " at " << Show(rect) << ", page " << Show(page);
  }
}

TEST_F(WindowAtDpi, EveryControlOfTheWindowLiesInsideItClearOfTheOthers) {
  const RECT client = ClientRect(run_.Main());
  const std::vector<HWND> controls = ChildWindows(run_.Main());
  for (size_t i = 0; i < controls.size(); ++i) {
    const RECT rect = RectIn(controls[i], run_.Main());
    EXPECT_TRUE(Inside(rect, client))
        << Describe(controls[i]) << " at " << Show(rect) << ", window " << Show(client);
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const RECT other = RectIn(controls[j], run_.Main());
      RECT overlap{};
      EXPECT_FALSE(IntersectRect(&overlap, &rect, &other))
          << Describe(controls[i]) << " at " << Show(rect) << " overlaps " << Describe(controls[j])
          << " at " << Show(other);
    }
  }
}

TEST_F(WindowAtDpi, WindowIsNeverSmallerThanItsTemplateAndAt96ExactlyIt) {
  const TemplateLayout designed;
  const RECT client = ClientRect(run_.Main());
  const RECT templateClient = ClientRect(designed.Dialog());
  SCOPED_TRACE("window " + Show(client) + ", template " + Show(templateClient));
  EXPECT_GE(client.right, templateClient.right);
  EXPECT_GE(client.bottom, templateClient.bottom);

  const std::map<int, RECT> controls = ControlRects(run_.Main());
  const std::map<int, RECT> templateControls = ControlRects(designed.Dialog());
  ASSERT_EQ(controls.size(), templateControls.size());
  const RECT tab = controls.at(IDC_TAB_SETTINGS);
  const RECT templateTab = templateControls.at(IDC_TAB_SETTINGS);
  EXPECT_GE(tab.right - tab.left, templateTab.right - templateTab.left);
  EXPECT_GE(tab.bottom - tab.top, templateTab.bottom - templateTab.top);
  for (const auto& [id, rect] : templateControls) {
    const RECT shown = controls.at(id);
    // Controls only ever move right and down, never change size, apart from
    // the tab control, which only grows.
    EXPECT_GE(shown.left, rect.left) << "control " << id;
    EXPECT_GE(shown.top, rect.top) << "control " << id;
    if (id != IDC_TAB_SETTINGS) {
      EXPECT_EQ(shown.right - shown.left, rect.right - rect.left) << "control " << id;
      EXPECT_EQ(shown.bottom - shown.top, rect.bottom - rect.top) << "control " << id;
    }
  }
  if (dpi_ == 96) {
    EXPECT_TRUE(EqualRect(&client, &templateClient));
    for (const auto& [id, rect] : templateControls) {
      EXPECT_TRUE(EqualRect(&controls.at(id), &rect))
          << "control " << id << " at " << Show(controls.at(id)) << ", template " << Show(rect);
    }
  }
}

}  // namespace
}  // namespace camtune::gui
