// What std::terminate does in camtune.exe: abort(), as with the C++ runtime's
// own handler, but without that handler's report on standard error of the
// exception that escaped. A windowed program has no standard error anyone
// reads, and the report needs the runtime's name demangler, some 45 KB of the
// program's code. Defining the handler here keeps the runtime's copy, and the
// demangler with it, out of the link.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
  std::abort();
}

}  // namespace __gnu_cxx
