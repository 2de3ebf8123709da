// What the C++ library throws in camtune.exe when a container or a string is
// misused or memory runs out. The library's own versions of these functions,
// all in one of its files, throw std::length_error and its kin, which keep
// their text in the library's older reference-counted string: with them come
// that string's code, the code of other classes in its file and their
// unwinding tables, some 85 KB of the 32-bit program (the linker keeps every
// function of a file it takes, since the unwinding tables refer to them all).
// Defined here, the library's file stays out of the link.
//
// Types without a text are thrown as the library throws them. The others throw
// LibraryError, a std::exception with the library's text: nothing in camtune
// catches the narrower types, and the dialog layer shows any std::exception's
// text as it would theirs. Every function of that file is defined here, so
// that no later use of one can bring the file back beside these.
#include <cstdarg>
#include <cstddef>
#include <exception>
#include <new>
#include <string_view>
#include <typeinfo>

namespace {

class LibraryError : public std::exception {
 public:
  explicit LibraryError(std::string_view text) { Append(text); }

  const char* what() const noexcept override { return text_; }

  // Appends as much of text as fits; the text always stays terminated.
  void Append(std::string_view text) {
    for (char c : text) {
      if (length_ + 1 >= sizeof text_) break;
      text_[length_++] = c;
    }
    text_[length_] = '\0';
  }

  void AppendNumber(std::size_t value) {
    char digits[24];
    std::size_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (count > 0) Append(std::string_view(&digits[--count], 1));
  }

 private:
  char text_[256] = "";
  std::size_t length_ = 0;
};

[[noreturn]] void ThrowLibraryError(const char* text) {
  throw LibraryError(text != nullptr ? text : "");
}

}  // namespace

namespace std {

void __throw_bad_exception() {
  throw bad_exception();
}

void __throw_bad_alloc() {
  throw bad_alloc();
}

void __throw_bad_array_new_length() {
  throw bad_array_new_length();
}

void __throw_bad_cast() {
  throw bad_cast();
}

void __throw_bad_typeid() {
  throw bad_typeid();
}

void __throw_logic_error(const char* text) {
  ThrowLibraryError(text);
}

void __throw_domain_error(const char* text) {
  ThrowLibraryError(text);
}

void __throw_invalid_argument(const char* text) {
  ThrowLibraryError(text);
}

void __throw_length_error(const char* text) {
  ThrowLibraryError(text);
}

void __throw_out_of_range(const char* text) {
  ThrowLibraryError(text);
}

void __throw_runtime_error(const char* text) {
  ThrowLibraryError(text);
}

void __throw_range_error(const char* text) {
  ThrowLibraryError(text);
}

void __throw_overflow_error(const char* text) {
  ThrowLibraryError(text);
}

void __throw_underflow_error(const char* text) {
  ThrowLibraryError(text);
}

// The library's formats hold only %s (a C string), %zu (a size) and %%.
void __throw_out_of_range_fmt(const char* format, ...) {
  LibraryError error("");
  va_list arguments;
  va_start(arguments, format);
  for (const char* c = format; c != nullptr && *c != '\0'; ++c) {
    const std::string_view rest(c);
    if (rest.starts_with("%s")) {
      const char* text = va_arg(arguments, const char*);
      error.Append(text != nullptr ? text : "");
      c += 1;
    } else if (rest.starts_with("%zu")) {
      error.AppendNumber(va_arg(arguments, std::size_t));
      c += 2;
    } else if (rest.starts_with("%%")) {
      error.Append("%");
      c += 1;
    } else {
      error.Append(std::string_view(c, 1));
    }
  }
  va_end(arguments);
  throw error;
}

}  // namespace std
