// Entry point: the arguments as the system gives them, and no exception that
// gets out unreported.
#include <cstdio>
#include <exception>
#include <iostream>
#include <vector>

#include "cli/system/paths.h"
#include "cli/run.h"

namespace {

using camtune::cli::NativeArg;

// The last resort: anything thrown that no command handles ends the program
// with one line and a failure status, not with an abort.
int RunReportingSurprises(const std::vector<NativeArg>& args, std::ostream& out,
                          std::ostream& err) {
  try {
    return camtune::cli::Run(args, {out, err}, camtune::cli::SystemSurroundings());
  } catch (const std::exception& error) {
    err << "camtune-cli: stopped by an unexpected error: " << error.what() << "\n";
  } catch (...) {
    err << "camtune-cli: stopped by an unexpected error\n";
  }
  return camtune::cli::kFailure;
}

// Closing standard output reports what flushing could not: the last bytes may
// only fail to land now.
int WithOutputClosed(int status) {
  if (std::fclose(stdout) != 0 && status == camtune::cli::kSuccess) {
    std::cerr << "camtune-cli: the output could not be written (standard output failed)\n";
    return camtune::cli::kFailure;
  }
  return status;
}

}  // namespace

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "cli/system/console.h"

// Wide arguments, kept wide: a name holding any UTF-16 (even an unpaired
// surrogate, which NTFS allows) reaches CreateFileW as it was typed.
int wmain(int argc, wchar_t** argv) {
  // Text mode would turn each LF of "write --stdout" into CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  const HANDLE outHandle = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE errHandle = GetStdHandle(STD_ERROR_HANDLE);
  camtune::cli::ConsoleBuffer outConsole(outHandle), errConsole(errHandle);
  std::ostream consoleOut(&outConsole), consoleErr(&errConsole);
  std::ostream& out = camtune::cli::IsConsole(outHandle) ? consoleOut : std::cout;
  std::ostream& err = camtune::cli::IsConsole(errHandle) ? consoleErr : std::cerr;
  const int status = RunReportingSurprises({argv + 1, argv + argc}, out, err);
  err.flush();
  return WithOutputClosed(status);
}
#else
#include "cli/system/interruption.h"
#include "cli/system/standard_streams.h"

int main(int argc, char** argv) {
  camtune::cli::KeepLostOutputVisible();
  camtune::cli::RemoveTemporaryFileOnInterruption();
  return WithOutputClosed(RunReportingSurprises({argv + 1, argv + argc}, std::cout, std::cerr));
}
#endif
