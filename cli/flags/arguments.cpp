#include "cli/flags/arguments.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "cli/flags/vocabulary.h"
#include "cli/flags/word_list.h"

namespace camtune::cli {
namespace {

// "--video=4K" and "--video 4K" mean the same. The name is compared as text;
// an attached value keeps the platform's form, as it may be a path.
struct Word {
  std::string name;
  std::optional<NativeArg> attached;
};

Word SplitWord(const NativeArg& arg) {
  const size_t equals = arg.find('=');
  if (ArgText(arg).starts_with("--") && equals != NativeArg::npos) {
    return {ArgText(arg.substr(0, equals)), arg.substr(equals + 1)};
  }
  return {ArgText(arg), std::nullopt};
}

bool IsOption(const NativeArg& arg) {
  return ArgText(arg).starts_with("--");
}

// An option that is only on or off, such as --all: no value, given once.
void TakeSwitch(const Word& word, bool& given) {
  if (word.attached) throw UsageError(word.name + " takes no value");
  if (given) throw UsageError(word.name + " is given more than once");
  given = true;
}

// "write, watch, show, --help or --version".
std::string CommandWords() {
  std::vector<std::string> words = OpeningWords();
  const std::string last = words.back();
  words.pop_back();
  return Joined(words, ", ") + " or " + last;
}

// "--count 3": a whole number of cards, at least one.
unsigned CountFrom(const NativeArg& typed) {
  const std::string text = ArgText(typed);
  unsigned count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc{} || end != text.data() + text.size() || count == 0) {
    throw UsageError("--count needs a whole number of cards, 1 or more; got " + Echoed(typed));
  }
  return count;
}

// Walks the words after "write" or "watch", taking each option's value from
// the same word or the next one, unless the next one is an option itself.
class WriteParser {
 public:
  WriteParser(const CommandRow& command, std::span<const NativeArg> args)
      : command_(command), args_(args) {}

  Request Parse() {
    Request request{.command = command_.command};
    while (next_ < args_.size()) Take(request);
    if (request.toDir && request.toStdout) {
      throw UsageError("--to and --stdout cannot be used together: choose one");
    }
    if (request.allCards && (request.toDir || request.toStdout)) {
      throw UsageError("--all writes to every card: it cannot be used with --to or --stdout");
    }
    return request;
  }

 private:
  void Take(Request& request) {
    const NativeArg& arg = args_[next_++];
    const Word word = SplitWord(arg);
    if (!Accepts(command_, word.name)) RefuseUnknown(arg, word);
    if (const SettingFlag* setting = FindSettingFlag(word.name)) {
      request.choices.push_back(&Choice(*setting, ValueFor(word, AllowedValues(setting->setting))));
      RefuseRepeat(request, setting->setting, word.name);
    } else if (word.name == kAllFlag.name) {
      TakeSwitch(word, request.allCards);
    } else if (word.name == kToFlag.name) {
      if (request.toDir) throw UsageError("--to is given more than once");
      request.toDir = ValueFor(word, "a folder, a mount point or a drive such as E:");
      if (request.toDir->empty()) throw UsageError("--to needs a folder, it is empty");
    } else if (word.name == kStdoutFlag.name) {
      TakeSwitch(word, request.toStdout);
    } else if (word.name == kFromFlag.name) {
      if (request.fromFile) throw UsageError("--from is given more than once");
      request.fromFile = ValueFor(word, "a config file such as KVXconfig.bin");
      if (request.fromFile->empty()) throw UsageError("--from needs a file, it is empty");
    } else if (word.name == kCountFlag.name) {
      if (request.count) throw UsageError("--count is given more than once");
      request.count = CountFrom(ValueFor(word, "a whole number of cards"));
    } else {
      RefuseUnknown(arg, word);  // in the table, but not taken here
    }
  }

  [[noreturn]] void RefuseUnknown(const NativeArg& arg, const Word& word) const {
    const std::string command(command_.name);
    if (word.name.starts_with("-")) {
      throw UsageError("unknown option " + Echoed(arg) + " for " + command +
                       "; allowed: " + Joined(OptionNames(command_), ", "));
    }
    throw UsageError("unexpected argument " + Echoed(arg) + " for " + command +
                     "; settings are given as options such as --video 4K");
  }

  NativeArg ValueFor(const Word& word, const std::string& allowed) {
    if (word.attached) return *word.attached;
    if (next_ == args_.size() || IsOption(args_[next_])) {
      throw UsageError(word.name + " needs a value: " + allowed);
    }
    return args_[next_++];
  }

  static const OptionRow& Choice(const SettingFlag& flag, const NativeArg& typed) {
    const OptionRow* option = FindValue(flag.setting, ArgText(typed));
    if (option == nullptr) {
      throw UsageError("unknown value " + Echoed(typed) + " for " + std::string(flag.name) +
                       "; allowed: " + AllowedValues(flag.setting));
    }
    return *option;
  }

  // The same setting twice is more likely a slip than a wish for the last one.
  static void RefuseRepeat(const Request& request, Setting setting, std::string_view name) {
    if (std::ranges::count(request.choices, setting, &OptionRow::setting) > 1) {
      throw UsageError(std::string(name) + " is given more than once");
    }
  }

  const CommandRow& command_;
  std::span<const NativeArg> args_;
  size_t next_ = 0;
};

// "show FILE", or "show --json FILE..." for scripts that read many cards.
Request ParseShow(const CommandRow& command, std::span<const NativeArg> args) {
  Request request{.command = Command::Show};
  for (const NativeArg& arg : args) {
    if (!IsOption(arg)) {
      request.files.emplace_back(arg);
      continue;
    }
    const Word word = SplitWord(arg);
    if (!Accepts(command, word.name)) {
      throw UsageError("unknown option " + Echoed(arg) + " for show; it takes " +
                       Joined(OptionNames(command), ", ") + " and FILE");
    }
    TakeSwitch(word, request.json);
  }
  if (request.files.empty()) throw UsageError("show needs the FILE to read");
  if (request.files.size() > 1 && !request.json) {
    throw UsageError("show reads one FILE; unexpected argument " + Echoed(args[1]));
  }
  return request;
}

// A command word that takes nothing after it.
Request Alone(Command command, std::string_view name, std::span<const NativeArg> args) {
  if (args.size() > 1) throw UsageError(std::string(name) + " takes no arguments");
  return {.command = command};
}

}  // namespace

Request ParseArguments(std::span<const NativeArg> args) {
  if (args.empty()) throw UsageError("no command given; use " + CommandWords());
  const std::string word = ArgText(args[0]);
  if (const StandaloneFlag* flag = FindStandaloneFlag(word)) return Alone(flag->command, word, args);
  if (const CommandRow* command = FindCommand(word)) {
    if (command->command == Command::Show) return ParseShow(*command, args.subspan(1));
    return WriteParser(*command, args.subspan(1)).Parse();
  }
  throw UsageError("unknown command " + Echoed(args[0]) + "; use " + CommandWords());
}

}  // namespace camtune::cli
