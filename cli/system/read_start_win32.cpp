// Reading on Windows: the type is asked first, as a folder would otherwise
// only say "access is denied" when opened.
#include <windows.h>

#include <utility>

#include "cli/system/read_start.h"
#include "settings/error_causes.h"
#include "settings/folder_win32.h"
#include "settings/unique_handle.h"

namespace camtune::cli {
namespace {

[[noreturn]] void FailWithLastError() {
  throw ReadError(DescribeLastSystemError());
}

}  // namespace

std::string ReadStart(const std::filesystem::path& file, std::size_t limit) {
  if (IsFolder(file.c_str())) throw ReadError(kFolderNotFile);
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
