// The page's variant follows the user-interface language. Under Wine a program
// inherits its language from the Unix locale of the process that starts it, so
// this test is registered once per language with LANG set, and checks camtune
// against the language it finds itself running in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "camtune_run.h"
#include "resource.h"

namespace camtune::gui {
namespace {

struct Variant {
  size_t controls;
  const wchar_t* videoFrame;
  const wchar_t* thirdAutoOff;  // option 1027
  bool hasEnglishOnlyOptions;   // 720P (1058) and 1032
};

constexpr Variant kJapanese{37, L"ビデオ解像度", L"5MIN", false};
constexpr Variant kEnglishText{39, L"Video Resolution", L"3MIN", true};

bool JapaneseLocaleAsked() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return std::string_view(value).starts_with("ja");
  }
  return false;
}

TEST(PageVariant, FollowsTheUiLanguage) {
  const bool japanese = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
  ASSERT_EQ(japanese, JapaneseLocaleAsked())
      << "Wine ignored the Japanese locale: is it built under LOCPATH?";
  const Variant& variant = japanese ? kJapanese : kEnglishText;

  const CamtuneRun run;
  EXPECT_EQ(ChildWindows(run.Page()).size(), variant.controls);
  EXPECT_EQ(ControlText(run.Page(), IDC_FRAME_VIDEO), variant.videoFrame);
  EXPECT_EQ(ControlText(run.Page(), IDC_AUTO_OFF_THIRD), variant.thirdAutoOff);
  EXPECT_EQ(GetDlgItem(run.Page(), IDC_VIDEO_720P) != nullptr, variant.hasEnglishOnlyOptions);
  EXPECT_EQ(GetDlgItem(run.Page(), IDC_AUTO_OFF_FOURTH) != nullptr, variant.hasEnglishOnlyOptions);
}

}  // namespace
}  // namespace camtune::gui
