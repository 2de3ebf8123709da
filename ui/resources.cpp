#include "ui/resources.h"

namespace ui {
namespace {

constexpr LANGID kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN);       // 1041
constexpr LANGID kChinesePrc = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);  // 2052

HMODULE Program() {
  return GetModuleHandleW(nullptr);
}

LANGID ChooseTemplateLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? kJapanese : kChinesePrc;
}

HRSRC FindTemplate(int templateId, LANGID language) {
  return FindResourceExW(Program(), RT_DIALOG, MAKEINTRESOURCEW(templateId), language);
}

// A string table is stored in blocks of sixteen strings (block n + 1 holds
// numbers 16n to 16n + 15), each a length followed by that many UTF-16 units.
std::wstring_view StringIn(UINT stringId, LANGID language) {
  const HRSRC found =
      FindResourceExW(Program(), RT_STRING, MAKEINTRESOURCEW(stringId / 16 + 1), language);
  if (found == nullptr) return {};
  const auto* unit = static_cast<const wchar_t*>(LockResource(LoadResource(Program(), found)));
  if (unit == nullptr) return {};
  const wchar_t* const end = unit + SizeofResource(Program(), found) / sizeof(wchar_t);
  for (UINT skipped = 0; skipped < stringId % 16 && unit < end; ++skipped) unit += 1 + *unit;
  if (unit >= end || *unit > end - unit - 1) return {};
  return std::wstring_view(unit + 1, *unit);
}

}  // namespace

LANGID TemplateLanguage() {
  static const LANGID chosen = ChooseTemplateLanguage();
  return chosen;
}

// FindResourceW would pick the variant through the loader's own fall-back
// order, which differs between systems; asking for a language keeps the
// choice ours.
const DLGTEMPLATE* FindDialogTemplate(int templateId) {
  HRSRC resource = FindTemplate(templateId, TemplateLanguage());
  if (resource == nullptr) resource = FindTemplate(templateId, kChinesePrc);
  if (resource == nullptr) return nullptr;
  return static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(Program(), resource)));
}

// LoadStringW would choose the language as FindResourceW does; the strings
// follow the pages' language instead, as the templates do.
std::wstring_view ResourceText(UINT stringId) {
  const std::wstring_view text = StringIn(stringId, TemplateLanguage());
  return text.empty() ? StringIn(stringId, kChinesePrc) : text;
}

std::wstring LoadResourceString(UINT stringId) {
  return std::wstring(ResourceText(stringId));
}

}  // namespace ui
