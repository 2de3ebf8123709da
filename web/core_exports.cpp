#include "web/core_exports.h"

#include <cstddef>
#include <string>

#include "settings/choices.h"
#include "settings/config_file.h"
#include "settings/config_text.h"
#include "settings/option_table.h"
#include "text/utf8.h"

namespace {

using namespace camtune;

// Holds the last text handed out, so the caller can copy it before the next.
const char* Handout(std::u16string_view text) {
  static std::string handout;
  handout = ToUtf8(text);
  return handout.c_str();
}

bool InRange(int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

int FrameIndex(Setting setting) {
  return static_cast<int>(&InfoFor(setting) - kSettings.data());
}

// The page's choices: the page keeps its own set, as the window keeps the store.
Choices& PageChoices() {
  static Choices choices;
  return choices;
}

}  // namespace

int camtune_frame_count() { return static_cast<int>(kSettings.size()); }

const char* camtune_frame_label(int frame, int japanese) {
  if (!InRange(frame, kSettings.size())) return Handout(u"");
  const SettingInfo& info = kSettings[frame];
  return Handout(japanese ? info.japaneseLabel : info.englishLabel);
}

int camtune_option_count() { return static_cast<int>(kOptions.size()); }

int camtune_option_frame(int option) {
  return InRange(option, kOptions.size()) ? FrameIndex(kOptions[option].setting) : -1;
}

int camtune_option_control(int option) {
  return InRange(option, kOptions.size()) ? kOptions[option].controlId : 0;
}

int camtune_option_is_default(int option) {
  return InRange(option, kOptions.size()) && kOptions[option].isDefault;
}

const char* camtune_option_label(int option, int japanese) {
  if (!InRange(option, kOptions.size())) return Handout(u"");
  const OptionRow& row = kOptions[option];
  return Handout(japanese ? row.japaneseLabel : row.englishLabel);
}

void camtune_assign_defaults() { PageChoices() = Choices::Defaults(); }

int camtune_choose(int control) {
  const OptionRow* option = FindOption(control);
  if (option == nullptr) return 0;
  PageChoices().Choose(*option);
  return 1;
}

const char* camtune_file_name() { return Handout(kConfigFileName); }

const char* camtune_config_text(int year, int month, int day, int hour, int minute,
                                int second) {
  return Handout(ConfigText(PageChoices(), {year, month, day, hour, minute, second}));
}
