// A set of choices: the value line each setting takes, held by whoever makes
// the choices. The window keeps its set in the store's globals; the command
// line and the browser page each keep a Choices of their own.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "settings/option_table.h"

namespace camtune {

class Choices {
 public:
  // Every value line empty: nothing chosen yet.
  Choices() = default;

  // Every setting at the page's default.
  static Choices Defaults();

  // What a click on the option does.
  void Choose(const OptionRow& option);

  void SetLine(Setting setting, std::u16string_view valueLine);
  const std::u16string& Line(Setting setting) const;

 private:
  std::array<std::u16string, std::tuple_size_v<decltype(kSettings)>> lines_;
};

}  // namespace camtune
