/*
 * Builds the --help text from three fixed blocks and one generated entry for each row of
 * kCliSettings, taking labels, defaults and allowed values from the vocabulary functions. HelpText
 * joins them in a fixed order: the first block ends in the heading the entries belong under, and
 * the second continues the last entry. The layout matters beyond the screen, since OutlineOf finds
 * its structure by indents, colons and blank lines.
 */
#include "cli/help.h"

#include "cli/vocabulary.h"

namespace camtune::cli {
namespace {

constexpr std::string_view kUsage =
    "camtune-cli prepares the camera's config file, KVXconfig.bin.\n"
    "\n"
    "Usage:\n"
    "  camtune-cli write [SETTINGS] [--to DIR | --stdout | --all]\n"
    "  camtune-cli watch [SETTINGS] [--count N]\n"
    "  camtune-cli show FILE\n"
    "  camtune-cli --help | --version\n"
    "\n"
    "write  writes the file with the settings given and the others at their defaults.\n"
    "       Without --to it looks for the camera's card among the removable volumes\n"
    "       and writes to its root if it finds exactly one; --all writes to every\n"
    "       card mounted now.\n"
    "watch  waits for cards and writes each one mounted after it started, then\n"
    "       reads it back; Ctrl+C ends it, or --count N after N cards written.\n"
    "show   prints the settings a config file holds.\n"
    "\n"
    "Settings (the value shown, or the page's whole label such as \"12M(4000x3000)\";\n"
    "not case-sensitive):\n";

// The indent equals kOptionColumn, so this reads as more lines of the entry printed just before
// it; the setting it explains must stay last in kCliSettings.
constexpr std::string_view kClockNote =
    "                      YES puts the local time on line 1 for the camera's clock;\n"
    "                      NO leaves the camera's clock alone.\n";

constexpr std::string_view kTargetsAndStatus =
    "\n"
    "Where to write:\n"
    "  --to DIR            a folder, a mount point, or on Windows a drive such as E:\n"
    "  --stdout            the file's bytes to standard output\n"
    "  --all               every card mounted now\n"
    "\n"
    "Exit status: 0 done; 1 the file could not be written or read, or is malformed,\n"
    "or (write --all, watch) a card failed; 2 a wrong command line, or not exactly\n"
    "one card found (none, for write --all).\n";

constexpr size_t kOptionColumn = 22;

std::string SettingEntry(const CliSetting& cli) {
  std::string entry = "  " + std::string(cli.option) + " VALUE";
  // resize cuts as well as pads, so the text so far must stay under 22 characters: an option of 13
  // makes 2 + 13 + 6 = 21 and leaves one space before the label.
  entry.resize(kOptionColumn, ' ');
  entry += SettingLabel(cli.setting) + ", default " + ValueName(DefaultOf(cli.setting)) + "\n";
  return entry + std::string(kOptionColumn, ' ') + AllowedValues(cli.setting) + "\n";
}

}  // namespace

std::string_view Version() {
  return CAMTUNE_VERSION;
}

std::string HelpText() {
  std::string text(kUsage);
  for (const CliSetting& cli : kCliSettings) text += SettingEntry(cli);
  return text + std::string(kClockNote) + std::string(kTargetsAndStatus);
}

}  // namespace camtune::cli
