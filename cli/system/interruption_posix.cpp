#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <utility>

#include "cli/system/interruption.h"

namespace camtune::cli {
namespace {

namespace fs = std::filesystem;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What the handler removes. A handler may only touch plain data: the name
// (a path when the folder is the working one) is copied here with its
// folder, and the flag says whether they name a file of ours.
char pendingTemp[PATH_MAX];
int pendingFolder = AT_FDCWD;
volatile sig_atomic_t tempPending = 0;

// Removes the temporary file, then lets the signal end the program as it
// would have (SA_RESETHAND restored the default action; the signal is
// delivered again once the handler returns).
void OnEndingSignal(int signal) {
  if (tempPending) ::unlinkat(pendingFolder, pendingTemp, 0);
  ::raise(signal);
}

// Holds the ending signals back for its lifetime, so that the handler never
// sees the file half-created or already renamed into place.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kEndingSignals) sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_;
};

// The system backend; each step that creates, places or removes the
// temporary file updates what the handler removes.
class InterruptibleBackend : public ForwardingFileBackend {
 public:
  InterruptibleBackend(std::unique_ptr<FileBackend> inner, int folder)
      : ForwardingFileBackend(std::move(inner)), folder_(folder) {}

  IoResult CreateNew(const fs::path& path, std::unique_ptr<NewFile>& file) override {
    const SignalsHeld held;
    IoResult error = inner().CreateNew(path, file);
    const std::string bytes = folder_ == AT_FDCWD ? path.native() : path.filename().native();
    if (!error && bytes.size() < sizeof pendingTemp) {
      std::memcpy(pendingTemp, bytes.c_str(), bytes.size() + 1);
      pendingFolder = folder_;
      tempPending = 1;
    }
    return error;
  }
  IoResult Replace(const fs::path& from, const fs::path& to) override {
    const SignalsHeld held;
    IoResult error = inner().Replace(from, to);
    if (!error) tempPending = 0;
    return error;
  }
  void Remove(const fs::path& path) override {
    const SignalsHeld held;
    inner().Remove(path);
    tempPending = 0;
  }

 private:
  int folder_;
};

}  // namespace

void RemoveTemporaryFileOnInterruption() {
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal : kEndingSignals) {
    struct sigaction previous {};
    // A signal ignored by whoever started us (nohup) stays ignored.
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

std::unique_ptr<FileBackend> InterruptibleFileBackend(std::unique_ptr<FileBackend> inner,
                                                      int folder) {
  return std::make_unique<InterruptibleBackend>(std::move(inner),
                                                folder == kByPath ? AT_FDCWD : folder);
}

}  // namespace camtune::cli
