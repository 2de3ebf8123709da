// The first bytes of a file for "show", from a regular file only: a folder, a
// named pipe or a device is refused at once instead of being read (or waited
// on) as if it were a config file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace camtune::cli {

// what() gives the cause in words.
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// At most limit bytes from the start of file. Throws ReadError. Built per
// platform: read_start_posix.cpp, read_start_win32.cpp.
std::string ReadStart(const std::filesystem::path& file, std::size_t limit);

#ifndef _WIN32
// The same for the file name in the open folder folder (POSIX).
std::string ReadStartAt(int folder, const std::filesystem::path& name, std::size_t limit);
#endif

// The words for a file that is not a regular file.
inline constexpr const char* kFolderNotFile = "it is a folder, not a file";
inline constexpr const char* kNotRegularFile = "it is not a regular file (a device or a pipe?)";

}  // namespace camtune::cli
