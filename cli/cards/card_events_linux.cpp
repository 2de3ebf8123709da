// Linux side of watch: the kernel marks /proc/self/mountinfo with POLLPRI when
// the mount table changes, and the stop signals arrive through a signalfd, so
// one poll waits for both and nothing runs in a signal handler.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "cli/cards/card_events.h"
#include "cli/cards/mount_check_linux.h"
#include "cli/cards/removable_mounts.h"
#include "settings/error_causes.h"
#include "settings/unique_handle.h"

namespace camtune::cli {
namespace {

std::string Cause(std::string_view what) {
  return std::string(what) + ": " + DescribeLastSystemError();
}

// Ctrl+C, kill's default, and the terminal going away.
sigset_t StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  return signals;
}

class MountWatch : public CardEvents {
 public:
  // The signals stay blocked for the watch's whole life: a stop can then never
  // land inside a write, and is read from the signalfd between cards.
  MountWatch(sigset_t previousMask, UniqueFd mountInfo, UniqueFd signals)
      : previousMask_(previousMask),
        mountInfo_(std::move(mountInfo)),
        signals_(std::move(signals)) {}

  ~MountWatch() override {
    while (TakeSignal()) {
    }
    sigprocmask(SIG_SETMASK, &previousMask_, nullptr);
  }

  // mountinfo's numbers are reused: a card unmounted and mounted again between
  // two reads of the table can come back under the same one. Where the kernel
  // numbers each mount once for good, each card carries that number too. A
  // card gone before it could be asked keeps its place in the list: its write
  // then finds it gone and says so.
  CardListing Cards() override {
    const std::vector<MountEntry> entries = ParseMountInfo(ReadMountInfo());
    CardListing listing{CardsAmong(entries, "/"), RemovableAmong(entries, "/")};
    for (Volume& card : listing.cards) card.uniqueMountId = UniqueMountIdAt(card);
    return listing;
  }

  bool WaitForChange() override {
    if (stopAsked_) return false;
    pollfd waits[] = {{mountInfo_.get(), POLLPRI, 0}, {signals_.get(), POLLIN, 0}};
    while (poll(waits, 2, -1) < 0) {
      if (errno != EINTR) return false;  // cannot wait any more: end as if stopped
    }
    if (waits[1].revents & POLLIN) stopAsked_ = TakeSignal() || stopAsked_;
    return !stopAsked_;
  }

  bool StopAsked() override {
    pollfd wait{signals_.get(), POLLIN, 0};
    if (poll(&wait, 1, 0) > 0 && TakeSignal()) stopAsked_ = true;
    return stopAsked_;
  }

 private:
  bool TakeSignal() {
    signalfd_siginfo info;
    return read(signals_.get(), &info, sizeof info) == sizeof info;
  }

  // Reading the whole table from the start also lets the next poll report only
  // later changes.
  std::string ReadMountInfo() {
    std::string text;
    if (lseek(mountInfo_.get(), 0, SEEK_SET) < 0) return text;
    char chunk[4096];
    for (ssize_t n; (n = read(mountInfo_.get(), chunk, sizeof chunk)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      text.append(chunk, static_cast<size_t>(n));
    }
    return text;
  }

  sigset_t previousMask_;
  UniqueFd mountInfo_;
  UniqueFd signals_;
  bool stopAsked_ = false;
};

}  // namespace

std::unique_ptr<CardEvents> WatchSystemCards(std::string& error) {
  UniqueFd mountInfo(open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
  if (!mountInfo) {
    error = Cause("cannot open /proc/self/mountinfo");
    return nullptr;
  }
  const sigset_t stops = StopSignals();
  sigset_t previousMask;
  sigprocmask(SIG_BLOCK, &stops, &previousMask);
  UniqueFd signals(signalfd(-1, &stops, SFD_NONBLOCK | SFD_CLOEXEC));
  if (!signals) {
    error = Cause("cannot follow the stop signals");
    sigprocmask(SIG_SETMASK, &previousMask, nullptr);
    return nullptr;
  }
  return std::make_unique<MountWatch>(previousMask, std::move(mountInfo), std::move(signals));
}

}  // namespace camtune::cli
