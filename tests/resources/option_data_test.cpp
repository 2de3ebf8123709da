// The option table (kSettings, kOptions) against the general page's templates
// compiled into camtune.exe, in both languages: a change to either that breaks
// their agreement fails here. The table is the one copy of the options' facts
// that the page, the command line and the other tests read.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dialog_template.h"
#include "res/resource.h"
#include "resource_module.h"
#include "settings/option_table.h"
#include "text/wide.h"

namespace camtune::restest {
namespace {

struct Variant {
  const char* name;
  LANGID language;
  std::u16string_view SettingInfo::*frameLabel;
  std::u16string_view OptionRow::*optionLabel;  // empty: the variant lacks the option
};

void PrintTo(const Variant& variant, std::ostream* out) {
  *out << variant.name;
}

const Variant kVariants[] = {
    {"Japanese", MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), &SettingInfo::japaneseLabel,
     &OptionRow::japaneseLabel},
    {"EnglishText", MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED),
     &SettingInfo::englishLabel, &OptionRow::englishLabel},
};

DWORD ButtonType(const DialogControl& control) {
  return control.style & BS_TYPEMASK;
}

bool IsFrame(const DialogControl& control) {
  return control.windowClass == L"Button" && ButtonType(control) == BS_GROUPBOX;
}

bool IsOption(const DialogControl& control) {
  return control.windowClass == L"Button" && ButtonType(control) == BS_AUTORADIOBUTTON;
}

// The page's controls by number, each option with the frame it follows in
// template order (a frame's options are those up to the next frame).
struct PageControls {
  std::map<DWORD, DialogControl> byId;
  std::map<DWORD, DWORD> frameOfOption;
  std::vector<DWORD> framesInOrder;
};

PageControls ReadPage(LANGID language) {
  const auto bytes = Camtune().Find(RT_DIALOG, IDD_PAGE_GENERAL, language);
  if (bytes.empty()) throw std::runtime_error("no general page in this language");
  PageControls page;
  DWORD frame = 0;
  for (const DialogControl& control : ParseDialogTemplate(bytes).controls) {
    page.byId[control.id] = control;
    if (IsFrame(control)) {
      frame = control.id;
      page.framesInOrder.push_back(frame);
    } else if (IsOption(control)) {
      page.frameOfOption[control.id] = frame;
    }
  }
  return page;
}

class OptionData : public ::testing::TestWithParam<Variant> {};

TEST_P(OptionData, EachFrameIsOnThePageWithItsLabelInPageOrder) {
  const PageControls page = ReadPage(GetParam().language);
  std::vector<DWORD> tableOrder;
  for (const SettingInfo& info : kSettings) {
    SCOPED_TRACE(info.frameId);
    tableOrder.push_back(static_cast<DWORD>(info.frameId));
    const auto found = page.byId.find(static_cast<DWORD>(info.frameId));
    ASSERT_NE(found, page.byId.end());
    EXPECT_TRUE(IsFrame(found->second));
    EXPECT_EQ(found->second.text, ToWide(info.*GetParam().frameLabel));
  }
  EXPECT_EQ(page.framesInOrder, tableOrder);
}

TEST_P(OptionData, EachOptionIsInItsFrameWithItsLabelOrAbsentWhereTheTableSays) {
  const PageControls page = ReadPage(GetParam().language);
  for (const OptionRow& option : kOptions) {
    SCOPED_TRACE(option.controlId);
    const std::u16string_view label = option.*GetParam().optionLabel;
    const auto found = page.byId.find(static_cast<DWORD>(option.controlId));
    if (label.empty()) {
      EXPECT_EQ(found, page.byId.end()) << "the table says this variant lacks the option";
      continue;
    }
    ASSERT_NE(found, page.byId.end());
    EXPECT_TRUE(IsOption(found->second));
    EXPECT_EQ(found->second.text, ToWide(label));
    EXPECT_EQ(page.frameOfOption.at(found->first),
              static_cast<DWORD>(InfoFor(option.setting).frameId));
  }
}

TEST_P(OptionData, EveryOptionOnThePageIsInTheTable) {
  const PageControls page = ReadPage(GetParam().language);
  for (const auto& [id, frame] : page.frameOfOption) {
    EXPECT_NE(FindOption(static_cast<int>(id)), nullptr) << "option " << id;
  }
}

// Every frame starts with one option checked, and it must exist in whichever
// variant is shown.
TEST_P(OptionData, EachFrameHasOneDefaultOnThePage) {
  const PageControls page = ReadPage(GetParam().language);
  for (const SettingInfo& info : kSettings) {
    SCOPED_TRACE(info.frameId);
    std::vector<int> defaults;
    for (const OptionRow& option : kOptions) {
      if (option.setting == info.setting && option.isDefault) defaults.push_back(option.controlId);
    }
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_TRUE(page.frameOfOption.contains(static_cast<DWORD>(defaults.front())));
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, OptionData, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace camtune::restest
