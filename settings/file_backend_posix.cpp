// The file backend on POSIX systems, where paths are UTF-8 byte strings.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "settings/error_causes.h"
#include "settings/file_backend.h"
#include "settings/utf8.h"

namespace camtune {
namespace {

constexpr ErrorCause kErrnoCauses[] = {
    {EACCES, "access is denied"},
    {EPERM, "access is denied"},
    {ENOENT, "the path was not found"},
    {ENOTDIR, "the path was not found: a part of it is a file, not a folder"},
    {EISDIR, "a folder of that name is in the way"},
    {EEXIST, "a file of that name already exists"},
    {EROFS, "the disk is write-protected"},
    {ENOSPC, "the disk is full"},
    {EDQUOT, "the disk quota is used up"},
    {EIO, "a hardware input/output error occurred"},
    {ENXIO, "the device is not there (was the card removed?)"},
    {ENODEV, "the device is not there (was the card removed?)"},
    {EMFILE, "too many files are open"},
    {ENFILE, "too many files are open"},
    {ENAMETOOLONG, "the path is too long"},
    {ETXTBSY, "the file is in use"},
    {EBUSY, "the file is in use"},
    {EILSEQ, "the text holds a character the ANSI code page cannot represent"},
    {EINVAL, "the path is invalid"},
};

IoError ErrnoFailure(int code) {
  return IoError{code, DescribeError(kErrnoCauses, code), code == EEXIST};
}

IoResult LastError() {
  return ErrnoFailure(errno);
}

std::string NativePath(const std::u16string& path) {
  return ToUtf8(path);
}

class UniqueFd {
 public:
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() { Close(); }

  int get() const { return fd_; }
  int Close() { return fd_ < 0 ? 0 : ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

class PosixNewFile : public NewFile {
 public:
  explicit PosixNewFile(int fd) : fd_(fd) {}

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

  IoResult Close() override { return fd_.Close() == 0 ? IoResult() : LastError(); }

 private:
  UniqueFd fd_;
};

std::u16string WorkingDirectory() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) ? FromUtf8(buffer) : std::u16string();
}

// fsync on the folder makes a rename inside it durable, as a write-through
// move does on Windows. Not every file system allows it, so failures are moot.
void SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

class PosixFileBackend : public FileBackend {
 public:
  std::u16string FullPath(const std::u16string& path) override {
    const std::size_t slash = path.rfind(u'/');
    if (slash == std::u16string::npos) return WorkingDirectory() + u'/' + path;
    // The folder through realpath so that the name shown is the real one; a
    // folder that does not exist is shown as given, made absolute.
    const std::string folder = NativePath(path.substr(0, slash + 1));
    if (char* real = ::realpath(folder.c_str(), nullptr)) {
      std::u16string full = FromUtf8(real) + u'/' + path.substr(slash + 1);
      std::free(real);
      return full;
    }
    return path.starts_with(u'/') ? path : WorkingDirectory() + u'/' + path;
  }

  char16_t FolderSeparator() const override { return u'/'; }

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

  // POSIX has no share modes; O_EXCL at least guarantees the file is ours.
  IoResult CreateNew(const std::u16string& path, std::unique_ptr<NewFile>& file) override {
    const int fd = ::open(NativePath(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return LastError();
    file = std::make_unique<PosixNewFile>(fd);
    return {};
  }

  IoResult Replace(const std::u16string& from, const std::u16string& to) override {
    const std::string target = NativePath(to);
    if (::rename(NativePath(from).c_str(), target.c_str()) != 0) return LastError();
    SyncFolderOf(target);
    return {};
  }

  void Remove(const std::u16string& path) override { ::unlink(NativePath(path).c_str()); }
};

}  // namespace

std::unique_ptr<FileBackend> MakeSystemFileBackend() {
  return std::make_unique<PosixFileBackend>();
}

LocalTime CurrentLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace camtune
