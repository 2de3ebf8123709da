// Paths as the platform holds them: UTF-16 on Windows, bytes elsewhere.
//
// On Windows the writer keeps to plain wide strings: std::filesystem::path
// would link libstdc++'s path code and, through it, the C++ locale machinery,
// which together are several times the size of camtune.exe. A
// std::filesystem::path converts to SystemPath by itself (its native string),
// so callers that have one pass it as it is.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "text/utf8.h"
#include "text/wide.h"

namespace camtune {

#ifdef _WIN32
using SystemPath = std::wstring;
#else
using SystemPath = std::filesystem::path;
#endif

// A path from the program's own UTF-16 text (file names it makes up).
inline SystemPath NativePath(std::u16string_view text) {
#ifdef _WIN32
  return ToWide(text);
#else
  return ToUtf8(text);
#endif
}

#ifdef _WIN32
inline bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The folder holding path: "E:\" for "E:\KVXconfig.bin", "C:\dir" for
// "C:\dir\KVXconfig.bin" (a root keeps its separator, as for
// std::filesystem::path); empty for a bare name.
inline SystemPath ParentOf(const SystemPath& path) {
  const std::size_t cut = path.find_last_of(L"\\/");
  if (cut == SystemPath::npos) return {};
  const bool root = cut == 0 || path[cut - 1] == L':' || IsSeparator(path[cut - 1]);
  return path.substr(0, root ? cut + 1 : cut);
}

inline SystemPath JoinPath(const SystemPath& folder, const SystemPath& name) {
  if (folder.empty()) return name;
  SystemPath joined = folder;
  if (!IsSeparator(joined.back())) joined += L'\\';
  return joined += name;
}
#else
inline SystemPath ParentOf(const SystemPath& path) { return path.parent_path(); }
inline SystemPath JoinPath(const SystemPath& folder, const SystemPath& name) { return folder / name; }
#endif

}  // namespace camtune
