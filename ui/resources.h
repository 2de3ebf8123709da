// Resources of the running program, looked up by explicit language.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace ui {

// The language whose dialog templates the program shows: Japanese under a
// Japanese user-interface language, Chinese (PRC) for every other one (its
// page template carries the English texts). Chosen once per run.
LANGID TemplateLanguage();

// Dialog template templateId in TemplateLanguage(), or in Chinese (PRC) when
// it has no such variant; nullptr when neither exists.
const DLGTEMPLATE* FindDialogTemplate(int templateId);

// String resource stringId in TemplateLanguage(), or in Chinese (PRC) when it
// has none there (the English texts are filed under it, as for the pages);
// empty when missing. The view is of the resource itself, which lasts as long
// as the program.
std::wstring_view ResourceText(UINT stringId);

// The same, copied.
std::wstring LoadResourceString(UINT stringId);

}  // namespace ui
