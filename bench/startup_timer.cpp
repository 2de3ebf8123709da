// Times programs from process creation until their main window is visible.
//
//   startup_timer RUNS PROGRAM_A PROGRAM_B
//
// Runs A and B alternately (A first in odd rounds, B first in even ones, so
// that neither always profits from a warm cache), RUNS times each, closing
// each window before the next start. Prints both medians, the median of the
// per-round ratios A / B and their quartiles.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "settings/unique_handle.h"

namespace {

constexpr DWORD kPollSleepMs = 1;
constexpr double kGiveUpSeconds = 60.0;
constexpr DWORD kExitWaitMs = 10000;

class Stopwatch {
 public:
  Stopwatch() {
    QueryPerformanceFrequency(&frequency_);
    QueryPerformanceCounter(&start_);
  }
  double Seconds() const {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart - start_.QuadPart) /
           static_cast<double>(frequency_.QuadPart);
  }

 private:
  LARGE_INTEGER frequency_;
  LARGE_INTEGER start_;
};

struct Search {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK MatchMainWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (owner != search->processId || !IsWindowVisible(window) || wcscmp(className, L"#32770") != 0) {
    return TRUE;
  }
  search->found = window;
  return FALSE;
}

HWND VisibleMainWindow(DWORD processId) {
  Search search{processId, nullptr};
  EnumWindows(MatchMainWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Seconds from CreateProcess until the main window is visible; the program
// is closed again before returning.
std::optional<double> TimeStartup(const wchar_t* program) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  std::wstring commandLine = std::wstring(L"\"") + program + L"\"";
  const Stopwatch watch;
  if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info)) {
    return std::nullopt;
  }
  const camtune::UniqueHandle thread(info.hThread);
  const camtune::UniqueHandle process(info.hProcess);
  HWND window = nullptr;
  while ((window = VisibleMainWindow(info.dwProcessId)) == nullptr &&
         watch.Seconds() < kGiveUpSeconds) {
    Sleep(kPollSleepMs);
  }
  const double seconds = watch.Seconds();
  if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.get(), kExitWaitMs) != WAIT_OBJECT_0) {
    TerminateProcess(process.get(), 1);
  }
  if (window == nullptr) return std::nullopt;
  return seconds;
}

// The value below which `fraction` of the values lie, interpolated.
double Quantile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const double position = fraction * static_cast<double>(values.size() - 1);
  const size_t below = static_cast<size_t>(position);
  const size_t above = std::min(below + 1, values.size() - 1);
  const double weight = position - static_cast<double>(below);
  return values[below] * (1 - weight) + values[above] * weight;
}

double Median(const std::vector<double>& values) {
  return Quantile(values, 0.5);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fwprintf(stderr, L"usage: startup_timer RUNS PROGRAM_A PROGRAM_B\n");
    return 2;
  }
  const int runs = std::max(1, _wtoi(argv[1]));
  const wchar_t* programs[2] = {argv[2], argv[3]};
  std::vector<double> times[2];
  std::vector<double> ratios;
  for (int round = 0; round < runs; ++round) {
    double seconds[2] = {};
    for (int turn = 0; turn < 2; ++turn) {
      const int which = (round + turn) % 2;
      const auto measured = TimeStartup(programs[which]);
      if (!measured) {
        std::fwprintf(stderr, L"startup_timer: %ls did not show its window\n", programs[which]);
        return 1;
      }
      seconds[which] = *measured;
      times[which].push_back(*measured);
    }
    ratios.push_back(seconds[0] / seconds[1]);
  }
  std::printf("runs each:          %d\n", runs);
  std::printf("median A:           %.1f ms\n", Median(times[0]) * 1000);
  std::printf("median B:           %.1f ms\n", Median(times[1]) * 1000);
  std::printf("median ratio A / B: %.3f\n", Median(ratios));
  // How far single rounds scatter: a wide spread asks for more runs or a quieter machine.
  std::printf("ratio quartiles:    %.3f .. %.3f\n", Quantile(ratios, 0.25), Quantile(ratios, 0.75));
  return 0;
}
