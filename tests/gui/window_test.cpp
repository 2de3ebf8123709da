// The main window's own dialogs and the ways to close it.
#include <gtest/gtest.h>

#include <array>

#include "camtune_run.h"
#include "resource.h"

namespace camtune::gui {
namespace {

// The box is modal, so the main window must be disabled while it is open and enabled again once it
// has closed.
TEST(AboutBox, OpensFromSystemMenuAndClosesBackToTheWindow) {
  const CamtuneRun run;
  PostSysCommand(run.Main(), ID_SYSMENU_ABOUT);
  HWND about = WaitForOwnedDialog(run.Main());
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(Text(about), L"关于 camtune");
  EXPECT_FALSE(IsWindowEnabled(run.Main())) << "the about box should be modal";

  Click(about, IDOK);
  WaitClosed(about, run.Main());
  EXPECT_TRUE(IsWindowEnabled(run.Main()));
  EXPECT_EQ(Text(run.Main()), L"KVX Tools Ver2.2.2.6");
}

// Integer division drops the half pixel: edges 0 and 101 give 50, which is why the comparison
// allows a difference of 1.
POINT CentreOf(const RECT& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// In screen coordinates, borders included; all zeros when the call fails.
RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// Centred to within a pixel of rounding.
void ExpectCentredOn(const RECT& inner, const RECT& outer) {
  const POINT a = CentreOf(inner);
  const POINT b = CentreOf(outer);
  EXPECT_NEAR(a.x, b.x, 1);
  EXPECT_NEAR(a.y, b.y, 1);
}

// The main window is measured against the work area, which leaves out the taskbar, and the about
// box against the main window.
TEST(Placement, MainWindowOnTheWorkAreaAndAboutBoxOverIt) {
  const CamtuneRun run;
  RECT workArea{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  ExpectCentredOn(WindowRect(run.Main()), workArea);

  PostSysCommand(run.Main(), ID_SYSMENU_ABOUT);
  HWND about = WaitForOwnedDialog(run.Main());
  ASSERT_NE(about, nullptr);
  ExpectCentredOn(WindowRect(about), WindowRect(run.Main()));
  Click(about, IDOK);
  WaitClosed(about, run.Main());
}

// The controls' rectangles in the main window's client coordinates.
std::array<RECT, 5> ControlPlaces(HWND main) {
  // The array size must match this list, as SamePlaces compares the two results index by index.
  constexpr std::array<int, 5> kControls = {IDOK, IDCANCEL, IDC_TAB_SETTINGS, IDC_STATUS_BOX,
                                            IDC_CLOCK_BOX};
  std::array<RECT, 5> places{};
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    places[i] = WindowRect(GetDlgItem(main, kControls[i]));
    // A RECT is laid out as two POINTs, hence the count of 2. Client coordinates leave only
    // movement inside the window to be seen.
    MapWindowPoints(HWND_DESKTOP, main, reinterpret_cast<POINT*>(&places[i]), 2);
  }
  return places;
}

bool SamePlaces(const std::array<RECT, 5>& a, const std::array<RECT, 5>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!EqualRect(&a[i], &b[i])) return false;
  }
  return true;
}

TEST(Resizing, MovesNoControl) {
  const CamtuneRun run;
  const std::array<RECT, 5> before = ControlPlaces(run.Main());
  const RECT frame = WindowRect(run.Main());
  // The two zeros are ignored because of SWP_NOMOVE; only the size changes, by 120 and 90 pixels.
  SetWindowPos(run.Main(), nullptr, 0, 0, frame.right - frame.left + 120,
               frame.bottom - frame.top + 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Sync(run.Main());
  const RECT grown = WindowRect(run.Main());
  // Fatal, because controls that stay put prove nothing if the window did not grow.
  ASSERT_EQ(grown.right - grown.left, frame.right - frame.left + 120) << "the border sizes it";
  EXPECT_TRUE(SamePlaces(ControlPlaces(run.Main()), before));
}

// One way to close the program. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores; act is a plain function pointer, so its lambda cannot
// capture anything.
struct Ending {
  const char* name;
  void (*act)(HWND main);
};

class Ends : public ::testing::TestWithParam<Ending> {};

TEST_P(Ends, TheProcess) {
  const CamtuneRun run;
  GetParam().act(run.Main());
  // The wait yields a value only if the process ended; an empty result is the failure.
  EXPECT_TRUE(run.App().WaitForExit().has_value()) << "camtune still runs";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Ends,
    ::testing::Values(Ending{"ExitButton", [](HWND main) { PostClick(main, IDCANCEL); }},
                      Ending{"EscKey", [](HWND main) { PressKey(main, VK_ESCAPE); }},
                      Ending{"AltF4", [](HWND main) { PressKey(main, VK_F4, true); }},
                      // What both the close box and the system menu's Close send.
                      Ending{"CloseBox", [](HWND main) { PostSysCommand(main, SC_CLOSE); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace camtune::gui
