#include "settings/shown_text.h"

#include <cstdio>

#include "text/utf8.h"
#include "text/wide.h"

namespace camtune {
namespace {

std::string Escape(const char* format, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

bool IsSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDFFF;
}

}  // namespace

std::string ShownBytes(std::string_view bytes) {
  std::string shown;
  while (!bytes.empty()) {
    const std::size_t length = Utf8SequenceLength(bytes);
    if (length == 0) {
      shown += Escape("\\x%02X", static_cast<unsigned char>(bytes[0]));
      bytes.remove_prefix(1);
    } else {
      shown += bytes.substr(0, length);
      bytes.remove_prefix(length);
    }
  }
  return shown;
}

std::string ShownUtf16(std::u16string_view text) {
  std::string shown;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsSurrogate(text[i])) continue;
    const bool paired = text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                        text[i + 1] <= 0xDFFF;
    if (paired) {
      ++i;
      continue;
    }
    shown += ToUtf8(text.substr(start, i - start)) + Escape("\\u%04X", text[i]);
    start = i + 1;
  }
  return shown + ToUtf8(text.substr(start));
}

#ifdef _WIN32
std::string ShownPath(const std::wstring& wide) {
  return ShownUtf16(FromWide(wide));
}
#endif

std::string ShownPath(const std::filesystem::path& path) {
#ifdef _WIN32
  return ShownPath(path.native());
#else
  return ShownBytes(path.native());
#endif
}

}  // namespace camtune
