// The command line's table against what is built from it: the parser takes
// every option the table gives a command and no other command's, and --help,
// the man page and the bash completion each name every option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/flags/arguments.h"
#include "cli/flags/bash_completion.h"
#include "cli/flags/flag_table.h"
#include "cli/flags/help.h"
#include "cli/flags/man_page.h"
#include "cli/flags/vocabulary.h"
#include "cli_test_support.h"

namespace camtune::cli {
namespace {

// One option as a command line gives it, with a value it takes.
struct TakenOption {
  const CommandRow* command;
  std::string name;
  std::string value;  // "" for an option that takes none
  bool takesValue;
};

void PrintTo(const TakenOption& c, std::ostream* os) {
  *os << c.command->name << " " << c.name << " " << c.value;
}

// A value that each placeholder stands for and the parser takes.
std::string SampleFor(std::string_view placeholder) {
  if (placeholder == "DIR") return "card";
  if (placeholder == "N") return "2";
  if (placeholder == "FILE") return "KVXconfig.bin";
  return "";
}

// Every option of every command, read from the table.
std::vector<TakenOption> EveryOption() {
  std::vector<TakenOption> options;
  for (const CommandRow& command : kCommands) {
    if (command.takesSettings) {
      for (const SettingFlag& flag : kSettingFlags) {
        options.push_back({&command, std::string(flag.name),
                           ValueName(DefaultOf(flag.setting)), true});
      }
    }
    std::vector<Flag> flags(command.flags.begin(), command.flags.end());
    flags.insert(flags.end(), command.extras.begin(), command.extras.end());
    for (const Flag& flag : flags) {
      options.push_back({&command, std::string(flag.name), SampleFor(flag.placeholder),
                         !flag.placeholder.empty()});
    }
  }
  return options;
}

Request Parse(const std::vector<std::string>& words) {
  const std::vector<NativeArg> args = test_support::NativeArgs(words);
  return ParseArguments(args);
}

// "--set-clock" as roff source writes it.
std::string InRoff(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '-' ? std::string("\\-") : std::string(1, c);
  return out;
}

// The words the completion offers after a command: its case's compgen list.
std::string OfferedAfter(const std::string& completion, std::string_view command) {
  const std::string opening = "    " + std::string(command) + ")";
  const size_t block = completion.find(opening);
  if (block == std::string::npos) return "";
  const std::string list = "compgen -W '";
  const size_t start = completion.find(list, block) + list.size();
  return " " + completion.substr(start, completion.find('\'', start) - start) + " ";
}

// The usage line --help gives a command.
std::string UsageLineOf(const std::string& help, std::string_view command) {
  const std::string opening = "  " + std::string(kProgram) + " " + std::string(command) + " ";
  const size_t start = help.find(opening);
  if (start == std::string::npos) return "";
  return help.substr(start, help.find('\n', start) - start);
}

TEST(FlagTable, ParserTakesEveryOptionTheTableGivesACommand) {
  for (const TakenOption& option : EveryOption()) {
    SCOPED_TRACE(::testing::PrintToString(option));
    std::vector<std::string> words = {std::string(option.command->name), option.name};
    if (option.takesValue) words.push_back(option.value);
    if (!option.command->operand.empty()) words.push_back(SampleFor(option.command->operand));
    try {
      EXPECT_EQ(Parse(words).command, option.command->command);
    } catch (const UsageError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

TEST(FlagTable, ParserRefusesTheOptionsOfOtherCommands) {
  int refused = 0;
  for (const CommandRow& command : kCommands) {
    for (const TakenOption& option : EveryOption()) {
      if (Accepts(command, option.name)) continue;
      SCOPED_TRACE(std::string(command.name) + " " + option.name);
      try {
        Parse({std::string(command.name), option.name});
        ADD_FAILURE() << "taken";
      } catch (const UsageError& error) {
        EXPECT_NE(std::string(error.what()).find("unknown option"), std::string::npos)
            << error.what();
        ++refused;
      }
    }
  }
  EXPECT_GT(refused, 10);  // show refuses every setting, write --count, watch --to ...
}

TEST(FlagTable, ParserTakesTheStandaloneOptionsByNameAndAlias) {
  for (const StandaloneFlag& flag : kStandaloneFlags) {
    for (const std::string_view name : {flag.name, flag.alias}) {
      if (name.empty()) continue;
      SCOPED_TRACE(name);
      EXPECT_EQ(Parse({std::string(name)}).command, flag.command);
    }
  }
}

TEST(FlagTable, HelpManPageAndCompletionNameEveryOption) {
  const std::string help = HelpText();
  const std::string man = ManPage(Version());
  const std::string completion = BashCompletion();
  for (const TakenOption& option : EveryOption()) {
    SCOPED_TRACE(::testing::PrintToString(option));
    const std::string usage = UsageLineOf(help, option.command->name);
    const bool isSetting = FindSettingFlag(option.name) != nullptr;
    EXPECT_NE(usage.find(isSetting ? "[" + std::string(kSettingsWord) + "]" : option.name),
              std::string::npos)
        << usage;
    if (isSetting) {
      EXPECT_NE(help.find("  " + option.name + " " + std::string(kSettingPlaceholder) + " "),
                std::string::npos);
    }
    EXPECT_NE(man.find(InRoff(option.name)), std::string::npos);
    EXPECT_NE(OfferedAfter(completion, option.command->name).find(" " + option.name + " "),
              std::string::npos);
    if (option.takesValue) {
      EXPECT_NE(completion.find("    " + option.name + ") "), std::string::npos);
    }
  }
  for (const StandaloneFlag& flag : kStandaloneFlags) {
    const std::string name(flag.name);
    EXPECT_NE(help.find(" " + name), std::string::npos) << name;
    EXPECT_NE(man.find(InRoff(name)), std::string::npos) << name;
    EXPECT_NE(OfferedAfter(completion, "''").find(" " + name + " "), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace camtune::cli
