// Reading on Windows: the type is asked first, as a folder would otherwise
// only say "access is denied" when opened.
#include <windows.h>

#include <utility>

#include "cli/read_start.h"
#include "settings/folder_win32.h"
#include "text/utf8.h"
#include "text/wide.h"

namespace camtune::cli {
namespace {

// Must run straight after the failed call, before another call can replace the last error. If the
// system has no message for the code, length is 0 and the number is reported instead.
[[noreturn]] void FailWithLastError() {
  const DWORD code = GetLastError();
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string words = FromWide({text, length});
  LocalFree(text);
  while (!words.empty() && (words.back() == u'\n' || words.back() == u'\r' || words.back() == u'.')) {
    words.pop_back();
  }
  throw ReadError(words.empty() ? "system error " + std::to_string(code) : ToUtf8(words));
}

// Closes the file on each way out of ReadStart, throws included. The test is against
// INVALID_HANDLE_VALUE because CreateFileW reports failure with that and not with null.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace

std::string ReadStart(const std::filesystem::path& file, std::size_t limit) {
  if (IsFolder(file.c_str())) throw ReadError(kFolderNotFile);
  const Handle handle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (handle.get() == INVALID_HANDLE_VALUE) FailWithLastError();
  // Devices and pipes can be opened by name too; refusing them before ReadFile avoids waiting on
  // one for input.
  if (GetFileType(handle.get()) != FILE_TYPE_DISK) throw ReadError(kNotRegularFile);
  std::string bytes(limit, '\0');
  DWORD got = 0;
  if (!ReadFile(handle.get(), bytes.data(), static_cast<DWORD>(limit), &got, nullptr)) {
    FailWithLastError();
  }
  // A file shorter than limit yields fewer bytes, an empty one none; the zero padding must not
  // pass for content.
  bytes.resize(got);
  return bytes;
}

}  // namespace camtune::cli
