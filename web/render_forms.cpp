// Writes the page's settings forms as HTML, drawn from the option table: one
// form per page variant, each frame a fieldset of radios with the defaults
// checked. The build puts them into the page, so the browser shows the radios
// with its first paint instead of waiting for the WebAssembly core to draw
// them; the page script keeps the form of the browser's language.
//   render_forms > forms.html
#include <iostream>
#include <string>
#include <string_view>

#include "settings/option_table.h"
#include "text/utf8.h"

namespace {

using namespace camtune;

struct Variant {
  const char* id;    // the form's id, which the page script picks by
  const char* lang;  // the language of its labels
  bool japanese;
};
constexpr Variant kVariants[] = {{"settings-en", "en", false}, {"settings-ja", "ja", true}};

std::string Escaped(std::u16string_view text) {
  std::string escaped;
  for (const char c : ToUtf8(text)) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::u16string_view Label(const OptionRow& option, bool japanese) {
  return japanese ? option.japaneseLabel : option.englishLabel;
}

// A frame's radios share the name setting-<frame>; each radio's value is its
// control number, what the core takes for a click.
void WriteFrame(std::ostream& out, std::size_t frame, const Variant& variant) {
  const bool japanese = variant.japanese;
  const SettingInfo& info = kSettings[frame];
  out << "<fieldset lang=\"" << variant.lang << "\"><legend>"
      << Escaped(japanese ? info.japaneseLabel : info.englishLabel)
      << "</legend><div class=\"options\">\n";
  for (const OptionRow& option : kOptions) {
    if (option.setting != info.setting || Label(option, japanese).empty()) continue;
    out << "<label><input type=\"radio\" name=\"setting-" << frame << "\" value=\""
        << option.controlId << "\"" << (option.isDefault ? " checked" : "") << "> "
        << Escaped(Label(option, japanese)) << "</label>\n";
  }
  out << "</div></fieldset>\n";
}

}  // namespace

int main() {
  for (const Variant& variant : kVariants) {
    // The form's name is one of the page's English texts; its frames carry
    // their own language.
    std::cout << "<form id=\"" << variant.id
              << "\" class=\"settings\" aria-label=\"Camera settings\">\n";
    for (std::size_t frame = 0; frame < kSettings.size(); ++frame) {
      WriteFrame(std::cout, frame, variant);
    }
    std::cout << "</form>\n";
  }
  return std::cout.flush() ? 0 : 1;
}
