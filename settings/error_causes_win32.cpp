// The words for Win32 error codes: those a write, a read or a watch can meet.
#include <windows.h>

#include "settings/error_causes.h"

namespace camtune {
namespace {

// Rows are matched by code alone, so several codes may share words, while a second row for the
// same code would never be reached. The Windows constants are wider or differently typed than the
// int field; the braces accept them because they are constants that fit.
constexpr ErrorCause kWin32Causes[] = {
    {ERROR_FILE_NOT_FOUND, "the file was not found"},
    {ERROR_PATH_NOT_FOUND, "the path was not found"},
    {ERROR_TOO_MANY_OPEN_FILES, "too many files are open"},
    {ERROR_ACCESS_DENIED, "access is denied"},
    {ERROR_INVALID_HANDLE, "the file handle is invalid"},
    {ERROR_INVALID_DRIVE, "there is no such drive (was the card removed?)"},
    {ERROR_WRITE_PROTECT, "the disk is write-protected"},
    {ERROR_NOT_READY, "the drive is not ready (is a card inserted?)"},
    {ERROR_CRC, "a hardware input/output error occurred"},
    {ERROR_GEN_FAILURE, "a hardware input/output error occurred"},
    {ERROR_IO_DEVICE, "a hardware input/output error occurred"},
    {ERROR_SHARING_VIOLATION, "another program is using the file (sharing violation)"},
    {ERROR_LOCK_VIOLATION, "part of it is locked by another program (lock violation)"},
    {ERROR_HANDLE_DISK_FULL, "the disk is full"},
    {ERROR_DISK_FULL, "the disk is full"},
    {ERROR_DEV_NOT_EXIST, "the device is no longer there (was the card removed?)"},
    {ERROR_FILE_EXISTS, "a file of that name already exists"},
    {ERROR_ALREADY_EXISTS, "a file of that name already exists"},
    {ERROR_CANNOT_MAKE, "the folder is full"},
    {ERROR_INVALID_NAME, "the path is invalid"},
    {ERROR_DIRECTORY, "the folder name is invalid"},
    {kFolderInTheWay, "a folder of that name is in the way"},
    {ERROR_FILENAME_EXCED_RANGE, "the path is too long"},
    {ERROR_NO_UNICODE_TRANSLATION,
     "the text holds a character the ANSI code page cannot represent"},
};

}  // namespace

// A code without a row still gives a usable message: 9999, for instance, ends in "(system error
// 9999)".
std::string DescribeSystemError(int code) {
  return DescribeError(kWin32Causes, code);
}

// GetLastError() holds one value per thread, which later system calls may overwrite, so nothing
// should come between the failure and this call. It is read here before the lookup allocates its
// string.
std::string DescribeLastSystemError() {
  return DescribeSystemError(static_cast<int>(GetLastError()));
}

}  // namespace camtune
