#include "cli/run.h"

#include "cli/commands/config_read.h"
#include "cli/flags/arguments.h"
#include "cli/flags/help.h"
#include "cli/commands/show_command.h"
#include "cli/commands/watch_command.h"
#include "cli/commands/write_command.h"

namespace camtune::cli {

Surroundings SystemSurroundings() {
  return {CurrentLocalTime, FindCards, WatchSystemCards};
}

namespace {

int RunCommand(const Request& request, const Console& console, const Surroundings& surroundings) {
  switch (request.command) {
    case Command::Help: console.out << HelpText(); return kSuccess;
    case Command::Version: console.out << "camtune-cli " << Version() << "\n"; return kSuccess;
    case Command::Show:
      if (request.json) return ShowConfigJson(request.files, console);
      return ShowConfigFile(request.files.front(), console);
    case Command::Write:
      if (request.allCards) return WriteAllCards(request, console, surroundings);
      return WriteConfigFile(request, console, surroundings);
    case Command::Watch: return WatchForCards(request, console, surroundings);
  }
  return kUsage;  // unreachable: every command is handled above
}

// --from's file, read once for write, write --all and watch alike, before any
// of them looks for a card: a file that will not do stops them all with
// nothing written.
bool ReadStartingFile(Request& request, const Console& console) {
  if (!request.fromFile) return true;
  try {
    request.from = ReadConfigFile(*request.fromFile);
    return true;
  } catch (const UnreadableConfig& error) {
    console.err << "camtune-cli: --from: " << error.what() << "; nothing written.\n";
    return false;
  }
}

}  // namespace

int Run(std::span<const NativeArg> args, const Console& console,
        const Surroundings& surroundings) {
  Request request;
  try {
    request = ParseArguments(args);
  } catch (const UsageError& error) {
    console.err << "camtune-cli: " << error.what() << "\n"
                << "Run \"camtune-cli --help\" for the settings and their values.\n";
    return kUsage;
  }
  const int status =
      ReadStartingFile(request, console) ? RunCommand(request, console, surroundings) : kFailure;
  // Output that never arrived (a full disk, a closed pipe) is a failure: with
  // "write --stdout > FILE" the output is the config file itself.
  if (!console.out.flush()) {
    console.err << "camtune-cli: the output could not be written (standard output failed)\n";
    return kFailure;
  }
  return status;
}

}  // namespace camtune::cli
