// A program under test, started in its own process and ended with the object.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/unique_handle.h"
#include "wait.h"

namespace camtune::gui {

struct LaunchOptions {
  std::wstring exe;                // Windows path of the program
  std::wstring workDir;            // its current directory; empty: the caller's
  std::vector<std::wstring> args;  // command-line arguments after the program name
  // Variables set (or replaced) in the environment the program inherits.
  // Under Wine this does not choose the program's locale: a Wine process takes
  // its user-interface language from the Unix environment of the Wine process
  // that started it. To drive the program in another language, run the test
  // program itself with LANG (and LOCPATH) set.
  std::vector<std::pair<std::wstring, std::wstring>> env;
  // When not empty, the program's standard output and error go to this file,
  // created anew. Its C runtime flushes the stream only when it exits normally.
  std::wstring stdoutPath;
};

class LaunchedApp {
 public:
  // Starts the program; throws std::runtime_error when it cannot be started.
  explicit LaunchedApp(const LaunchOptions& options);
  // Terminates the program if it is still running, so that a failed test
  // leaves no window behind for the next one.
  ~LaunchedApp();

  LaunchedApp(const LaunchedApp&) = delete;
  LaunchedApp& operator=(const LaunchedApp&) = delete;

  DWORD ProcessId() const { return processId_; }
  HANDLE Process() const { return process_.get(); }
  bool IsRunning() const;

  // The program's visible, unowned top-level dialog, or nullptr on timeout.
  HWND WaitForMainWindow(milliseconds timeout = kLaunchTimeout) const;

  // The exit code once the process has ended, or nothing on timeout.
  std::optional<DWORD> WaitForExit(milliseconds timeout = kDefaultTimeout) const;

 private:
  UniqueHandle process_;
  DWORD processId_ = 0;
};

}  // namespace camtune::gui
