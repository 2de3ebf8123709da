// What the user sees right after start, with and without command-line
// arguments (which must change nothing).
#include <gtest/gtest.h>

#include "camtune_run.h"
#include "local_time.h"
#include "page_model.h"
#include "resource.h"

namespace camtune::gui {
namespace {

class StartState : public ::testing::TestWithParam<std::vector<std::wstring>> {};

TEST_P(StartState, ShowsTitleStatusSingleTabAndDefaultMarks) {
  RunOptions options;
  options.args = GetParam();
  const CamtuneRun run(options);

  EXPECT_EQ(Text(run.Main()), L"KVX Tools Ver2.2.2.6");
  EXPECT_EQ(ControlText(run.Main(), IDC_STATUS_BOX), L"Connect failed ,Please reconnect !");
  EXPECT_EQ(TabItemTexts(GetDlgItem(run.Main(), IDC_TAB_SETTINGS)),
            std::vector<std::wstring>{L"        Basic Settings        "});
  EXPECT_EQ(CheckedOptions(run.Page()), DefaultMarks());
}

INSTANTIATE_TEST_SUITE_P(CommandLines, StartState,
                         ::testing::Values(std::vector<std::wstring>{},
                                           std::vector<std::wstring>{L"--help", L"/s",
                                                                     L"KVXconfig.bin"}));

// The clock box fills at the first tick and then follows the local time.
TEST(Clock, TicksEachSecondInLocalTime) {
  const CamtuneRun run;
  const auto clock = [&] { return ControlText(run.Main(), IDC_CLOCK_BOX); };
  const std::wstring first = clock();
  EXPECT_TRUE(first.empty() || !CompactFromClockText(first).empty()) << first;

  std::wstring shown;
  ASSERT_TRUE(WaitUntil([&] {
    shown = clock();
    return shown != first && !CompactFromClockText(shown).empty();
  })) << "clock box still reads '"
      << first << "'";
  const SYSTEMTIME now = LocalNow();
  EXPECT_GE(CompactFromClockText(shown), CompactStamp(AddSeconds(now, -2)));
  EXPECT_LE(CompactFromClockText(shown), CompactStamp(now));

  EXPECT_TRUE(WaitUntil([&] { return clock() != shown; })) << "the clock stopped at " << shown;
}

// The application's icon in the title bar, found by its blue lens among the
// pixels of the caption's left end as the screen shows them. (Without an icon
// of its own, a window under Wine shows Wine's, which has red but no blue.)
bool CaptionShowsTheLens(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  const int captionHeight = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  const HDC screen = GetDC(nullptr);
  bool found = false;
  for (int y = frame.top; y < frame.top + captionHeight && !found; ++y) {
    for (int x = frame.left; x < frame.left + 2 * captionHeight && !found; ++x) {
      const COLORREF colour = GetPixel(screen, x, y);
      found = GetRValue(colour) < 80 && GetGValue(colour) < 120 && GetBValue(colour) > 110;
    }
  }
  ReleaseDC(nullptr, screen);
  return found;
}

TEST(WindowIcon, TitleBarShowsTheApplicationIcon) {
  const CamtuneRun run;
  EXPECT_TRUE(WaitUntil([&] { return CaptionShowsTheLens(run.Main()); }))
      << "no application icon in the title bar";
}

}  // namespace
}  // namespace camtune::gui
