// Messages on a Windows console: the program writes UTF-8, which a console
// shows through its own code page and garbles for any non-ASCII name. Text
// bound for a console goes out as UTF-16 through WriteConsoleW; redirected
// output stays UTF-8 bytes.
#pragma once

#include <windows.h>

#include <ostream>
#include <streambuf>
#include <string>

namespace camtune::cli {

// Collects UTF-8 bytes and writes them to a console as UTF-16 on each flush,
// never splitting a character.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  HANDLE console_;
  std::string pending_;
};

// Whether handle is a console rather than a file or a pipe.
bool IsConsole(HANDLE handle);

}  // namespace camtune::cli
