// Bounded polling: GUI tests wait for a window or a state, never for a fixed time.
#pragma once

#include <chrono>
#include <functional>

namespace camtune::gui {

using std::chrono::milliseconds;

// Long enough for a loaded machine running several Wine programs at once.
inline constexpr milliseconds kDefaultTimeout{10'000};

// Wine starts a fresh process in a few hundred milliseconds, but a cold
// wineserver or a busy machine can take several seconds.
inline constexpr milliseconds kLaunchTimeout{30'000};

// Calls `done` every few milliseconds until it returns true or `timeout` has
// passed; it is always called once more at the deadline. Returns its last result.
bool WaitUntil(const std::function<bool()>& done, milliseconds timeout = kDefaultTimeout);

}  // namespace camtune::gui
