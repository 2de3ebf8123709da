// Paths handed over by the build (Unix paths when it ran on Linux) turned into
// paths a Windows program under Wine can open.
#pragma once

#include <string>
#include <string_view>

namespace camtune::gui {

// "/a/b.exe" becomes "Z:\a\b.exe" (Wine maps Z: to the Unix root); a path that
// is already a Windows path is only converted to UTF-16.
std::wstring WindowsPathFromHost(std::string_view path);

}  // namespace camtune::gui
