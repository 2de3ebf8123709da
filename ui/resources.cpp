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

std::wstring LoadResourceString(UINT stringId) {
  // With a zero buffer size LoadStringW hands out a pointer into the
  // resource itself, which is not terminated; the length says where it ends.
  const wchar_t* text = nullptr;
  const int length = LoadStringW(Program(), stringId, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || text == nullptr) return {};
  return std::wstring(text, static_cast<size_t>(length));
}

}  // namespace ui
