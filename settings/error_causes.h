// Turning a system error code into the words a user reads: one table per
// platform, shared by the writer, every command of the command line and the
// window, so that one cause reads the same wherever it is met.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace camtune {

struct ErrorCause {
  int code;
  std::string_view words;  // the cause as a message gives it after a colon, e.g. "access is denied"
};

// The words the table gives for code, or a generic text carrying the number.
std::string DescribeError(std::span<const ErrorCause> table, int code);

// The words for one of this platform's error codes: an errno value on POSIX, a
// GetLastError() code on Windows. Built per platform: error_causes_posix.cpp,
// error_causes_win32.cpp.
std::string DescribeSystemError(int code);

// The words for the error the calling thread's last failed system call left
// (errno on POSIX, GetLastError() on Windows).
std::string DescribeLastSystemError();

#ifdef _WIN32
// ERROR_DIRECTORY_NOT_SUPPORTED, which mingw-w64's headers lack: what a
// replace reports when a folder has the config file's name.
inline constexpr int kFolderInTheWay = 336;
#endif

}  // namespace camtune
