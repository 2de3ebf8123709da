// The whole window by keyboard alone: Tab reaches every frame's chosen option,
// the arrow keys move within a frame, Space chooses, Enter writes and Esc
// ends. Every step is a key posted to the focused window, as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "camtune_run.h"
#include "page_model.h"
#include "resource.h"
#include "scratch_folder.h"

namespace camtune::gui {
namespace {

// Enough presses to go round the window twice.
constexpr int kMaxTabs = 40;

// Presses the key in the window's thread and returns once the thread has
// taken it (the key and its release), so that no key overtakes another.
void Type(HWND main, UINT key) {
  PressKey(main, key);
  WaitForPostedMessages(GetDlgItem(main, IDC_STATUS_BOX));
}

// Types the key and returns where the focus went; it must have moved.
HWND MoveFocusWith(HWND main, UINT key) {
  const HWND before = FocusedWindow(main);
  Type(main, key);
  const HWND after = FocusedWindow(main);
  Require(after != nullptr && after != before, "the key did not move the focus");
  return after;
}

// Tabs until the focus is on target; false when a whole round passes first.
bool TabTo(HWND main, HWND target) {
  for (int press = 0; press < kMaxTabs && FocusedWindow(main) != target; ++press) {
    MoveFocusWith(main, VK_TAB);
  }
  return FocusedWindow(main) == target;
}

// Where the focus lands on each Tab from "Create config file" until it comes
// back there.
std::vector<HWND> OneTabRound(HWND main) {
  const HWND start = GetDlgItem(main, IDOK);
  Require(TabTo(main, start), "Tab never reaches Create config file");
  std::vector<HWND> stops;
  do {
    stops.push_back(MoveFocusWith(main, VK_TAB));
  } while (stops.back() != start && static_cast<int>(stops.size()) < kMaxTabs);
  return stops;
}

// The tab stops in the main window's order, with the page's chosen options
// (one control per frame, page order) in the tab control's place.
std::vector<HWND> ExpectedRound(HWND main, HWND page, const std::vector<int>& chosen) {
  std::vector<HWND> stops = {GetDlgItem(main, IDCANCEL)};
  for (int option : chosen) stops.push_back(GetDlgItem(page, option));
  for (int control : {IDC_STATUS_BOX, IDC_CLOCK_BOX, IDOK}) {
    stops.push_back(GetDlgItem(main, control));
  }
  return stops;
}

std::vector<int> DefaultPerFrame() {
  std::vector<int> defaults;
  for (const auto& frame : FrameOptions()) {
    for (int option : frame) {
      if (DefaultMarks().contains(option)) defaults.push_back(option);
    }
  }
  return defaults;
}

// The option an arrow key leads to from `from`: the frame's next one for
// Right and Down, the previous one for Left and Up, going round at the ends.
int OptionBeside(int from, UINT key) {
  for (const auto& frame : FrameOptions()) {
    const auto at = std::find(frame.begin(), frame.end(), from);
    if (at == frame.end()) continue;
    const auto index = static_cast<size_t>(at - frame.begin());
    const bool forward = key == VK_RIGHT || key == VK_DOWN;
    return frame[(index + (forward ? 1 : frame.size() - 1)) % frame.size()];
  }
  throw std::runtime_error("not an option: " + std::to_string(from));
}

TEST(Keyboard, TabVisitsEveryFramesChosenOptionInPageOrder) {
  const CamtuneRun run;
  EXPECT_EQ(OneTabRound(run.Main()), ExpectedRound(run.Main(), run.Page(), DefaultPerFrame()));
}

// Shift+Tab goes the same round backwards.
TEST(Keyboard, ShiftTabVisitsTheSameStopsBackwards) {
  const CamtuneRun run;
  std::vector<HWND> forwards = ExpectedRound(run.Main(), run.Page(), DefaultPerFrame());
  ASSERT_TRUE(TabTo(run.Main(), forwards.back()));
  std::vector<HWND> backwards;
  {
    const HeldShift shift(run.Main());
    for (size_t press = 0; press < forwards.size(); ++press) {
      backwards.push_back(MoveFocusWith(run.Main(), VK_TAB));
    }
  }
  // From "Create config file" backwards: the clock box first, then on to
  // Create config file again.
  std::vector<HWND> expected(forwards.rbegin() + 1, forwards.rend());
  expected.push_back(forwards.back());
  EXPECT_EQ(backwards, expected);
}

struct ArrowCase {
  const char* name;
  UINT key;
  std::string file;  // after the key and Space in every frame, then Enter
};

void PrintTo(const ArrowCase& c, std::ostream* out) {
  *out << c.name;
}

class ArrowAndSpace : public ::testing::TestWithParam<ArrowCase> {};

// In every frame in turn: Tab to its chosen option, the arrow key, Space.
// Then Enter on the page and Enter on the confirmation write the file, and the
// tab stops have followed the new choices.
TEST_P(ArrowAndSpace, ChooseInEveryFrameAndEnterWrites) {
  const CamtuneRun run;
  std::vector<int> chosen;
  for (int current : DefaultPerFrame()) {
    SCOPED_TRACE(current);
    ASSERT_TRUE(TabTo(run.Main(), GetDlgItem(run.Page(), current)));
    const int next = OptionBeside(current, GetParam().key);
    ASSERT_EQ(MoveFocusWith(run.Main(), GetParam().key), GetDlgItem(run.Page(), next));
    Type(run.Main(), VK_SPACE);
    ASSERT_TRUE(IsChecked(run.Page(), next));
    chosen.push_back(next);
  }
  EXPECT_EQ(CheckedOptions(run.Page()), std::set<int>(chosen.begin(), chosen.end()));

  PressKey(run.Main(), VK_RETURN);
  const HWND confirmation = WaitForOwnedDialog(run.Main());
  ASSERT_NE(confirmation, nullptr) << "Enter on the page did not ask to create the file";
  PressKey(confirmation, VK_RETURN);
  WaitClosed(confirmation, run.Main());
  EXPECT_EQ(testutil::ReadBytes(run.ConfigPath()), GetParam().file);

  EXPECT_EQ(OneTabRound(run.Main()), ExpectedRound(run.Main(), run.Page(), chosen));
}

// "Update Date/Time" ends on NO in both, so the clock line is the fixed one.
INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowAndSpace,
    ::testing::Values(ArrowCase{"RightToTheNextOption", VK_RIGHT,
                                "20000101000000\n1\n5\n1\n1\n2\n1\n1\n"},
                      ArrowCase{"UpToThePreviousOptionRoundTheEnd", VK_UP,
                                "20000101000000\n4\n3\n5\n1\n0\n1\n1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Keyboard, EscOnThePageEndsTheProgram) {
  const CamtuneRun run;
  ASSERT_TRUE(TabTo(run.Main(), GetDlgItem(run.Page(), DefaultPerFrame().back())));
  PressKey(run.Main(), VK_ESCAPE);
  EXPECT_TRUE(run.App().WaitForExit().has_value()) << "camtune still runs";
  EXPECT_FALSE(std::filesystem::exists(run.ConfigPath()));
}

}  // namespace
}  // namespace camtune::gui
