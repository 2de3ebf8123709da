// The config file: its name and path, the window's text for it, and the writer
// that puts it on the card without ever leaving a partial file behind.
#pragma once

#include "settings/config_text.h"
#include "settings/native_path.h"
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace camtune {

inline constexpr std::u16string_view kConfigFileName = u"KVXconfig.bin";

// "E:\KVXconfig.bin" for a recorded letter, the bare name for 0.
std::u16string ConfigFilePath(char16_t driveLetter);

// The window's config text: ConfigText for the store's choices, into strConfigText.
void AssembleConfigText(const LocalTime& pressed);

// A failed write: what() is UTF-8 text a user understands, giving the cause and
// the full path of the config file. Not a std::runtime_error: that class
// keeps its text in the C++ library's older reference-counted string, whose
// code would add some 85 KB to the 32-bit camtune.exe.
class ConfigFileError : public std::exception {
 public:
  explicit ConfigFileError(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Writes text, converted to the ANSI code page of the calling thread, to path:
// through a temporary file beside it that replaces the target only once all
// bytes are on disk. On failure the old file is untouched, no temporary file
// remains, and ConfigFileError is thrown.
void WriteConfigText(const SystemPath& path, std::u16string_view text);

// What "Create config file" does once confirmed: joins the text from the store
// and writes it to ConfigFilePath(chDriveLetter). strConfigText takes the text
// once the file is written; after a failure it still holds the last file's.
void WriteConfigFile(const LocalTime& pressed);

}  // namespace camtune
