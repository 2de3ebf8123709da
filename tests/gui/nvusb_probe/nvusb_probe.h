// The stand-in camera library leaves this file beside itself when a process
// loads it, so a test can tell whether and from where the program loaded it.
#pragma once

namespace camtune::gui {

inline constexpr wchar_t kLoadedMarker[] = L"NvUSB.loaded";

}  // namespace camtune::gui
