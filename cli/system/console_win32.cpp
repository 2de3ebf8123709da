#include "cli/system/console.h"

#include "text/wide.h"

namespace camtune::cli {
namespace {

// The bytes of pending that end on a whole UTF-8 character (or on a byte that
// begins none, which the conversion shows as U+FFFD).
std::size_t WholeCharacters(const std::string& pending) {
  std::size_t end = pending.size();
  for (std::size_t back = 1; back <= 3 && back <= pending.size(); ++back) {
    const auto byte = static_cast<unsigned char>(pending[pending.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    if (needed > back) end = pending.size() - back;
    break;
  }
  return end;
}

}  // namespace

ConsoleBuffer::int_type ConsoleBuffer::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof())) pending_.push_back(traits_type::to_char_type(c));
  return traits_type::not_eof(c);
}

std::streamsize ConsoleBuffer::xsputn(const char* text, std::streamsize count) {
  pending_.append(text, static_cast<std::size_t>(count));
  return count;
}

int ConsoleBuffer::sync() {
  const std::size_t whole = WholeCharacters(pending_);
  const std::wstring text = Utf8ToWide(std::string_view(pending_).substr(0, whole));
  pending_.erase(0, whole);
  const wchar_t* wide = text.data();
  std::size_t done = 0;
  while (done < text.size()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 8192));
    if (!WriteConsoleW(console_, wide + done, chunk, &written, nullptr) || written == 0) return -1;
    done += written;
  }
  return 0;
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

}  // namespace camtune::cli
