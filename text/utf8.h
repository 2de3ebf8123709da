// UTF-16 <-> UTF-8 for texts that leave the program as bytes: error messages,
// and file names on systems whose paths are UTF-8 byte strings.
#pragma once

#include <string>
#include <string_view>

namespace camtune {

// Unpaired surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view text);

// Malformed sequences become U+FFFD.
std::u16string FromUtf8(std::string_view text);

// The length of the well-formed UTF-8 sequence text starts with; 0 when it
// starts with a byte that begins none (or text is empty).
std::size_t Utf8SequenceLength(std::string_view text);

}  // namespace camtune
