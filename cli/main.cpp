// Entry point: the arguments as UTF-8, standard output as plain bytes.
#include <iostream>
#include <string>
#include <vector>

#include "cli/paths.h"
#include "cli/run.h"

namespace {

int RunOnSystem(const std::vector<std::string>& args) {
  return camtune::cli::Run(args, {std::cout, std::cerr}, camtune::cli::SystemSurroundings());
}

}  // namespace

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

// Wide arguments, so that folder names in any language arrive intact.
int wmain(int argc, wchar_t** argv) {
  // Text mode would turn each LF of "write --stdout" into CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(camtune::cli::Utf8(std::filesystem::path(argv[i])));
  return RunOnSystem(args);
}
#else
int main(int argc, char** argv) {
  return RunOnSystem({argv + 1, argv + argc});
}
#endif
