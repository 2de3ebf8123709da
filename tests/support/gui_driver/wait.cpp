/*
 * Polls a condition against the steady clock, so a change of the system time cannot stretch or
 * shorten a wait.
 */
#include "wait.h"

#include <windows.h>

namespace camtune::gui {

namespace {
constexpr DWORD kPollIntervalMs = 10;
}

bool WaitUntil(const std::function<bool()>& done, milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    Sleep(kPollIntervalMs);
  }
  // With a zero timeout this is the only check.
  return done();
}

}  // namespace camtune::gui
