// Windows side of watch: the system's volume notices reach a hidden top-level
// window (a message-only window gets no broadcasts), and Ctrl+C reaches a
// console handler that asks the same message loop to stop.
#include <windows.h>

#include <dbt.h>

#include <atomic>
#include <utility>

#include "cli/cards/card_events.h"
#include "settings/error_causes.h"
#include "settings/unique_handle.h"

namespace camtune::cli {
namespace {

constexpr wchar_t kWindowClass[] = L"camtune-cli volume notices";
constexpr UINT kVolumesChanged = WM_APP + 1;
constexpr UINT kStop = WM_APP + 2;

// The console handler runs on a thread of its own and takes no context, so the
// window it wakes has to be reachable from here: at most one watch at a time.
std::atomic<HWND> g_watchWindow{nullptr};
std::atomic<bool> g_stopAsked{false};
// Set once the watch has ended: closing the console ends the process as soon
// as the handler returns, so the handler waits for the card in hand first.
std::atomic<HANDLE> g_watchEnded{nullptr};

// The system allows a close handler about five seconds.
constexpr DWORD kCloseGraceMs = 4000;

// Ctrl+C and Ctrl+Break end the watch between cards; the handler only asks,
// the loop decides when.
BOOL WINAPI OnConsoleControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) {
    return FALSE;
  }
  g_stopAsked = true;
  if (const HWND window = g_watchWindow.load()) PostMessageW(window, kStop, 0, 0);
  if (event == CTRL_CLOSE_EVENT) {
    if (const HANDLE ended = g_watchEnded.load()) WaitForSingleObject(ended, kCloseGraceMs);
  }
  return TRUE;
}

LRESULT CALLBACK VolumeNoticeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DEVICECHANGE) {
    // The broadcast is sent, not posted, so GetMessage would not return for
    // it: post a message of our own to wake the loop. Answer at once, since
    // the sender waits for every window in turn.
    if (wParam == DBT_DEVICEARRIVAL || wParam == DBT_DEVICEREMOVECOMPLETE) {
      PostMessageW(window, kVolumesChanged, 0, 0);
    }
    return TRUE;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// What failed, and why in the words every command uses.
std::string Cause(std::string_view what) {
  return std::string(what) + ": " + DescribeLastSystemError();
}

class WindowClass {
 public:
  WindowClass() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = VolumeNoticeProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    registered_ = RegisterClassW(&windowClass) != 0;
  }
  WindowClass(const WindowClass&) = delete;
  WindowClass& operator=(const WindowClass&) = delete;
  ~WindowClass() {
    if (registered_) UnregisterClassW(kWindowClass, GetModuleHandleW(nullptr));
  }
  bool registered() const { return registered_; }

 private:
  bool registered_ = false;
};

class VolumeNotices : public CardEvents {
 public:
  VolumeNotices(std::unique_ptr<WindowClass> windowClass, HWND window)
      : windowClass_(std::move(windowClass)), window_(window) {
    g_stopAsked = false;
    g_watchWindow = window_;
    g_watchEnded = ended_.get();
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
  }
  VolumeNotices(const VolumeNotices&) = delete;
  VolumeNotices& operator=(const VolumeNotices&) = delete;
  ~VolumeNotices() override {
    // A close handler waiting on the event lets the process end from here on.
    SetEvent(ended_.get());
    SetConsoleCtrlHandler(OnConsoleControl, FALSE);
    g_watchWindow = nullptr;
    g_watchEnded = nullptr;
    DestroyWindow(window_);
  }

  CardListing Cards() override {
    std::vector<Volume> cards = FindCards();
    return {cards, cards};
  }

  bool WaitForChange() override {
    MSG message;
    while (!g_stopAsked) {
      if (GetMessageW(&message, nullptr, 0, 0) <= 0) return false;
      if (message.message == kVolumesChanged) return !g_stopAsked;
      DispatchMessageW(&message);
    }
    return false;
  }

  bool StopAsked() override { return g_stopAsked; }

 private:
  std::unique_ptr<WindowClass> windowClass_;
  HWND window_;
  UniqueHandle ended_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

}  // namespace

std::unique_ptr<CardEvents> WatchSystemCards(std::string& error) {
  auto windowClass = std::make_unique<WindowClass>();
  if (!windowClass->registered()) {
    error = Cause("cannot register the window class for volume notices");
    return nullptr;
  }
  // Hidden, top-level (no parent, not HWND_MESSAGE): broadcasts reach it.
  const HWND window = CreateWindowExW(0, kWindowClass, L"camtune-cli", WS_POPUP, 0, 0, 0, 0,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) {
    error = Cause("cannot create the window for volume notices");
    return nullptr;
  }
  return std::make_unique<VolumeNotices>(std::move(windowClass), window);
}

}  // namespace camtune::cli
