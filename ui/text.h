// Conversions between the program's text types and the wide strings Win32
// takes.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// UTF-8 (what our exceptions' what() holds) to UTF-16.
std::wstring Utf8ToWide(std::string_view text);

// The portable code keeps UTF-16 as char16_t; on Windows wchar_t is the same
// 16-bit unit, so this only changes the type.
inline std::wstring ToWide(std::u16string_view text) {
  return {text.begin(), text.end()};
}

}  // namespace ui
