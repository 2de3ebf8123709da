// Texts from the system (file names, arguments, mount points) as the program's
// messages show them: UTF-8, with anything that is not text escaped rather than
// replaced, so that two different names never look alike, and with control
// characters escaped, so that a name stays on its line and cannot steer the
// terminal.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace camtune {

// Valid UTF-8 as it is; every byte outside a valid sequence as \xNN.
// Controls, in both forms below: U+0000 to U+001F and U+007F as \xNN, U+0080
// to U+009F as \u00NN.
std::string ShownBytes(std::string_view bytes);

// UTF-16 in UTF-8; an unpaired surrogate as \uDXXX, controls as above.
std::string ShownUtf16(std::u16string_view text);

// A path as the platform holds it: bytes on POSIX, UTF-16 on Windows.
std::string ShownPath(const std::filesystem::path& path);
#ifdef _WIN32
// The same for a path held as a plain wide string (the writer's form).
std::string ShownPath(const std::wstring& path);
#endif

}  // namespace camtune
