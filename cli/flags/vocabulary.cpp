#include "cli/flags/vocabulary.h"

#include <algorithm>

#include "text/utf8.h"

namespace camtune::cli {
namespace {

char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A label made easy to type: "4 K" becomes 4K, "12M(4000x3000)" becomes 12M.
std::string ShortForm(std::string_view text) {
  std::string result;
  for (const char c : text.substr(0, text.find('('))) {
    if (c != ' ') result += c;
  }
  return result;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Upper(x) == Upper(y); });
}

}  // namespace

std::string ValueName(const OptionRow& option) {
  return ShortForm(ToUtf8(option.englishLabel));
}

// Exactly the short form or exactly the label: a value with anything else in
// it ("12M(8000x6000)") may mean something the camera cannot do.
const OptionRow* FindValue(Setting setting, std::string_view typed) {
  for (const OptionRow* option : ValuesOf(setting)) {
    if (SameIgnoringCase(ValueName(*option), typed) ||
        SameIgnoringCase(ToUtf8(option->englishLabel), typed)) {
      return option;
    }
  }
  return nullptr;
}

const OptionRow& DefaultOf(Setting setting) {
  const std::vector<const OptionRow*> values = ValuesOf(setting);
  const auto found = std::ranges::find_if(values, &OptionRow::isDefault);
  return found == values.end() ? *values.front() : **found;
}

std::string AllowedValues(Setting setting) {
  std::string list;
  for (const OptionRow* option : ValuesOf(setting)) {
    if (!list.empty()) list += ", ";
    list += ValueName(*option);
  }
  return list;
}

std::string SettingLabel(Setting setting) {
  return ToUtf8(InfoFor(setting).englishLabel);
}

}  // namespace camtune::cli
