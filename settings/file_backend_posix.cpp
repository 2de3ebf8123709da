// The file backend on POSIX systems, where paths are byte strings.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <utility>

#include "settings/errno_causes.h"
#include "settings/error_causes.h"
#include "settings/file_backend.h"
#include "settings/unique_handle.h"
#include "text/utf8.h"

namespace camtune {
namespace {

namespace fs = std::filesystem;

}  // namespace

bool FolderSyncFailureMatters(int code) {
  return code != EINVAL && code != ENOTSUP && code != EOPNOTSUPP;
}

namespace {

IoError ErrnoFailure(int code) {
  return IoError{code, DescribeSystemError(code), code == EEXIST};
}

IoResult LastError() {
  return ErrnoFailure(errno);
}

// Where the backend's paths lead: the working directory, or an open folder
// whose files are reached through its descriptor whatever its path names by
// now. The descriptor is borrowed; its owner outlives every backend and file
// that uses it.
struct Folder {
  int fd = AT_FDCWD;
  fs::path path;

  // What to hand the system for a path: the path itself, or its name in the
  // open folder. A path outside that folder is refused, never looked up by path.
  IoResult NameOf(const fs::path& full, fs::path& name) const {
    if (fd == AT_FDCWD) {
      name = full;
      return {};
    }
    if (full.parent_path() != path || !full.has_filename()) return ErrnoFailure(EXDEV);
    name = full.filename();
    return {};
  }
};

// While it exists it holds an exclusive lock on the file through a second
// descriptor, so that the lock outlives Close() and lasts through the rename:
// other writers take an unlocked temporary file for one left behind.
class PosixNewFile : public NewFile {
 public:
  PosixNewFile(UniqueFd fd, UniqueFd lockFd, Folder folder)
      : fd_(std::move(fd)), lockFd_(std::move(lockFd)), folder_(std::move(folder)) {}

  IoResult Write(std::string_view bytes, std::size_t& written) override {
    written = 0;
    while (written < bytes.size()) {
      const ssize_t n = ::write(fd_.get(), bytes.data() + written, bytes.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return LastError();
      if (n == 0) break;  // the caller reports the short write
      written += static_cast<std::size_t>(n);
    }
    return {};
  }

  IoResult Flush() override { return ::fsync(fd_.get()) == 0 ? IoResult() : LastError(); }

  IoResult Close() override { return fd_.Close() ? IoResult() : LastError(); }

  // The old file's permission bits, read-only ones too: a 0444 file does not
  // stop its replacement (a rename asks only the folder), and whoever made it
  // read-only meant it to stay so. Set-id and sticky bits are not carried, and
  // the owner may always read it, as watch reads each card's file back. The
  // call is skipped when nothing changes: FAT takes little besides the
  // read-only bit and refuses the rest.
  void MatchModeOf(const fs::path& existing) override {
    fs::path name;
    struct stat old {
    }, made{};
    if (folder_.NameOf(existing, name)) return;
    if (::fstatat(folder_.fd, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(old.st_mode)) {
      return;
    }
    if (::fstat(fd_.get(), &made) != 0) return;
    const mode_t kept = (old.st_mode & 0777) | S_IRUSR;
    if ((made.st_mode & 07777) != kept) ::fchmod(fd_.get(), kept);
  }

 private:
  UniqueFd fd_;
  UniqueFd lockFd_;
  Folder folder_;
};

// getcwd fails when the working directory was removed or its path is longer
// than PATH_MAX; a relative path must then fail too, not be resolved against
// the root or anywhere else.
IoResult WorkingDirectory(fs::path& folder) {
  char buffer[PATH_MAX];
  if (::getcwd(buffer, sizeof buffer) == nullptr) {
    if (errno == ENOENT) return IoError{ENOENT, "the current folder no longer exists"};
    return LastError();
  }
  folder = buffer;
  return {};
}

// fsync on the folder makes a rename inside it durable, as a write-through
// move does on Windows. A folder we may not open for reading still took the
// rename, and some file systems cannot sync a folder and say so; any other
// failure means the rename may not be on the medium.
IoResult SyncFolder(int fd) {
  if (fd < 0 || ::fsync(fd) == 0) return {};
  return FolderSyncFailureMatters(errno) ? LastError() : IoResult();
}

IoResult SyncFolderOf(const fs::path& path) {
  const UniqueFd fd(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return SyncFolder(fd.get());
}

// An exclusive lock on an open file without waiting; false while someone else holds one.
bool TryLock(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether fd still is the file that name in folder names (no one removed or replaced it).
bool StillNamedBy(int fd, int folder, const fs::path& name) {
  struct stat opened {
  }, named{};
  return ::fstat(fd, &opened) == 0 &&
         ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         SameFile(opened, named);
}

// Paths name files from the working directory, or, given an open folder, a
// file in that folder whatever its path names by now: a card pulled or
// swapped under the same mount point then fails instead of sending the file
// to whatever that place shows.
class PosixFileBackend : public FileBackend {
 public:
  PosixFileBackend() = default;
  PosixFileBackend(int folder, fs::path folderPath) : folder_{folder, std::move(folderPath)} {}

  IoResult FullPath(const fs::path& path, fs::path& full) override {
    if (folder_.fd != AT_FDCWD) {
      full = path;
      return {};
    }
    fs::path folder = path.parent_path();
    if (path.is_relative()) {
      fs::path working;
      if (IoResult error = WorkingDirectory(working)) return error;
      folder = working / folder;
    }
    // The folder through realpath so that the name shown is the real one; a
    // folder that does not exist is shown as given, made absolute.
    if (char* real = ::realpath(folder.c_str(), nullptr)) {
      folder = real;
      std::free(real);
    }
    full = folder / path.filename();
    return {};
  }

  // The config text is digits and line feeds, ASCII by construction, and ASCII
  // reads the same in every ANSI code page; any other character is refused
  // rather than guessed at.
  IoResult ToAnsi(std::u16string_view text, std::string& bytes) override {
    bytes.clear();
    for (const char16_t c : text) {
      if (c > 0x7F) return ErrnoFailure(EILSEQ);
      bytes.push_back(static_cast<char>(c));
    }
    return {};
  }

  // O_EXCL guarantees the file is ours. The lock is taken after the create, so
  // another writer clearing stale files may lock and remove it in between: it
  // is then no longer named by path, and the name counts as taken.
  IoResult CreateNew(const fs::path& path, std::unique_ptr<NewFile>& file) override {
    fs::path name;
    if (IoResult error = folder_.NameOf(path, name)) return error;
    UniqueFd fd(::openat(folder_.fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd) return LastError();
    UniqueFd lockFd(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
    if (!lockFd) return LastError();
    while (::flock(lockFd.get(), LOCK_EX) != 0) {
      if (errno != EINTR) return LastError();
    }
    if (!StillNamedBy(fd.get(), folder_.fd, name)) return ErrnoFailure(EEXIST);
    file = std::make_unique<PosixNewFile>(std::move(fd), std::move(lockFd), folder_);
    return {};
  }

  IoResult Replace(const fs::path& from, const fs::path& to) override {
    fs::path fromName, toName;
    if (IoResult error = folder_.NameOf(from, fromName)) return error;
    if (IoResult error = folder_.NameOf(to, toName)) return error;
    if (::renameat(folder_.fd, fromName.c_str(), folder_.fd, toName.c_str()) != 0)
      return LastError();
    return folder_.fd == AT_FDCWD ? SyncFolderOf(to) : SyncFolder(folder_.fd);
  }

  void Remove(const fs::path& path) override {
    fs::path name;
    if (!folder_.NameOf(path, name)) ::unlinkat(folder_.fd, name.c_str(), 0);
  }

  // Non-blocking, so that a named pipe of that name cannot stall the write.
  // Only a regular file that nobody holds locked, and that path still names
  // once locked, is removed.
  void RemoveStale(const fs::path& path) override {
    fs::path name;
    if (folder_.NameOf(path, name)) return;
    const UniqueFd fd(
        ::openat(folder_.fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!fd || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    if (TryLock(fd.get()) && StillNamedBy(fd.get(), folder_.fd, name)) {
      ::unlinkat(folder_.fd, name.c_str(), 0);
    }
  }

  // By the rule of RemoveStale: a regular file someone holds locked is a
  // running write's; one nobody holds is left over (RemoveStale could not
  // remove it, or it came after).
  NameHolder HolderOf(const fs::path& path) override {
    fs::path name;
    struct stat info {};
    if (folder_.NameOf(path, name) ||
        ::fstatat(folder_.fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      return NameHolder::Nothing;
    }
    if (S_ISDIR(info.st_mode)) return NameHolder::Folder;
    if (!S_ISREG(info.st_mode)) return NameHolder::Other;
    const UniqueFd fd(
        ::openat(folder_.fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd) return NameHolder::Leftover;
    return TryLock(fd.get()) ? NameHolder::Leftover : NameHolder::RunningWrite;
  }

  void Pause(std::chrono::milliseconds length) override { std::this_thread::sleep_for(length); }

 private:
  Folder folder_;
};

}  // namespace

std::unique_ptr<FileBackend> MakeSystemFileBackend() {
  return std::make_unique<PosixFileBackend>();
}

std::unique_ptr<FileBackend> MakeFolderFileBackend(int folder, SystemPath folderPath) {
  return std::make_unique<PosixFileBackend>(folder, std::move(folderPath));
}

LocalTime CurrentLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace camtune
