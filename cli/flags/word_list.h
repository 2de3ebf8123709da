// Words put together for the help, the completion and the parser's messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace camtune::cli {

// {"--to DIR", "--stdout"} with " | " gives "--to DIR | --stdout".
inline std::string Joined(const std::vector<std::string>& words, std::string_view between) {
  std::string out;
  for (const std::string& word : words) {
    if (!out.empty()) out += between;
    out += word;
  }
  return out;
}

}  // namespace camtune::cli
