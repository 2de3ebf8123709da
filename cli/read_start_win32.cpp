// Reading on Windows: the type is asked first, as a folder would otherwise
// only say "access is denied" when opened.
#include <windows.h>

#include <utility>

#include "cli/read_start.h"
#include "settings/unique_handle.h"
#include "settings/utf8.h"

namespace camtune::cli {
namespace {

[[noreturn]] void FailWithLastError() {
  const DWORD code = GetLastError();
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string words(reinterpret_cast<const char16_t*>(text), length);
  LocalFree(text);
  while (!words.empty() && (words.back() == u'\n' || words.back() == u'\r' || words.back() == u'.')) {
    words.pop_back();
  }
  throw ReadError(words.empty() ? "system error " + std::to_string(code) : ToUtf8(words));
}

}  // namespace

std::string ReadStart(const std::filesystem::path& file, std::size_t limit) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw ReadError(kFolderNotFile);
  }
  const UniqueHandle handle(CreateFileW(file.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle) FailWithLastError();
  if (GetFileType(handle.get()) != FILE_TYPE_DISK) throw ReadError(kNotRegularFile);
  std::string bytes(limit, '\0');
  DWORD got = 0;
  if (!ReadFile(handle.get(), bytes.data(), static_cast<DWORD>(limit), &got, nullptr)) {
    FailWithLastError();
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace camtune::cli
