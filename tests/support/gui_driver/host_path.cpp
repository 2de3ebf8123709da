/*
 * Converts a path to UTF-16 and, only when it begins with a slash, rewrites it for drive Z:.
 */
#include "host_path.h"

#include <algorithm>

#include "text/wide.h"

namespace camtune::gui {

std::wstring WindowsPathFromHost(std::string_view path) {
  std::wstring wide = Utf8ToWide(path);
  if (wide.starts_with(L'/')) {
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    wide.insert(0, L"Z:");
  }
  return wide;
}

}  // namespace camtune::gui
