// The page's variant follows the user-interface language. Under Wine a program
// inherits its language from the Unix locale of the process that starts it, so
// this test is registered once per language with LANG set, and checks camtune
// against the language it finds itself running in.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "camtune_run.h"
#include "settings/option_table.h"
#include "text/wide.h"

namespace camtune::gui {
namespace {

// Which of the option table's labels the variant shows; an option whose label
// is empty is absent. The count includes the two notes under the frames.
struct Variant {
  size_t controls;
  std::u16string_view SettingInfo::*frameLabel;
  std::u16string_view OptionRow::*optionLabel;
};

constexpr Variant kJapanese{37, &SettingInfo::japaneseLabel, &OptionRow::japaneseLabel};
constexpr Variant kEnglishText{39, &SettingInfo::englishLabel, &OptionRow::englishLabel};

TEST(PageVariant, FollowsTheUiLanguage) {
  const bool japanese = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
  ASSERT_EQ(japanese, JapaneseLocaleAsked())
      << "Wine ignored the Japanese locale: is it built under LOCPATH?";
  const Variant& variant = japanese ? kJapanese : kEnglishText;

  const CamtuneRun run;
  EXPECT_EQ(ChildWindows(run.Page()).size(), variant.controls);
  for (const SettingInfo& frame : kSettings) {
    EXPECT_EQ(ControlText(run.Page(), frame.frameId), ToWide(frame.*variant.frameLabel));
  }
  for (const OptionRow& option : kOptions) {
    SCOPED_TRACE(option.controlId);
    const std::u16string_view label = option.*variant.optionLabel;
    if (label.empty()) {
      EXPECT_EQ(GetDlgItem(run.Page(), option.controlId), nullptr);
    } else {
      EXPECT_EQ(ControlText(run.Page(), option.controlId), ToWide(label));
    }
  }
}

}  // namespace
}  // namespace camtune::gui
