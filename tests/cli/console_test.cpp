// Messages on a Windows console: UTF-8 text reaches the screen as the
// characters it spells, also when a character is split across writes.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cli/system/console.h"
#include "settings/unique_handle.h"

namespace camtune::cli {
namespace {

// The characters of one screen row, trailing blanks dropped.
std::wstring RowText(HANDLE console, SHORT row) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(console, &info);
  std::wstring text(static_cast<std::size_t>(info.dwSize.X), L' ');
  DWORD read = 0;
  ReadConsoleOutputCharacterW(console, text.data(), static_cast<DWORD>(text.size()), {0, row},
                              &read);
  text.resize(read);
  return text.erase(text.find_last_not_of(L' ') + 1);
}

UniqueHandle OpenConsoleOutput() {
  return UniqueHandle(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                  nullptr));
}

TEST(Console, Utf8MessagesArriveAsTheirCharacters) {
  // The test's own console if it has one (its output may still be redirected);
  // else a new one, after leaving the windowless one Wine may attach.
  UniqueHandle owner = OpenConsoleOutput();
  if (!owner) {
    FreeConsole();
    if (AllocConsole()) owner = OpenConsoleOutput();
  }
  const HANDLE console = owner.get();
  if (!owner) {
    GTEST_SKIP() << "no console to write to here (CONOUT$ and AllocConsole failed, error "
                 << GetLastError() << ")";
  }
  ASSERT_TRUE(IsConsole(console));
  CONSOLE_SCREEN_BUFFER_INFO before{};
  ASSERT_TRUE(GetConsoleScreenBufferInfo(console, &before));

  ConsoleBuffer buffer(console);
  std::ostream out(&buffer);
  // "Wrote K:\写真\KVXconfig.bin", flushed in the middle of 写 (E5 86 99).
  out << "Wrote K:\\\xE5\x86";
  out.flush();
  out << "\x99\xE7\x9C\x9F\\KVXconfig.bin\n";
  out.flush();

  EXPECT_TRUE(out.good());
  EXPECT_EQ(RowText(console, before.dwCursorPosition.Y), L"Wrote K:\\写真\\KVXconfig.bin");
}

}  // namespace
}  // namespace camtune::cli
