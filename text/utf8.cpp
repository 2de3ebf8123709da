/*
 * Converts text one code point at a time, with char32_t as the common form between the two
 * encodings. ToUtf8 joins surrogate pairs and passes each code point to AppendUtf8; FromUtf8 takes
 * sequences off the front with DecodeOne and passes them to AppendUtf16. Utf8SequenceLength relies
 * on the same decoder, so both agree on what is well formed. Bad input does not stop a conversion:
 * U+FFFD takes its place and reading goes on.
 */
#include "text/utf8.h"

namespace camtune {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf8(std::string& out, char32_t cp) {
  auto byte = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
  if (cp < 0x80) {
    byte(cp);
  } else if (cp < 0x800) {
    byte(0xC0 | (cp >> 6));
    byte(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    byte(0xE0 | (cp >> 12));
    byte(0x80 | ((cp >> 6) & 0x3F));
    byte(0x80 | (cp & 0x3F));
  } else {
    byte(0xF0 | (cp >> 18));
    byte(0x80 | ((cp >> 12) & 0x3F));
    byte(0x80 | ((cp >> 6) & 0x3F));
    byte(0x80 | (cp & 0x3F));
  }
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // Leaves 20 bits, ten for each half: U+1F600 becomes 0xF600, which gives 0xD83D and 0xDE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

// Length of the sequence a lead byte starts and the bits it contributes; 0 for
// a byte that cannot start one.
struct Lead {
  int length;
  char32_t bits;
  char32_t minimum;  // smaller values are overlong encodings
};

Lead ReadLead(unsigned char b) {
  if (b < 0x80) return {1, b, 0};
  if ((b & 0xE0) == 0xC0) return {2, b & 0x1Fu, 0x80};
  if ((b & 0xF0) == 0xE0) return {3, b & 0x0Fu, 0x800};
  if ((b & 0xF8) == 0xF0) return {4, b & 0x07u, 0x10000};
  return {0, 0, 0};
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // The increment consumes the low half too; otherwise the loop would meet it again as an
      // unpaired surrogate.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      unit = kReplacement;
    }
    AppendUtf8(out, unit);
  }
  return out;
}

namespace {

struct Decoded {
  char32_t codePoint;
  std::size_t taken;  // bytes read, at least 1
  bool valid;
};

// Needs a non-empty text, as the first byte is read unchecked; both callers test for that.
Decoded DecodeOne(std::string_view text) {
  const Lead lead = ReadLead(static_cast<unsigned char>(text[0]));
  char32_t cp = lead.bits;
  std::size_t taken = 1;
  // Stops before the first byte that is no continuation, so a cut-off sequence does not swallow
  // what follows: E2 82 41 takes two bytes, and 41 is then read as the letter A.
  while (taken < static_cast<std::size_t>(lead.length) && taken < text.size() &&
         (static_cast<unsigned char>(text[taken]) & 0xC0) == 0x80) {
    cp = (cp << 6) | (static_cast<unsigned char>(text[taken]) & 0x3F);
    ++taken;
  }
  const bool complete = lead.length != 0 && taken == static_cast<std::size_t>(lead.length);
  // C0 80 is complete but decodes to 0, below the two-byte minimum of 0x80, so it is refused.
  const bool valid = complete && cp >= lead.minimum && cp <= 0x10FFFF && !IsHighSurrogate(cp) &&
                     !IsLowSurrogate(cp);
  return {cp, taken, valid};
}

}  // namespace

std::u16string FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Decoded decoded = DecodeOne(text);
    AppendUtf16(out, decoded.valid ? decoded.codePoint : kReplacement);
    // At least one byte goes each time, even for a bad lead byte, so the loop ends.
    text.remove_prefix(decoded.taken);
  }
  return out;
}

std::size_t Utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const Decoded decoded = DecodeOne(text);
  return decoded.valid ? decoded.taken : 0;
}

}  // namespace camtune
