// Wine's mount manager's define-drive request, the way Wine's own tools give a
// drive letter to a Unix folder: it defines or re-types a letter at once and
// announces nothing.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace camtune::hotplug {

// Gives `letter` the drive type `type` (a DRIVE_* value; 0 lets the mount
// manager decide), the Unix folder `mountFolder` and the Unix device file
// `device` (may be empty). False when the request fails.
bool DefineUnixDrive(wchar_t letter, UINT type, const std::string& mountFolder,
                     const std::string& device);

// Removes the letter's definition (the request with type DRIVE_NO_ROOT_DIR).
bool RemoveUnixDrive(wchar_t letter);

// Makes a plugged card read DRIVE_REMOVABLE, as a card reads on Windows, where
// Wine would report it fixed: a hidden topmost window on a thread of its own
// gets the system's arrival notice before the program's window does, and
// re-types the letter there. Before the card is unplugged, HandBack() gives the
// letter back to the mount manager's volume, or the removal would not be
// announced.
class RemovableOnArrival {
 public:
  RemovableOnArrival(wchar_t letter, std::string mountFolder, std::string device);
  ~RemovableOnArrival();
  RemovableOnArrival(const RemovableOnArrival&) = delete;
  RemovableOnArrival& operator=(const RemovableOnArrival&) = delete;

  // The window exists and listens.
  bool Listening() const { return window_.load() != nullptr; }
  // The arrival came and the letter was re-typed.
  bool Retyped() const { return retyped_.load(); }
  // Called by the end at the latest.
  bool HandBack();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Run();

  const wchar_t letter_;
  const std::string mountFolder_;
  const std::string device_;
  std::atomic<HWND> window_{nullptr};
  std::atomic<bool> retyped_{false};
  std::atomic<bool> failed_{false};
  bool handedBack_ = false;
  std::thread thread_;
};

}  // namespace camtune::hotplug
