// libFuzzer target for the config file reader behind "show": whatever bytes a
// file holds, it either reads back exactly what the writer would have written
// for those settings, or names the fault in a short, printable message.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/config_reader.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// The bytes the writer puts in a file holding contents.
std::string Written(const camtune::ConfigContents& contents) {
  char clock[32] = "20000101000000";
  if (contents.clock) {
    const camtune::LocalTime& t = *contents.clock;
    std::snprintf(clock, sizeof clock, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
  }
  std::string text = std::string(clock) + "\n";
  for (const camtune::OptionRow* option : contents.values) {
    Require(option != nullptr);
    text += static_cast<char>(option->digit);
    text += '\n';
  }
  return text;
}

bool Printable(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    Require(Written(camtune::ParseConfigText(bytes)) == bytes);
  } catch (const camtune::ConfigFormatError& error) {
    const std::string_view message = error.what();
    Require(message.starts_with("line ") && message.size() < 200 && Printable(message));
  }
  return 0;
}
