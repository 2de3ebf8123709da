// The words for errno values: those a write, a read or a watch can meet.
#include <cerrno>

#include "settings/error_causes.h"

namespace camtune {
namespace {

// EILSEQ and EXDEV do not come from system calls alone: the POSIX backend reports EILSEQ itself
// for a character above 0x7F, and EXDEV for a path outside its open folder. Their words have to
// fit those cases too.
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
    {ELOOP, "the path has too many symbolic links (they may form a loop)"},
    {EXDEV, "the temporary file and the config file are on different drives"},
};

}  // namespace

std::string DescribeSystemError(int code) {
  return DescribeError(kErrnoCauses, code);
}

// Call it straight after the failed call, since even a successful library call may change errno.
// The value is copied into the argument before any string is built.
std::string DescribeLastSystemError() {
  return DescribeSystemError(errno);
}

}  // namespace camtune
