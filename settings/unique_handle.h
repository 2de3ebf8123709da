// The owner of what the system hands out to be closed: a file descriptor on
// POSIX, a kernel HANDLE on Windows. Each platform has one owner, and every
// part of camtune, its test programs and their driver included, closes through
// it. Header-only, as some of those programs link nothing else of camtune.
#pragma once

#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace camtune {

// Owns one value of a kind that Kind describes: its empty value, which values
// hold something, and how to close one.
template <class Kind>
class UniqueOwner {
 public:
  using Value = typename Kind::Value;

  UniqueOwner() = default;
  explicit UniqueOwner(Value value) : value_(value) {}
  UniqueOwner(UniqueOwner&& other) noexcept : value_(other.Release()) {}
  UniqueOwner& operator=(UniqueOwner&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  ~UniqueOwner() { Close(); }

  Value get() const { return value_; }
  explicit operator bool() const { return Kind::Holds(value_); }

  // Gives the value up without closing it.
  Value Release() { return std::exchange(value_, Kind::kEmpty); }
  void Reset(Value value = Kind::kEmpty) {
    Close();
    value_ = value;
  }
  // False when the system refused to close it (errno or GetLastError() says
  // why); the value is given up either way.
  bool Close() {
    const Value value = Release();
    return !Kind::Holds(value) || Kind::Close(value);
  }

 private:
  Value value_ = Kind::kEmpty;
};

#ifdef _WIN32

// Calls report a failed open in one of two ways (CreateFileW with
// INVALID_HANDLE_VALUE, OpenProcess or CreateEventW with nullptr); either is
// "no handle", so the caller can hand over what it got.
struct KernelHandle {
  using Value = HANDLE;
  static constexpr HANDLE kEmpty = nullptr;
  static bool Holds(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
  static bool Close(HANDLE handle) { return CloseHandle(handle) != 0; }
};
using UniqueHandle = UniqueOwner<KernelHandle>;

#else

// Calls report a failed open with a negative descriptor. A failed close still
// leaves the descriptor unusable, as POSIX says.
struct FileDescriptor {
  using Value = int;
  static constexpr int kEmpty = -1;
  static bool Holds(int fd) { return fd >= 0; }
  static bool Close(int fd) { return ::close(fd) == 0; }
};
using UniqueFd = UniqueOwner<FileDescriptor>;

#endif

}  // namespace camtune
