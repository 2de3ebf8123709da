#include "host_path.h"

#include <windows.h>

#include <algorithm>

namespace camtune::gui {

std::wstring WindowsPathFromHost(std::string_view path) {
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(), size);
  if (wide.starts_with(L'/')) {
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    wide.insert(0, L"Z:");
  }
  return wide;
}

}  // namespace camtune::gui
