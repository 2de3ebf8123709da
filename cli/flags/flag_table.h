// The command line's definition: its commands, the options each one takes,
// their placeholders and the lines that describe them. --help, the man page and
// the bash completion are all rendered from this table, and the parser takes
// its option names from it, so none of them can name an option the others lack.
//
// A setting's values and default are not written here: they come from the
// option table through cli/vocabulary.h.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/option_table.h"

namespace camtune::cli {

enum class Command { Help, Version, Write, Show, Watch };

inline constexpr std::string_view kProgram = "camtune-cli";
// What the program does: the help's first line and the man page's NAME line.
inline constexpr std::string_view kSummary = "prepares the camera's config file, KVXconfig.bin";

// The usage line's word for "any of the setting options", and what each takes.
inline constexpr std::string_view kSettingsWord = "SETTINGS";
inline constexpr std::string_view kSettingPlaceholder = "VALUE";

// An option for one of the page's settings: "--video 4K".
struct SettingFlag {
  Setting setting;
  std::string_view name;  // "--video"
  std::string_view note;  // lines the help adds below the values, or ""
};

// In the page's order.
inline constexpr std::array<SettingFlag, 8> kSettingFlags = {{
    {Setting::VideoRes, "--video", ""},
    {Setting::LoopRecord, "--loop", ""},
    {Setting::PhotoSize, "--photo", ""},
    {Setting::Audio, "--audio", ""},
    {Setting::AutoPowerOff, "--auto-off", ""},
    {Setting::StatusLamp, "--led", ""},
    {Setting::Frequency, "--flicker", ""},
    {Setting::TimeUpdate, "--set-clock",
     "YES puts the local time on line 1 for the camera's clock;\n"
     "NO leaves the camera's clock alone."},
}};

// An option of one command that is not a setting.
struct Flag {
  std::string_view name;         // "--to"
  std::string_view placeholder;  // the value it takes, "DIR"; "" for none
  std::string_view description;  // its line in a section of the help, or ""
};

inline constexpr Flag kToFlag{"--to", "DIR",
                              "a folder, a mount point, or on Windows a drive such as E:"};
inline constexpr Flag kStdoutFlag{"--stdout", "", "the file's bytes to standard output"};
inline constexpr Flag kAllFlag{"--all", "", "every card mounted now"};
inline constexpr Flag kCountFlag{"--count", "N", ""};
inline constexpr Flag kFromFlag{
    "--from", "FILE",
    "write, watch: start from the settings FILE holds, such as\n"
    "a card's KVXconfig.bin, not the defaults; the settings\n"
    "given override them. The clock follows --set-clock if\n"
    "given, else FILE: a time there gives the time of this\n"
    "write, \"clock not set\" leaves the camera's clock alone."};
inline constexpr Flag kJsonFlag{"--json", "",
                                "show: each FILE (several allowed) as one line of JSON"};

// write's options are alternatives: the usage shows them as one choice.
inline constexpr std::array<Flag, 3> kWriteFlags = {kToFlag, kStdoutFlag, kAllFlag};
inline constexpr std::array<Flag, 1> kWatchFlags = {kCountFlag};
// Options that go with any of the others, each in brackets of its own.
inline constexpr std::array<Flag, 1> kFromFlags = {kFromFlag};
inline constexpr std::array<Flag, 1> kShowFlags = {kJsonFlag};
inline constexpr std::array<Flag, 2> kOtherFlags = {kFromFlag, kJsonFlag};

struct CommandRow {
  Command command;
  std::string_view name;         // "write"
  std::span<const Flag> extras;  // options that go with any other, before [SETTINGS]
  bool takesSettings;            // every setting option, [SETTINGS] in the usage
  std::span<const Flag> flags;   // its other options, alternatives to one another
  std::string_view operand;      // the word it reads, "FILE", or ""
  std::string_view description;  // lines, as the help wraps them
};

// In the order the help lists them.
inline constexpr std::array<CommandRow, 3> kCommands = {{
    {Command::Write, "write", kFromFlags, true, kWriteFlags, "",
     "writes the file with the settings given and the others at their defaults\n"
     "(or as the --from FILE holds them).\n"
     "Without --to it looks for the camera's card among the removable volumes\n"
     "and writes to its root if it finds exactly one; --all writes to every\n"
     "card mounted now."},
    {Command::Watch, "watch", kFromFlags, true, kWatchFlags, "",
     "waits for cards and writes each one mounted after it started, then\n"
     "reads it back; Ctrl+C ends it, or --count N after N cards written.\n"
     "When standard output can take no more lines, it ends after the card\n"
     "in hand and says so on stderr."},
    {Command::Show, "show", kShowFlags, false, {}, "FILE",
     "prints the settings a config file holds; with --json, for one FILE or\n"
     "several, one line of JSON each."},
}};

// An option that is the whole command line: "camtune-cli --version".
struct StandaloneFlag {
  Command command;
  std::string_view name;   // "--help"
  std::string_view alias;  // accepted too but not shown, or ""
};

inline constexpr std::array<StandaloneFlag, 2> kStandaloneFlags = {{
    {Command::Help, "--help", "-h"},
    {Command::Version, "--version", ""},
}};

// A section of the help after the commands' descriptions.
enum class SectionLists {
  Settings,      // every setting option with its values and default
  Flags,         // options besides the settings, each with its description
  Text,          // text that follows the heading on its line
};

struct HelpSection {
  std::string_view heading;  // as printed, ending in ':'; it may span lines
  SectionLists lists;
  std::span<const Flag> flags = {};  // Flags: which
  std::string_view text = "";        // Text: its lines
};

inline constexpr std::array<HelpSection, 4> kHelpSections = {{
    {"Settings (the value shown, or the page's whole label such as \"12M(4000x3000)\";\n"
     "not case-sensitive):",
     SectionLists::Settings},
    {"Where to write:", SectionLists::Flags, kWriteFlags},
    {"Other options:", SectionLists::Flags, kOtherFlags},
    {"Exit status:", SectionLists::Text, {},
     "0 done; 1 the file could not be written or read, or is malformed,\n"
     "or (write --all, watch) a card failed, or the output could not be written;\n"
     "2 a wrong command line, or not exactly one card found (none, for write --all);\n"
     "3 watch was stopped before --count N cards were written."},
}};

// The setting option named so ("--video"), or nullptr.
const SettingFlag* FindSettingFlag(std::string_view name);

// The command named so ("write"), or nullptr.
const CommandRow* FindCommand(std::string_view name);

// The option standing alone named so, by its name or its alias, or nullptr.
const StandaloneFlag* FindStandaloneFlag(std::string_view name);

// Every option the command takes, the settings' first: "--video", ..., "--count",
// "--from".
std::vector<std::string> OptionNames(const CommandRow& command);

// Whether the command takes the option named so, a setting's or its own.
bool Accepts(const CommandRow& command, std::string_view name);

// What a command line may open with: the commands, then the options that
// stand alone (their aliases aside).
std::vector<std::string> OpeningWords();

}  // namespace camtune::cli
