// An extended dialog template (DLGTEMPLATEEX and its items) read back from its
// compiled bytes into plain values that tests can compare.
#pragma once

#include <windows.h>

#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace camtune::restest {

// A control number of -1 ("no number of its own"), as the template stores it.
inline constexpr DWORD kNoId = 0xFFFFFFFF;

// Texts and class names that the template stores as a number instead of a
// string read as "#<number>"; the predefined classes read as their names
// ("Button", "Edit", "Static", ...).
struct DialogControl {
  DWORD id = 0;
  std::wstring windowClass;
  std::wstring text;
  short x = 0, y = 0, cx = 0, cy = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  DWORD helpId = 0;
  WORD creationDataSize = 0;

  bool operator==(const DialogControl&) const = default;
};

struct DialogFont {
  WORD pointSize = 0;
  WORD weight = 0;
  BYTE italic = 0;
  BYTE charset = 0;
  std::wstring face;

  bool operator==(const DialogFont&) const = default;
};

// Everything of a template but its controls.
struct DialogFrame {
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  std::wstring caption;
  DialogFont font;  // all zero and empty without DS_SETFONT
  std::wstring menu;
  std::wstring windowClass;
  DWORD helpId = 0;

  bool operator==(const DialogFrame&) const = default;
};

struct DialogTemplate {
  DialogFrame frame;
  std::vector<DialogControl> controls;
};

// Throws std::runtime_error for bytes that are not a complete extended template.
DialogTemplate ParseDialogTemplate(std::span<const std::byte> bytes);

// For readable test failures; texts are shown as UTF-8.
std::string Utf8(const std::wstring& text);
void PrintTo(const DialogControl& control, std::ostream* out);
void PrintTo(const DialogFont& font, std::ostream* out);
void PrintTo(const DialogFrame& frame, std::ostream* out);

}  // namespace camtune::restest
