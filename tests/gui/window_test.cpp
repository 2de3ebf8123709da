// The main window's own dialogs and the ways to close it.
#include <gtest/gtest.h>

#include "camtune_run.h"
#include "resource.h"

namespace camtune::gui {
namespace {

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

struct Ending {
  const char* name;
  void (*act)(HWND main);
};

class Ends : public ::testing::TestWithParam<Ending> {};

TEST_P(Ends, TheProcess) {
  const CamtuneRun run;
  GetParam().act(run.Main());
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
