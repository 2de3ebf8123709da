/*
 * Turns the command line's words into a Request, or throws UsageError with a text that says what
 * was wrong. ParseArguments looks for a help option first, then lets the first word choose the
 * command. "write" and "watch" share WriteParser, which takes one option after another and checks
 * their combinations last; "show" takes a single file. Setting values are looked up in the
 * vocabulary, and the Request keeps pointers to the rows found, not the typed text.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "cli/vocabulary.h"

namespace camtune::cli {
namespace {

// "--video=4K" and "--video 4K" mean the same.
struct Word {
  std::string_view name;
  // Empty when the word has no "="; "--to=" differs, as it attaches an empty value.
  std::optional<std::string_view> attached;
};

Word SplitWord(std::string_view arg) {
  // The first "=" splits, so "--to=a=b" gives the name "--to" and the value "a=b".
  const size_t equals = arg.find('=');
  if (!arg.starts_with("--") || equals == std::string_view::npos) return {arg, std::nullopt};
  return {arg.substr(0, equals), arg.substr(equals + 1)};
}

std::string OptionNames(Command command) {
  std::string names;
  for (const CliSetting& cli : kCliSettings) names += std::string(cli.option) + ", ";
  return names + (command == Command::Watch ? "--count" : "--to, --stdout, --all");
}

// "--count 3": a whole number of cards, at least one.
unsigned CountFrom(std::string_view typed) {
  unsigned count = 0;
  // from_chars accepts neither leading spaces nor a sign here and reports overflow as an error. It
  // stops at the first non-digit, so "3x" yields 3 and only the comparison of end refuses it.
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), count);
  if (error != std::errc{} || end != typed.data() + typed.size() || count == 0) {
    throw UsageError("--count needs a whole number of cards, 1 or more; got \"" +
                     std::string(typed) + "\"");
  }
  return count;
}

// Walks the words after "write" or "watch", taking each option's value from
// the same word or the next one.
class WriteParser {
 public:
  WriteParser(Command command, std::span<const std::string> args)
      : command_(command), args_(args) {}

  Request Parse() {
    Request request{.command = command_};
    while (next_ < args_.size()) Take(request);
    // Checked after the last word, so the order of the options does not matter. For watch these
    // fields are never set.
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
    // next_ moves on before the value is sought, so ValueFor finds it at the word after the
    // option. Each call uses up at least one word, which ends the loop in Parse.
    const Word word = SplitWord(args_[next_++]);
    if (const CliSetting* cli = FindCliSetting(word.name)) {
      request.choices.push_back(&Choice(*cli, ValueFor(word, AllowedValues(cli->setting))));
      // Comes after the push, so the row just added counts too: a second "--video" makes two and
      // is refused.
      RefuseRepeat(request, cli->setting, word.name);
    } else if (command_ == Command::Watch) {
      TakeWatchOption(request, word);
    } else if (word.name == "--all") {
      // Refuses "--all=" as well, since an empty attached value is still a value.
      if (word.attached) throw UsageError("--all takes no value");
      request.allCards = true;
    } else if (word.name == "--to") {
      if (request.toDir) throw UsageError("--to is given more than once");
      request.toDir = std::string(ValueFor(word, "a folder, a mount point or a drive such as E:"));
      if (request.toDir->empty()) throw UsageError("--to needs a folder, it is empty");
    } else if (word.name == "--stdout") {
      if (word.attached) throw UsageError("--stdout takes no value");
      request.toStdout = true;
    } else {
      RefuseUnknown(word);
    }
  }

  void TakeWatchOption(Request& request, const Word& word) {
    // RefuseUnknown does not return, so the lines below deal with "--count" alone.
    if (word.name != "--count") RefuseUnknown(word);
    if (request.count) throw UsageError("--count is given more than once");
    request.count = CountFrom(ValueFor(word, "a whole number of cards"));
  }

  [[noreturn]] void RefuseUnknown(const Word& word) const {
    const std::string command = command_ == Command::Watch ? "watch" : "write";
    if (word.name.starts_with("-")) {
      throw UsageError("unknown option \"" + std::string(word.name) + "\" for " + command +
                       "; allowed: " + OptionNames(command_));
    }
    throw UsageError("unexpected argument \"" + std::string(word.name) + "\" for " + command +
                     "; settings are given as options such as --video 4K");
  }

  // An attached value wins; otherwise the next word is used up, even one that begins with dashes.
  // The view points into the caller's strings, so it must not outlive them.
  std::string_view ValueFor(const Word& word, const std::string& allowed) {
    if (word.attached) return *word.attached;
    if (next_ == args_.size()) {
      throw UsageError(std::string(word.name) + " needs a value: " + allowed);
    }
    return args_[next_++];
  }

  static const OptionRow& Choice(const CliSetting& cli, std::string_view typed) {
    const OptionRow* option = FindValue(cli.setting, typed);
    if (option == nullptr) {
      throw UsageError("unknown value \"" + std::string(typed) + "\" for " +
                       std::string(cli.option) + "; allowed: " + AllowedValues(cli.setting));
    }
    return *option;
  }

  // The same setting twice is more likely a slip than a wish for the last one.
  static void RefuseRepeat(const Request& request, Setting setting, std::string_view name) {
    if (std::ranges::count(request.choices, setting, &OptionRow::setting) > 1) {
      throw UsageError(std::string(name) + " is given more than once");
    }
  }

  Command command_;
  std::span<const std::string> args_;
  size_t next_ = 0;
};

Request ParseShow(std::span<const std::string> args) {
  if (args.empty()) throw UsageError("show needs the FILE to read");
  if (args.size() > 1) {
    throw UsageError("show reads one FILE; unexpected argument \"" + args[1] + "\"");
  }
  // Only a double dash is refused: "-x" passes as a file name.
  if (args[0].starts_with("--")) {
    throw UsageError("unknown option \"" + args[0] + "\" for show; it takes only a FILE");
  }
  return {.command = Command::Show, .file = args[0]};
}

}  // namespace

Request ParseArguments(std::span<const std::string> args) {
  // Help wins wherever it stands, even after words that would otherwise be refused: "write --to
  // -h" asks for help.
  if (std::ranges::find_if(args, [](std::string_view a) { return a == "--help" || a == "-h"; }) !=
      args.end()) {
    return {.command = Command::Help};
  }
  if (args.empty()) throw UsageError("no command given; use write, watch, show, --help or --version");
  const std::string_view command = args[0];
  if (command == "--version") {
    if (args.size() > 1) throw UsageError("--version takes no arguments");
    return {.command = Command::Version};
  }
  if (command == "write") return WriteParser(Command::Write, args.subspan(1)).Parse();
  if (command == "watch") return WriteParser(Command::Watch, args.subspan(1)).Parse();
  if (command == "show") return ParseShow(args.subspan(1));
  throw UsageError("unknown command \"" + args[0] + "\"; use write, watch, show, --help or --version");
}

}  // namespace camtune::cli
