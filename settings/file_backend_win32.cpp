// The file backend on Windows: the one file in settings/ that speaks Win32.
#include <windows.h>

#include <cstdint>
#include <utility>

#include "settings/error_causes.h"
#include "settings/file_backend.h"
#include "settings/folder_win32.h"
#include "settings/unique_handle.h"
#include "text/wide.h"

namespace camtune {
namespace {

IoError Win32Failure(DWORD code) {
  const bool taken = code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS;
  return IoError{static_cast<int>(code), DescribeSystemError(static_cast<int>(code)), taken};
}

IoResult LastError() {
  return Win32Failure(GetLastError());
}

const wchar_t* Wide(const SystemPath& path) {
  return path.c_str();
}

// A missing drive shows up as "file/path not found", which would send the user
// looking for a folder; say instead that the drive is not there.
DWORD RefineNotFound(const SystemPath& path, DWORD code) {
  const bool notFound = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
  const std::wstring& text = path;
  if (!notFound || text.size() < 3 || text[1] != L':') return code;
  const std::wstring root = text.substr(0, 3);
  return GetDriveTypeW(root.c_str()) == DRIVE_NO_ROOT_DIR ? ERROR_INVALID_DRIVE : code;
}

// Replacing a file that another program holds open fails with "access is
// denied", which would send the user looking at permissions, and so does a
// folder of that name. An open of the target for deletion tells the cases
// apart: it meets a sharing violation whenever the holder did not share
// deletion, which editors and viewers sharing only reading do not.
DWORD RefineReplaceFailure(const SystemPath& target, DWORD code) {
  if (code != ERROR_ACCESS_DENIED) return code;
  if (IsFolder(Wide(target))) return kFolderInTheWay;
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const UniqueHandle probe(CreateFileW(Wide(target), DELETE, kShareAll, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
  const bool held = !probe && GetLastError() == ERROR_SHARING_VIOLATION;
  return held ? ERROR_SHARING_VIOLATION : code;
}

// Indexers, virus scanners and other writers of the same card hold a file for
// moments at a time; a replace that meets one is tried again for about a second.
constexpr int kReplaceAttempts = 20;
constexpr DWORD kReplacePauseMs = 50;

// How long a temporary file must have gone unwritten to count as left over.
constexpr std::int64_t kStaleAfterSeconds = 60;

std::int64_t AgeInSeconds(const FILETIME& time) {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  auto ticks = [](const FILETIME& t) {
    return (static_cast<std::int64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return (ticks(now) - ticks(time)) / 10'000'000;  // FILETIME counts 100 ns
}

bool MayClearSoon(DWORD code) {
  return code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED ||
         code == ERROR_LOCK_VIOLATION;
}

class Win32NewFile : public NewFile {
 public:
  explicit Win32NewFile(UniqueHandle handle) : handle_(std::move(handle)) {}

  // One WriteFile, as the text is a few dozen bytes; a partial write is left
  // for the caller to report.
  IoResult Write(std::string_view bytes, std::size_t& written) override {
    DWORD done = 0;
    const DWORD size = static_cast<DWORD>(bytes.size());
    const BOOL ok = WriteFile(handle_.get(), bytes.data(), size, &done, nullptr);
    written = done;
    return ok ? IoResult() : LastError();
  }

  IoResult Flush() override { return FlushFileBuffers(handle_.get()) ? IoResult() : LastError(); }

  IoResult Close() override { return handle_.Close() ? IoResult() : LastError(); }

  // Windows files carry attributes, not permission bits; the new file keeps
  // the ones it was made with.
  void MatchModeOf(const SystemPath&) override {}

 private:
  UniqueHandle handle_;
};

class Win32FileBackend : public FileBackend {
 public:
  IoResult FullPath(const SystemPath& path, SystemPath& full) override {
    const DWORD size = GetFullPathNameW(Wide(path), 0, nullptr, nullptr);
    if (size == 0) return LastError();
    std::wstring text(size, L'\0');
    const DWORD length = GetFullPathNameW(Wide(path), size, text.data(), nullptr);
    if (length == 0) return LastError();
    if (length >= size) return Win32Failure(ERROR_FILENAME_EXCED_RANGE);
    text.resize(length);
    full = std::move(text);
    return {};
  }

  IoResult ToAnsi(std::u16string_view text, std::string& bytes) override {
    bytes.clear();
    if (text.empty()) return {};
    const std::wstring wide = ToWide(text);
    const int length = static_cast<int>(wide.size());
    const int size =
        WideCharToMultiByte(CP_THREAD_ACP, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (size == 0) return LastError();
    bytes.resize(static_cast<std::size_t>(size));
    if (WideCharToMultiByte(CP_THREAD_ACP, 0, wide.data(), length, bytes.data(), size, nullptr,
                            nullptr) == 0) {
      return LastError();
    }
    return {};
  }

  // Share mode 0: nobody else can open the file while it is being written.
  IoResult CreateNew(const SystemPath& path, std::unique_ptr<NewFile>& file) override {
    UniqueHandle handle(CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle) return Win32Failure(RefineNotFound(path, GetLastError()));
    file = std::make_unique<Win32NewFile>(std::move(handle));
    return {};
  }

  IoResult Replace(const SystemPath& from, const SystemPath& to) override {
    constexpr DWORD kFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    for (int attempt = 1;; ++attempt) {
      if (MoveFileExW(Wide(from), Wide(to), kFlags)) return {};
      const DWORD code = RefineReplaceFailure(to, GetLastError());
      if (!MayClearSoon(code) || attempt == kReplaceAttempts) return Win32Failure(code);
      Sleep(kReplacePauseMs);
    }
  }

  void Remove(const SystemPath& path) override { DeleteFileW(Wide(path)); }

  // A writer holds its temporary file open without sharing, and such a file
  // cannot be deleted. Between closing it and moving it into place, though, a
  // writer holds nothing: only a file left untouched for a while is taken for
  // a leftover.
  void RemoveStale(const SystemPath& path) override {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(Wide(path), GetFileExInfoStandard, &data)) return;
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return;
    if (AgeInSeconds(data.ftLastWriteTime) >= kStaleAfterSeconds) DeleteFileW(Wide(path));
  }

  // By the rule of RemoveStale: a file written to within the last minute may
  // be a running write's, between its close and its move into place.
  NameHolder HolderOf(const SystemPath& path) override {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(Wide(path), GetFileExInfoStandard, &data)) {
      const DWORD code = GetLastError();
      const bool gone = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
      return gone ? NameHolder::Nothing : NameHolder::RunningWrite;
    }
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return NameHolder::Folder;
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return NameHolder::Other;
    const bool recent = AgeInSeconds(data.ftLastWriteTime) < kStaleAfterSeconds;
    return recent ? NameHolder::RunningWrite : NameHolder::Leftover;
  }

  void Pause(std::chrono::milliseconds length) override {
    Sleep(static_cast<DWORD>(length.count()));
  }
};

}  // namespace

std::unique_ptr<FileBackend> MakeSystemFileBackend() {
  return std::make_unique<Win32FileBackend>();
}

// The Win32 clock rather than the C runtime's localtime: under Wine the two
// can disagree about the time zone, and the Win32 one is what the system shows.
LocalTime CurrentLocalTime() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace camtune
