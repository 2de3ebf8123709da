// UTF-16 as the portable code keeps it (char16_t) and as Win32 takes it
// (wchar_t). On Windows both are the same 16-bit unit, so a conversion only
// copies the units into the other type; copying, rather than reading one type
// through a pointer to the other, keeps the compiler's aliasing rules.
#pragma once

#ifdef _WIN32
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace camtune {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wchar_t is a UTF-16 unit");

inline std::wstring ToWide(std::u16string_view text) {
  return {text.begin(), text.end()};
}

inline std::u16string FromWide(std::wstring_view text) {
  return {text.begin(), text.end()};
}

// UTF-8 (what our exceptions' what() holds, say) as Win32 takes it; malformed
// sequences become U+FFFD.
inline std::wstring Utf8ToWide(std::string_view text) {
  return ToWide(FromUtf8(text));
}

}  // namespace camtune
#endif
