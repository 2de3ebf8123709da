// Reading on POSIX: O_NONBLOCK so that opening a named pipe returns at once
// (opening one for reading otherwise waits for a writer), then the type of
// what was opened decides, so nothing can be swapped in between.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "cli/system/read_start.h"
#include "settings/error_causes.h"
#include "settings/unique_handle.h"

namespace camtune::cli {
namespace {

[[noreturn]] void FailWithErrno() {
  throw ReadError(DescribeLastSystemError());
}

}  // namespace

std::string ReadStart(const std::filesystem::path& file, std::size_t limit) {
  return ReadStartAt(AT_FDCWD, file, limit);
}

std::string ReadStartAt(int folder, const std::filesystem::path& name, std::size_t limit) {
  const UniqueFd fd(::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd) FailWithErrno();
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) FailWithErrno();
  if (S_ISDIR(info.st_mode)) throw ReadError(kFolderNotFile);
  if (!S_ISREG(info.st_mode)) throw ReadError(kNotRegularFile);
  std::string bytes(limit, '\0');
  std::size_t got = 0;
  while (got < limit) {
    const ssize_t n = ::read(fd.get(), bytes.data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailWithErrno();
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace camtune::cli
