#include "cli/commands/watch_command.h"

#include "cli/commands/card_write.h"
#include "cli/commands/write_command.h"
#include "cli/system/paths.h"
#include "settings/config_text.h"

namespace camtune::cli {
namespace {

std::string Plural(size_t n, std::string_view word) {
  return std::to_string(n) + " " + std::string(word) + (n == 1 ? "" : "s");
}

class Watch {
 public:
  Watch(const Request& request, const Console& console, const Surroundings& surroundings,
        CardEvents& events)
      : request_(request),
        choices_(ChoicesOf(request)),
        console_(console),
        surroundings_(surroundings),
        events_(events) {}

  int Run() {
    // Whatever is mounted now belongs to someone already: only new mounts are cards.
    const CardListing start = events_.Cards();
    MountMemory memory(start);
    console_.err << "camtune-cli: waiting for cards (leaving alone "
                 << Plural(start.cards.size(), "removable volume") << " already mounted); "
                 << "Ctrl+C ends." << std::endl;
    while (!Done() && !outputLost_ && events_.WaitForChange()) {
      const CardListing now = events_.Cards();
      for (const Volume& card : now.cards) {
        if (Done() || outputLost_ || events_.StopAsked()) break;
        if (memory.IsNew(card, now)) Handle(card);
      }
      memory.Remember(now);
      if (events_.StopAsked()) break;
    }
    console_.err << "camtune-cli: " << Plural(verified_, "card") << " written and verified, "
                 << failed_ << " failed." << std::endl;
    return Status();
  }

 private:
  bool Done() const { return request_.count && verified_ >= *request_.count; }

  // A stop before --count was reached is not "done": "watch --count 10 &&
  // next-step" must not go on after 7 cards. A failed card or lost output
  // says more, and takes precedence.
  int Status() const {
    if (failed_ > 0 || outputLost_) return kFailure;
    return request_.count && !Done() ? kStopped : kSuccess;
  }

  // The lines on standard output are the record of which cards are done; once
  // it cannot take them (a full disk, a closed descriptor, a pipe whose reader
  // is gone), writing more cards would write cards no one hears of. The card
  // in hand is finished, its line goes to stderr instead, and the watch ends.
  void Announce(const std::string& line) {
    if (console_.out << line << std::endl) return;
    outputLost_ = true;
    console_.err << "camtune-cli: standard output can no longer be written; no more cards will "
                    "be written. The line it did not take: "
                 << line << std::endl;
    // Reported here; the stream is cleared so that nothing reports it again.
    console_.out.clear();
  }

  // The clock line is the moment of this card's write.
  void Handle(const Volume& card) {
    const std::u16string text = ConfigText(choices_, surroundings_.now());
    if (const std::optional<std::string> cause = WriteCard(card, text, true)) {
      ++failed_;
      console_.err << "camtune-cli: card " << Described(card) << " failed: " << *cause << std::endl;
      return;
    }
    ++verified_;
    Announce("Verified " + Shown(ConfigFileOn(card)) + " (card " + std::to_string(verified_) + ")");
  }

  const Request& request_;
  const Choices choices_;
  const Console& console_;
  const Surroundings& surroundings_;
  CardEvents& events_;
  unsigned verified_ = 0;
  unsigned failed_ = 0;
  bool outputLost_ = false;
};

}  // namespace

int WatchCards(const Request& request, const Console& console, const Surroundings& surroundings,
               CardEvents& events) {
  return Watch(request, console, surroundings, events).Run();
}

int WatchForCards(const Request& request, const Console& console,
                  const Surroundings& surroundings) {
  std::string error;
  const std::unique_ptr<CardEvents> events = surroundings.watchCards(error);
  if (!events) {
    console.err << "camtune-cli: cannot follow the system's volumes: " << error << "\n";
    return kFailure;
  }
  return WatchCards(request, console, surroundings, *events);
}

}  // namespace camtune::cli
