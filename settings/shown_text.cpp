#include "settings/shown_text.h"

#include "text/utf8.h"
#include "text/wide.h"

namespace camtune {
namespace {

// prefix and then value as digits hexadecimal digits, in capitals. By hand:
// the printf family would bring its whole formatting engine, some 20 KB, into
// camtune.exe for these few escapes.
std::string Escape(std::string_view prefix, unsigned value, int digits) {
  std::string text(prefix);
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    text += "0123456789ABCDEF"[(value >> shift) & 0xF];
  }
  return text;
}

bool IsSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDFFF;
}

// A name can hold any of these, and a terminal acts on them: a line feed
// splits a line in two, ESC starts a sequence that recolours or rewrites the
// screen (a card's label is chosen by whoever formatted it), and U+009B is the
// one-character form of ESC [ on terminals that take it.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The same on every platform: \xNN for the ASCII controls, as a byte, and
// \u00NN for the others, which are characters of two bytes in UTF-8.
std::string EscapedControl(char32_t c) {
  return c < 0x80 ? Escape("\\x", static_cast<unsigned>(c), 2)
                  : Escape("\\u", static_cast<unsigned>(c), 4);
}

// The code point a well-formed UTF-8 sequence of one or two bytes encodes;
// longer sequences are never controls.
char32_t ShortSequenceValue(std::string_view sequence) {
  const auto byte = [&sequence](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
  if (sequence.size() == 1) return byte(0);
  if (sequence.size() == 2) return static_cast<char32_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
  return 0x10000;
}

}  // namespace

std::string ShownBytes(std::string_view bytes) {
  std::string shown;
  while (!bytes.empty()) {
    const std::size_t length = Utf8SequenceLength(bytes);
    if (length == 0) {
      shown += Escape("\\x", static_cast<unsigned char>(bytes[0]), 2);
      bytes.remove_prefix(1);
      continue;
    }
    const std::string_view sequence = bytes.substr(0, length);
    const char32_t value = ShortSequenceValue(sequence);
    shown += IsControl(value) ? EscapedControl(value) : std::string(sequence);
    bytes.remove_prefix(length);
  }
  return shown;
}

std::string ShownUtf16(std::u16string_view text) {
  std::string shown;
  std::size_t start = 0;
  auto escapeAt = [&](std::size_t i, const std::string& escape) {
    shown += ToUtf8(text.substr(start, i - start)) + escape;
    start = i + 1;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsControl(text[i])) {
      escapeAt(i, EscapedControl(text[i]));
      continue;
    }
    if (!IsSurrogate(text[i])) continue;
    const bool paired = text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                        text[i + 1] <= 0xDFFF;
    if (paired) {
      ++i;
      continue;
    }
    escapeAt(i, Escape("\\u", text[i], 4));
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
